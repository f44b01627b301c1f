// A string, cord or thread drawn between two points that move: a sprite stretched from end to end.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace MiniCommon {

// On its own object with a SpriteRenderer whose art runs left to right (a cord seen from the
// side). Every frame, after physics and the game have moved things, the sprite is laid from one
// end to the other: centred between them, turned along them, as long as they are apart and
// `thickness` across. An end is a point in an object's own frame, or a fixed world point when
// its object is nullptr.
class StringLine : public engine::Component {
  public:
    const engine::Transform* from = nullptr;
    engine::Vec2 fromPoint;
    const engine::Transform* to = nullptr;
    engine::Vec2 toPoint;
    float thickness = 0.05f;
    // Depth of the drawn string (world z).
    float depth = 0;

    void Start() override { Lay(); }  // in place from the first drawn frame
    void LateUpdate() override { Lay(); }

    // The two ends in world space now.
    engine::Vec2 FromWorld() const;
    engine::Vec2 ToWorld() const;

  private:
    void Lay();
};

}  // namespace MiniCommon
