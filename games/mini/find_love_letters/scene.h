// The find-the-love-letter toy's scene: a desk, the pile's container, the tip card and the letter template.
#pragma once

#include "engine/core/math.h"
#include "games/module.h"

namespace FindLoveLetters {

// The letters' layer, the only thing a finger can pick up here; letters slide over one another.
inline constexpr int kLetterLayer = 8;
// An envelope's size, world units.
inline constexpr engine::Vec2 kLetterSize{1.5f, 1.0f};
// Letter faces, art/face_<i>.svg.
inline constexpr int kFaceCount = 6;

// Builds the toy under the instantiated root ("Game(Clone)") and registers the letter template.
void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace FindLoveLetters
