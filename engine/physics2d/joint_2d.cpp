// Joint base: a Box2D joint kept in step with its component and the bodies at both ends.
#include "engine/physics2d/joint_2d.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/box2d_bridge.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace engine {

Joint2D::~Joint2D() {
    Unjoin();
    // mJointsTo lists the joints aimed at a body whether joined or not, so Unjoin leaves it alone;
    // without this the body would keep a dangling pointer.
    if (mConnected) std::erase(mConnected->mJointsTo, this);
}

float Joint2D::Scale() const {
    return mWorld ? mWorld->unitsPerMetre() : 1.0f;
}

void Joint2D::OnEnable() {
    TryJoin();
}
void Joint2D::OnDisable() {
    Unjoin();
}
void Joint2D::OnDestroy() {
    Unjoin();
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    // A broken joint has a null mConnected, so passing nullptr must still get through here to
    // clear mBroken and tie the body to the world.
    if (body == mConnected && !mBroken) return;
    // Comes before mConnected changes, since Unjoin takes this joint out of the old body's
    // mJoints.
    Unjoin();
    if (mConnected) std::erase(mConnected->mJointsTo, this);
    mConnected = body;
    mBroken = false;
    if (body) body->mJointsTo.push_back(this);
    ForgetAutoSettings();
    TryJoin();
}

void Joint2D::SetAnchor(Vec2 bodyLocal) {
    if (!IsFinite(bodyLocal)) {
        Log::Error("Joint2D::SetAnchor: not a finite point; anchor unchanged");
        return;
    }
    mAnchor = bodyLocal;
    // Comes before Rejoin so that the new join measures afresh. If not joined, Rejoin does nothing
    // and the next successful TryJoin measures instead.
    ForgetAutoSettings();
    Rejoin();
}

void Joint2D::SetConnectedAnchor(Vec2 point) {
    if (!IsFinite(point)) {
        Log::Error("Joint2D::SetConnectedAnchor: not a finite point; anchor unchanged");
        return;
    }
    mConnectedAnchor = point;
    mConnectedAnchorSet = true;
    mConnectedAnchorExplicit = true;
    ForgetAutoSettings();
    Rejoin();
}

void Joint2D::ForgetAutoSettings() {
    if (!mConnectedAnchorExplicit) mConnectedAnchorSet = false;
    ResetAutoSettings();
}

Vec2 Joint2D::AutoConnectedAnchor(Vec2 anchorWorld) const {
    return mConnected ? mConnected->GetPoint(anchorWorld) : anchorWorld;
}

void Joint2D::SetEnableCollision(bool on) {
    if (on == mEnableCollision) return;
    mEnableCollision = on;
    Rejoin();
}

void Joint2D::Rejoin() {
    if (!mJoint) return;
    Unjoin();
    TryJoin();
}

void Joint2D::TryJoin() {
    // Callers need not check first: a joint already made, cut or disabled is left as it is.
    if (mJoint || mBroken || !isActiveAndEnabled()) return;
    Rigidbody2D* rb = GetComponent<Rigidbody2D>();
    if (!rb || rb == mConnected) {
        if (!mWarned)
            Log::Error(Str("Joint2D on ", gameObject()->Path(),
                           rb ? ": connected to its own body; it holds nothing"
                              : ": no Rigidbody2D on the object; it holds nothing"));
        mWarned = true;
        return;
    }
    PhysicsWorld2D* w = PhysicsWorld2D::Of(gameObject());
    if (!w || !w->isSimulating() || !rb->EnsureBody(w)) return;  // the world picks us up later
    b2Body* other = w->groundBody();
    if (mConnected) {
        if (!mConnected->body()) return;  // joins when that body is made (Rigidbody2D::TryAttach)
        if (mConnected->world() != w) {
            if (!mWarned)
                Log::Error(
                    Str("Joint2D on ", gameObject()->Path(), ": its connected body is in another world"));
            mWarned = true;
            return;
        }
        other = mConnected->body();
    }
    const float s = w->unitsPerMetre();
    // Anchors go to CreateJoint as world points in metres. At 2 units per metre, anchor (0, 0.5)
    // on an unturned body at (0, 2) units becomes (0, 0.25) m locally and (0, 1.25) m in the
    // world.
    const b2Vec2 ownAnchor = rb->body()->GetWorldPoint(ToB2(mAnchor, s));
    if (!mConnectedAnchorSet) {
        mConnectedAnchor = AutoConnectedAnchor(FromB2(ownAnchor, s));
        mConnectedAnchorSet = true;
    }
    const b2Vec2 otherAnchor =
        mConnected ? other->GetWorldPoint(ToB2(mConnectedAnchor, s)) : ToB2(mConnectedAnchor, s);
    mWorld = w;
    mBody = rb;
    mJoint = CreateJoint(*w->b2world(), rb->body(), other, ownAnchor, otherAnchor, s);
    // Box2D returns null when asked for a joint in the middle of a step; undoing both pointers
    // leaves the joint plainly unjoined, so a later TryJoin can start over.
    if (!mJoint) {
        mWorld = nullptr;
        mBody = nullptr;
        return;
    }
    // No user data: our joints are always destroyed by us before their bodies go, so Box2D's
    // goodbye for joints it removes itself never concerns them.
    rb->mJoints.push_back(this);
    if (mConnected) mConnected->mJoints.push_back(this);
    rb->WakeUp();
}

// Does no harm when already unjoined. The connected body, anchors and measured settings stay, so
// TryJoin can make the same joint again.
void Joint2D::Unjoin() {
    if (mJoint && mWorld && mWorld->b2world()) mWorld->b2world()->DestroyJoint(mJoint);
    mJoint = nullptr;
    if (mBody) std::erase(mBody->mJoints, this);
    if (mConnected) std::erase(mConnected->mJoints, this);
    mBody = nullptr;
    mWorld = nullptr;
}

void Joint2D::ForgetWorld() {
    // Cleared first so that Unjoin skips DestroyJoint: the joint's memory went with the world.
    mJoint = nullptr;
    Unjoin();
}

void Joint2D::OnConnectedBodyDestroyed() {
    Unjoin();
    mConnected = nullptr;
    // A null mConnected alone means tied to the world; this flag keeps TryJoin from doing that
    // until SetConnectedBody is called.
    mBroken = true;
}

}  // namespace engine
