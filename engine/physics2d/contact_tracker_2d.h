// Internal: which collider pairs touch, turned into enter/exit events delivered after each step.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

class b2Contact;
class b2World;

namespace engine {

class Collider2D;
class PhysicsWorld2D;
class Rigidbody2D;

// Rather than forwarding Box2D's begin/end callbacks, the tracker compares the set of touching
// collider pairs after each step with the set after the previous one. That keeps events per
// collider pair (not per Box2D fixture), and a pair that Box2D drops and re-creates between
// steps (a body switched from kinematic to dynamic, a collider resized) causes no exit and
// re-enter. Pairs Box2D never makes, a kinematic body against static or kinematic colliders,
// come from an overlap pass of our own. Box2D's begin callback is still heard, inside the step,
// for one thing only: the bodies' velocities at the moment of impact.
class ContactTracker2D {
  public:
    explicit ContactTracker2D(PhysicsWorld2D& world) : mWorld(world) {}

    void RecordBegin(b2Contact* contact);
    void Update(b2World& world, const std::vector<Rigidbody2D*>& bodies);
    // The collider leaves the world: its pairs end now. Their exits are queued, or delivered at
    // once when the collider is being destroyed (afterwards there would be no collider to name).
    void ForgetCollider(Collider2D* c, bool deliverNow);
    // Delivers queued events; events raised by handlers (a collider disabled) follow in the same pass.
    void Dispatch();
    void Clear();
    bool IsTouching(const Collider2D* a, const Collider2D* b) const;
    int touchingCount() const { return (int)mTouching.size(); }

  private:
    struct Pair {
        Collider2D* a;  // the one with the lower serial
        Collider2D* b;
        bool trigger;
        uint64_t Key() const;
    };
    struct Meeting {
        Vec2 velocityA, velocityB, point, normal;  // normal points from a toward b
    };
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
    struct Event {
        Kind kind;
        Collider2D* a;
        Collider2D* b;
        std::weak_ptr<char> lifeA, lifeB;
        Meeting meeting;
    };

    static Pair MakePair(Collider2D* x, Collider2D* y, bool trigger);
    void CollectKinematicPairs(b2World& world, const std::vector<Rigidbody2D*>& bodies,
                               std::vector<Pair>& out) const;
    Meeting MeetingNow(const Pair& p) const;
    void Queue(Kind kind, const Pair& p, const Meeting& m);
    void Deliver(const Event& e, bool toA);

    PhysicsWorld2D& mWorld;
    std::vector<Pair> mTouching;  // sorted by Key()
    std::unordered_map<uint64_t, Meeting> mBegins;
    std::vector<Event> mEvents;
    bool mDispatching = false;
};

}  // namespace engine
