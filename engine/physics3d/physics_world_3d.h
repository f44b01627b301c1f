// The 3D trigger checks of one game module: spheres against boxes and spheres, once per fixed step.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Collider3D;
class Scene;

// Put one on the module's root. Each fixed step it applies pending Rigidbody3D moves, then finds
// which sphere colliders below it overlap a box or another sphere, where at least one of the two
// is a trigger, and tells both objects' ContactListener3D components about pairs that began or
// ended. Boxes are not tested against boxes, nor is anything solid: nothing here pushes anything.
class PhysicsWorld3D : public Component {
  public:
    ~PhysicsWorld3D() override;

    void Step();
    bool IsTouching(const Collider3D* a, const Collider3D* b) const;
    // For a handler of an enter event: where `collider`'s object stood when it entered. A sphere
    // swept into (or right through) a trigger within one step met it on its way, not where the
    // step left it. Outside enter events, and for bodies that did not move, its position now.
    Vec3 PositionAtEvent(const Collider3D* collider) const;
    long stepCount() const { return mStepCount; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Pair {
        Collider3D* a;  // lower serial first
        Collider3D* b;
        std::weak_ptr<char> lifeA, lifeB;
        uint64_t key;
        int firstSample;  // for a pair passed through during a sweep: where along it
        // The swept sphere's object where the pair met (entered, or passed through).
        const Collider3D* swept = nullptr;
        Vec3 sweptAt;
    };
    void Deliver(const Pair& p, bool enter);

    std::vector<Pair> mTouching;  // sorted by key
    const Pair* mDelivering = nullptr;
    Scene* mHookScene = nullptr;
    int mHookId = 0;
    long mStepCount = 0;
};

}  // namespace engine
