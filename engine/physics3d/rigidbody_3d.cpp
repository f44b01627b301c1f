// Kinematic 3D body moves.
#include "engine/physics3d/rigidbody_3d.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

// Only records the target, the transform stays put; a second call before the step overwrites the
// first.
void Rigidbody3D::MovePosition(Vec3 target) {
    if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z)) {
        Log::Error("Rigidbody3D::MovePosition: not a finite point; ignored");
        return;
    }
    mHasMove = true;
    mTarget = target;
}

void Rigidbody3D::Teleport(Vec3 position) {
    // Checked before anything changes, so a NaN or infinite point leaves both the pending move and
    // the transform as they were.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) {
        Log::Error("Rigidbody3D::Teleport: not a finite point; ignored");
        return;
    }
    mHasMove = false;
    transform().SetPosition(position);
}

// Reads the transform, so a target still pending does not show here.
Vec3 Rigidbody3D::position() const {
    return transform().position();
}

}  // namespace engine
