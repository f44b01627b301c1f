// The lotus pond toy's scene: the pond and its bank, the drifting water, the lily pads and their homes.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "games/module.h"

namespace MiniLotus {

// The lily pads' layer, the only thing a finger can pick up here.
inline constexpr int kLeafLayer = 8;
// A pad's radius at full size, before its home's scale (0.702 to 0.9).
inline constexpr float kLeafRadius = 0.85f;

// Where the pads float: the pond's half size and each pad's home (position, turn in degrees),
// one layout for tall screens and one for wide ones.
struct PondLayout {
    engine::Vec2 half;
    std::vector<engine::Vec3> homes;
};
const PondLayout& PondLayoutFor(bool landscape);

// Builds the toy under the instantiated root ("Game(Clone)").
void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace MiniLotus
