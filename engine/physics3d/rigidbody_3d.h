// A kinematic 3D body: moved by position, setting off the triggers it passes through.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// The only 3D body the app needs (the xylophone's mallet). MovePosition takes effect at the next
// fixed step, and the sphere on the body is swept from where it was to the target, so a quick
// slide still enters (and leaves) every bar on the way. Setting the transform directly teleports.
class Rigidbody3D : public Component {
  public:
    void MovePosition(Vec3 target);
    // Puts the body there at once, without a sweep, and drops a move still waiting for its step
    // (which would otherwise sweep back from here to where the old move was going).
    void Teleport(Vec3 position);
    bool hasPendingMove() const { return mHasMove; }
    Vec3 position() const;

  private:
    friend class PhysicsWorld3D;
    bool mHasMove = false;
    Vec3 mTarget;
};

}  // namespace engine
