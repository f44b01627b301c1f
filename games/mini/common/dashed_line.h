// A dashed line drawn as one mesh: the marks toys draw across their play area (a release line, a zone's
// edge).
#pragma once

#include "engine/core/math.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace MiniCommon {

struct DashStyle {
    float dash = 0.26f;       // length of one dash, world units
    float gap = 0.16f;        // between dashes
    float thickness = 0.07f;  // across the line
    bool round = false;       // dots with rounded ends instead of flat dashes
    engine::Color color{1, 1, 1, 0.55f};
};

// Dashes along the x axis of `obj` from -length/2 to length/2, centred on its origin, as a
// MeshRenderer on the object (no collider: the caller adds what the line does).
engine::MeshRenderer* AddDashedLine(engine::GameObject* obj, float length, const DashStyle& style,
                                    int sortingOrder);

}  // namespace MiniCommon
