// Base of the joints that tie a body to another body or to a fixed point of the world.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;
class b2Joint;
class b2World;
struct b2Vec2;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

// Goes on the object of the Rigidbody2D it holds. The other end is `connectedBody`, or the world
// itself when that is nullptr. The joint exists in Box2D while both ends have their bodies in the
// same world; it comes back by itself when a body it lost is made again (a world rebuilt, a body
// re-enabled). A connected body that is destroyed cuts the joint for good: it never falls back to
// the world, which would make the body jump. Anchors are in world units; see Rigidbody2D::GetPoint
// for a body's own frame.
class Joint2D : public Component {
  public:
    ~Joint2D() override;

    Rigidbody2D* connectedBody() const { return mConnected; }
    void SetConnectedBody(Rigidbody2D* body);
    // Where the joint holds this body, in the body's own frame.
    Vec2 anchor() const { return mAnchor; }
    void SetAnchor(Vec2 bodyLocal);
    // Where it holds the other end: in the connected body's frame, or a world point when tied to
    // the world. Until set, each kind of joint picks it when it joins (a hinge: where the anchor
    // is, so nothing jumps; a distance joint: the other body's centre), again after a new anchor
    // or connected body.
    Vec2 connectedAnchor() const { return mConnectedAnchor; }
    void SetConnectedAnchor(Vec2 point);
    // Whether the two joined bodies still collide with each other (off by default).
    bool enableCollision() const { return mEnableCollision; }
    void SetEnableCollision(bool on);

    Rigidbody2D* attachedRigidbody() const { return mBody; }
    // The Box2D joint exists: both ends have bodies in one world.
    bool isJoined() const { return mJoint != nullptr; }
    // Cut by the destruction of its connected body.
    bool isBroken() const { return mBroken; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    Joint2D() = default;
    // The connected anchor when none was given, from the anchor's world point now.
    virtual Vec2 AutoConnectedAnchor(Vec2 anchorWorld) const;
    // The anchors or the bodies changed: settings taken at the join (a distance, a reference
    // angle) are to be taken again.
    virtual void ResetAutoSettings() {}
    // Makes the Box2D joint between `own` and `other` (the world's ground body when tied to the
    // world), the anchors given as world points in metres.
    virtual b2Joint* CreateJoint(b2World& world, b2Body* own, b2Body* other, const b2Vec2& ownAnchor,
                                 const b2Vec2& otherAnchor, float unitsPerMetre) = 0;
    // Box2D keeps most settings from the joint's creation: a change makes the joint again.
    void Rejoin();
    b2Joint* b2joint() const { return mJoint; }
    float Scale() const;

  private:
    friend class Rigidbody2D;

    void TryJoin();
    void Unjoin();
    void ForgetAutoSettings();
    // Either end's Box2D body is about to go (the joint waits for it to come back).
    void OnBodyGone() { Unjoin(); }
    // The whole Box2D world went at once, taking the joint with it.
    void ForgetWorld();
    void OnConnectedBodyDestroyed();

    Vec2 mAnchor;
    Vec2 mConnectedAnchor;
    bool mConnectedAnchorSet = false;       // known, given or taken at a join
    bool mConnectedAnchorExplicit = false;  // given by SetConnectedAnchor
    bool mEnableCollision = false;
    bool mBroken = false;
    bool mWarned = false;

    Rigidbody2D* mConnected = nullptr;
    PhysicsWorld2D* mWorld = nullptr;
    Rigidbody2D* mBody = nullptr;
    b2Joint* mJoint = nullptr;
};

}  // namespace engine
