// Solid blocks drawn in perspective: a shaded box mesh, lit by one soft light, with a wood grain.
#pragma once

#include <memory>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Sprite;
}  // namespace engine

namespace MiniXylophone {

// How a block looks: its colour, and a grain picture laid along its longest side (nullptr: plain).
struct BlockLook {
    engine::Color color;
    std::shared_ptr<engine::Sprite> grain;
};

// Gives `obj` a box mesh of `size` centred on it, shaded by the direction each face turns to in
// the world (lit from above, a little from the left and the front) and culled to the faces the
// camera sees, so one block draws correctly from any side.
engine::MeshRenderer* AddBlock(engine::GameObject* obj, engine::Vec3 size, const BlockLook& look,
                               int sortingOrder);

// A flat soft shadow on the floor (y = 0) under a rectangle of half size `half` around `center`
// (x and z), `blur` wide at its edge, at most `alpha` dark.
engine::MeshRenderer* AddFloorShadow(engine::GameObject* obj, engine::Vec2 center, engine::Vec2 half,
                                     float blur, float alpha, int sortingOrder);

// Small vector helpers of the 3D scene.
inline float Dot(engine::Vec3 a, engine::Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline engine::Vec3 Cross(engine::Vec3 a, engine::Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline engine::Vec3 Unit(engine::Vec3 v) {
    const float l = v.Length();
    return l > 1e-9f ? v / l : engine::Vec3{};
}

}  // namespace MiniXylophone
