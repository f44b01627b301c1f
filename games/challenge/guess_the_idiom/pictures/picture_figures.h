// Figures drawn from flat shapes where no emoji shows the thing: Chinese roofs and buildings, the
// bronze cauldron, the praying mantis. Each returns elements to splice into a composition.
#pragma once

#include <initializer_list>
#include <vector>

#include "games/challenge/guess_the_idiom/pictures/picture_model.h"

namespace GuessTheIdiom {

// The parts of a composition, in drawing order, as one list.
std::vector<Element> Join(std::initializer_list<std::vector<Element>> parts);

// A tiled roof with upturned eaves, its bottom edge centred on (x, bottom).
std::vector<Element> ChineseRoof(float x, float bottom, float width, float height, Rgb color);

// A tower of `tiers` storeys (each narrower than the one below), red walls with lattice windows
// and a roof on every storey, standing on (x, base).
std::vector<Element> Pavilion(float x, float base, float width, float storeyHeight, int tiers, Rgb wall,
                              Rgb roof);

// A memorial gateway: two pillars, a beam and a roof; the opening is the space between the pillars.
std::vector<Element> Gateway(float x, float base, float width, float height, Rgb pillar, Rgb roof);

// A bronze ding: round belly, two upright handles, three legs; (x, y) is the belly's centre.
std::vector<Element> Cauldron(float x, float y, float size);

// A praying mantis standing on (x, ground), facing right with its forelegs raised, `size` long.
std::vector<Element> Mantis(float x, float ground, float size);

}  // namespace GuessTheIdiom
