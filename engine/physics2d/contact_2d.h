// What a component receives when its object's 2D colliders start or stop touching others.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// One side's view of a collision. Pointers are valid for the duration of the call.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body; nullptr for a static collider
    Collider2D* ownCollider = nullptr;    // ours
    Rigidbody2D* ownRigidbody = nullptr;  // our body, or nullptr
    // Velocity of the other collider's contact point minus ours, in world units per second,
    // taken when the contact began (before the bodies bounced apart). For an exit, the
    // velocities at the time the contact ended.
    Vec2 relativeVelocity;
    Vec2 point;   // world contact point (the middle of the manifold)
    Vec2 normal;  // unit normal pointing from the other collider toward ours

    float relativeSpeed() const { return relativeVelocity.Length(); }
    GameObject* gameObject() const;  // the other collider's object
};

// Implement this on a component, next to Component, to hear about contacts of colliders on its
// object (and, for a body, of the colliders attached to it on child objects):
//   class Ball : public Component, public ContactListener2D { void OnCollisionEnter2D(...) override; };
// Events arrive after the physics step, never from inside it, so handlers may create, destroy,
// enable or disable bodies, colliders and joints freely. Every listener on an active object hears
// them, a disabled component too (disabling stops its updates, not its senses).
// Disabling a collider ends its contacts: the other side hears the exit at the next step (or in
// the same pass, from a handler). Destroying one delivers the exits at once, while it can still be
// named; a whole module being unloaded tells its own pieces nothing.
class ContactListener2D {
  public:
    virtual ~ContactListener2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace engine
