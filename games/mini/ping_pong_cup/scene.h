// The ping-pong cup toy's scene: the table corner, the walls, the release line, the cup and the ball.
#pragma once

#include "engine/core/math.h"
#include "games/module.h"

namespace MiniPingPongCup {

// Layers a finger may touch: the ball, and the cup (which it finds but cannot pick up).
inline constexpr int kBallLayer = 8;
inline constexpr int kCupLayer = 9;
inline constexpr float kBallRadius = 0.3f;
// Where the ball waits for a throw, and the height at which a swing lets it go.
inline constexpr engine::Vec2 kBallStart{0, -3.5f};
inline constexpr float kReleaseLineY = -1.9f;
// The table's top, the floor of the play area.
inline constexpr float kTableTop = -4.3f;
// The cup, in its own frame: the origin is the middle of its foot, standing on its little shelf.
inline constexpr float kCupHeight = 1.25f;
inline constexpr float kCupFootHalfWidth = 0.42f;
inline constexpr float kCupRimHalfWidth = 0.56f;
inline constexpr float kCupWall = 0.065f;

// Builds the toy under the instantiated root ("Game(Clone)").
void BuildScene(engine::GameObject* root);
extern const Games::Module kModule;

}  // namespace MiniPingPongCup
