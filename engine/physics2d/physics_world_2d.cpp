// The module's Box2D world: set-up and tear-down, the fixed step, layer filtering, point queries.
#include "engine/physics2d/physics_world_2d.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics2d/box2d_bridge.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/contact_tracker_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/target_joint_2d.h"

namespace engine {

// Box2D's hooks: impact velocities, the layer matrix, and news of joints and fixtures that go
// away with a destroyed body.
struct PhysicsWorld2D::Callbacks : b2ContactListener, b2ContactFilter, b2DestructionListener {
    explicit Callbacks(PhysicsWorld2D& w) : world(w) {}
    PhysicsWorld2D& world;

    // Runs in the middle of Box2D's step, while its world is locked, so the contact is only
    // recorded; handlers hear of it from Dispatch once the step is over.
    void BeginContact(b2Contact* contact) override { world.mContacts->RecordBegin(contact); }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        Collider2D* ca = ColliderOf(a);
        Collider2D* cb = ColliderOf(b);
        // A fixture with no collider behind it has no layer to look up, so the pair is let
        // through.
        if (!ca || !cb) return true;
        return world.LayersCollide(ca->appliedLayer(), cb->appliedLayer());
    }

    void SayGoodbye(b2Joint* joint) override {
        // The user data is an untyped pointer, and the joint's type alone decides what it is cast
        // to: mouse joints belong to a TargetJoint2D, all others to a Rigidbody2D. A joint type
        // with another kind of owner would need its own branch.
        uintptr_t owner = joint->GetUserData().pointer;
        if (!owner) return;
        if (joint->GetType() == e_mouseJoint)
            reinterpret_cast<TargetJoint2D*>(owner)->OnJointGone(joint);
        else
            reinterpret_cast<Rigidbody2D*>(owner)->OnJointGone(joint);
    }

    void SayGoodbye(b2Fixture* fixture) override {
        // Box2D is about to free this fixture along with its body, so the collider must drop its
        // pointer to it.
        if (Collider2D* c = ColliderOf(fixture)) c->ForgetFixture(fixture);
    }
};

namespace {

bool ValidLayer(int layer, const char* what) {
    if (layer >= 0 && layer < 32) return true;
    Log::Error(Str("PhysicsWorld2D::", what, ": layer ", layer, " is not between 0 and 31"));
    return false;
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D() : mContacts(std::make_unique<ContactTracker2D>(*this)) {
    mLayerMasks.fill(kAllLayers);
}

PhysicsWorld2D::PhysicsWorld2D(Vec2 gravity, float unitsPerMetre) : PhysicsWorld2D() {
    mGravity = gravity;
    // No Box2D world exists yet, so this only stores the scale; a value that is refused leaves the
    // default of 1.
    SetUnitsPerMetre(unitsPerMetre);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Does nothing if OnDisable has already taken the world down.
    TearDownWorld();
}

PhysicsWorld2D* PhysicsWorld2D::Of(const GameObject* obj) {
    return obj ? obj->GetComponentInParent<PhysicsWorld2D>() : nullptr;
}

void PhysicsWorld2D::OnEnable() {
    SetUpWorld();
    // Without a scene the Box2D world still exists, but nothing steps it unless Step is called
    // directly.
    if (Scene* scene = gameObject()->scene()) {
        // Remembered so that OnDisable removes the hook from the very scene it was added to.
        mHookScene = scene;
        mHookId = scene->AddFixedStepHook([this](float dt) { Step(dt); });
    }
}

void PhysicsWorld2D::OnDisable() {
    // The hook captures this component, so it must not outlive the time the component is enabled.
    if (mHookScene) mHookScene->RemoveFixedStepHook(mHookId);
    mHookScene = nullptr;
    TearDownWorld();
}

void PhysicsWorld2D::SetUpWorld() {
    if (mWorld) return;
    mWorld = std::make_unique<b2World>(ToB2(mGravity, mUnitsPerMetre));
    mCallbacks = std::make_unique<Callbacks>(*this);
    // Box2D keeps plain pointers to these listeners. They are set before anything attaches, so the
    // layer matrix applies from the first pair on.
    mWorld->SetContactListener(mCallbacks.get());
    mWorld->SetContactFilter(mCallbacks.get());
    mWorld->SetDestructionListener(mCallbacks.get());
    b2BodyDef ground;
    mGround = mWorld->CreateBody(&ground);
    // Comes last because the components join through mWorld and mGround, which must both exist by
    // then.
    AttachSubtree();
}

void PhysicsWorld2D::AttachSubtree() {
    // Bodies first, so colliders and joints below find theirs.
    for (Rigidbody2D* rb : gameObject()->GetComponentsInChildren<Rigidbody2D>())
        if (rb->isActiveAndEnabled()) rb->TryAttach();
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>())
        if (c->isActiveAndEnabled()) c->TryAttach();
    for (TargetJoint2D* j : gameObject()->GetComponentsInChildren<TargetJoint2D>())
        if (j->isActiveAndEnabled()) j->TryAttach();
}

void PhysicsWorld2D::TearDownWorld() {
    if (!mWorld) return;
    // The order matters: contacts are cleared and each component drops its Box2D pointers while
    // those objects are still alive, and only then is the world freed. The loops walk copies, so a
    // component that unregisters itself on the way cannot upset the iteration.
    mContacts->Clear();
    for (TargetJoint2D* j : std::vector<TargetJoint2D*>(mJoints)) j->ForgetWorld();
    for (Collider2D* c : std::vector<Collider2D*>(mColliders)) c->ForgetWorld();
    for (Rigidbody2D* rb : std::vector<Rigidbody2D*>(mBodies)) rb->ForgetWorld();
    mJoints.clear();
    mColliders.clear();
    mBodies.clear();
    mWorld->SetDestructionListener(nullptr);
    mWorld->SetContactListener(nullptr);
    mWorld.reset();  // frees every Box2D body, fixture and joint at once
    // Freed after the world, which still points to it as its contact filter.
    mCallbacks.reset();
    mGround = nullptr;
}

void PhysicsWorld2D::SetGravity(Vec2 g) {
    if (!IsFinite(g)) {
        Log::Error("PhysicsWorld2D::SetGravity: not a finite vector; gravity unchanged");
        return;
    }
    mGravity = g;
    if (mWorld) mWorld->SetGravity(ToB2(g, mUnitsPerMetre));
}

void PhysicsWorld2D::SetUnitsPerMetre(float unitsPerMetre) {
    if (!std::isfinite(unitsPerMetre) || unitsPerMetre <= 0) {
        Log::Error(Str("PhysicsWorld2D::SetUnitsPerMetre: ", unitsPerMetre, " must be positive; scale stays ",
                       mUnitsPerMetre));
        return;
    }
    if (unitsPerMetre == mUnitsPerMetre) return;
    bool live = mWorld != nullptr;
    // The scale changes only while no Box2D world exists, so nothing built under one scale is ever
    // read under another. An unchanged value returned earlier, which spares the running contacts a
    // needless restart.
    TearDownWorld();
    mUnitsPerMetre = unitsPerMetre;
    if (live) SetUpWorld();
}

void PhysicsWorld2D::SetBounceThreshold(float unitsPerSecond) {
    if (!std::isfinite(unitsPerSecond) || unitsPerSecond < 0) {
        Log::Error(Str("PhysicsWorld2D::SetBounceThreshold: ", unitsPerSecond, " must not be negative"));
        return;
    }
    // Kept in world units, while Box2D wants metres per second: 50 units/s at 100 units per metre
    // becomes 0.5. The loop brings fixtures that already exist up to date.
    mBounceThreshold = unitsPerSecond;
    for (Collider2D* c : mColliders)
        for (b2Fixture* f : c->mFixtures) f->SetRestitutionThreshold(unitsPerSecond / mUnitsPerMetre);
}

void PhysicsWorld2D::SetIterations(int velocityIterations, int positionIterations) {
    mVelocityIterations = std::max(1, velocityIterations);
    mPositionIterations = std::max(1, positionIterations);
}

bool PhysicsWorld2D::LayersCollide(int layerA, int layerB) const {
    // Row layerA holds one bit per partner layer. Neither index is checked, so callers must pass
    // layers from 0 to 31.
    return (mLayerMasks[layerA] >> layerB) & 1u;
}

bool PhysicsWorld2D::GetLayerCollision(int layerA, int layerB) const {
    if (!ValidLayer(layerA, "GetLayerCollision") || !ValidLayer(layerB, "GetLayerCollision")) return false;
    return LayersCollide(layerA, layerB);
}

void PhysicsWorld2D::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (!ValidLayer(layerA, "SetLayerCollision") || !ValidLayer(layerB, "SetLayerCollision")) return;
    if (collide) {
        // Both rows change together to keep the matrix symmetric: turning off layers 2 and 5
        // clears bit 5 of row 2 and bit 2 of row 5. When both layers are the same, the same bit is
        // simply written twice.
        mLayerMasks[layerA] |= 1u << layerB;
        mLayerMasks[layerB] |= 1u << layerA;
    } else {
        mLayerMasks[layerA] &= ~(1u << layerB);
        mLayerMasks[layerB] &= ~(1u << layerA);
    }
    // Box2D does not ask the filter again about pairs already in contact, so the colliders have to
    // request it.
    RefilterAll();
}

uint32_t PhysicsWorld2D::layerCollisionMask(int layer) const {
    return ValidLayer(layer, "layerCollisionMask") ? mLayerMasks[layer] : 0;
}

void PhysicsWorld2D::SetLayerCollisionMask(int layer, uint32_t mask) {
    if (!ValidLayer(layer, "SetLayerCollisionMask")) return;
    // The matrix stays symmetric: a pair collides from both sides or from neither.
    for (int other = 0; other < 32; ++other) {
        // The mask replaces the whole row, so zero bits switch pairs off. With layer 3 and mask
        // 0b10, layer 3 collides with layer 1 alone, no longer even with itself, and bit 3 is
        // cleared in every row but row 1.
        bool on = (mask >> other) & 1u;
        if (on) {
            mLayerMasks[layer] |= 1u << other;
            mLayerMasks[other] |= 1u << layer;
        } else {
            mLayerMasks[layer] &= ~(1u << other);
            mLayerMasks[other] &= ~(1u << layer);
        }
    }
    RefilterAll();
}

void PhysicsWorld2D::RefilterAll() {
    for (Collider2D* c : mColliders) c->Refilter();
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vec2 worldPoint, uint32_t layerMask) const {
    std::vector<Collider2D*> hits;
    if (!mWorld || !IsFinite(worldPoint)) return hits;
    b2Vec2 p = ToB2(worldPoint, mUnitsPerMetre);
    FixtureCollector query;
    b2AABB box;
    // The box query only compares bounds, so it yields candidates; TestPoint below decides whether
    // the point is really inside the shape.
    box.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
    mWorld->QueryAABB(&query, box);
    for (b2Fixture* f : query.found) {
        Collider2D* c = ColliderOf(f);
        // The object's layer as it is now, even if it changed since the last step.
        if (!c || !(layerMask & LayerBit(c->CurrentLayer())) || !f->TestPoint(p)) continue;
        // A collider can own several fixtures, and a point on the seam between two of them hits
        // both, yet the collider is listed once.
        if (std::find(hits.begin(), hits.end(), c) == hits.end()) hits.push_back(c);
    }
    std::vector<std::pair<float, Collider2D*>> byDepth;
    for (Collider2D* c : hits) byDepth.emplace_back(c->transform().position().z, c);
    // The serial breaks ties in depth, so the result does not depend on the order Box2D found
    // things in. Colliders at z 0 with serials 7 and 3 and one at z -1 with serial 9 come out as
    // 9, 3, 7.
    std::sort(byDepth.begin(), byDepth.end(), [](auto& x, auto& y) {
        return x.first < y.first || (x.first == y.first && x.second->serial() < y.second->serial());
    });
    for (size_t i = 0; i < hits.size(); ++i) hits[i] = byDepth[i].second;
    return hits;
}

Collider2D* PhysicsWorld2D::OverlapPoint(Vec2 worldPoint, uint32_t layerMask) const {
    auto hits = OverlapPointAll(worldPoint, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

void PhysicsWorld2D::WakeAround(b2Body* body) {
    if (!mWorld || !body) return;
    // What touched it where it was (Box2D keeps those contacts until the next step) ...
    for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next)
        if (ce->other->GetType() == b2_dynamicBody) ce->other->SetAwake(true);
    // ... and what lies where it is now.
    FixtureCollector query;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        mWorld->QueryAABB(&query, ShapeBounds(f));
    // Waking is left until the queries are done; a body found through several fixtures is merely
    // woken again.
    for (b2Fixture* f : query.found)
        if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
}

void PhysicsWorld2D::Step(float dt) {
    // Written as !(dt > 0) so that NaN is refused along with zero and negative steps. mStepping
    // turns away a call made from inside a running step.
    if (!mWorld || mStepping || !(dt > 0) || !std::isfinite(dt)) return;
    mStepping = true;
    // Copies: a pre-step rebuild never adds or removes components, but keep the loops honest.
    for (Rigidbody2D* rb : std::vector<Rigidbody2D*>(mBodies)) rb->PreStep(dt);
    for (Collider2D* c : std::vector<Collider2D*>(mColliders)) c->PreStep();
    for (TargetJoint2D* j : mJoints) j->PreStep();
    mWorld->Step(dt, mVelocityIterations, mPositionIterations);
    // Bodies are written back before contacts are updated and dispatched, so handlers see objects
    // where this step left them.
    for (Rigidbody2D* rb : mBodies) rb->PostStep();
    mContacts->Update(*mWorld, mBodies);
    // Counts completed steps only, and keeps its value when the world is torn down and set up
    // again.
    ++mStepCount;
    // Cleared before Dispatch, so a handler may itself call Step. Dispatch must stay the last
    // statement, since mWorld may be gone when it returns.
    mStepping = false;
    // Handlers run outside Box2D's step; they may even tear this world down.
    mContacts->Dispatch();
}

void PhysicsWorld2D::Register(Rigidbody2D* rb) {
    // The lists hold plain pointers that own nothing, and their order is the order of the per-step
    // loops. Nothing here stops a double registration.
    mBodies.push_back(rb);
}
void PhysicsWorld2D::Unregister(Rigidbody2D* rb) {
    // Erases by value, so it does no harm when the entry is absent, for instance after
    // TearDownWorld has emptied the lists.
    std::erase(mBodies, rb);
}
void PhysicsWorld2D::Register(Collider2D* c) {
    mColliders.push_back(c);
}
void PhysicsWorld2D::Unregister(Collider2D* c) {
    std::erase(mColliders, c);
}
void PhysicsWorld2D::Register(TargetJoint2D* j) {
    mJoints.push_back(j);
}
void PhysicsWorld2D::Unregister(TargetJoint2D* j) {
    std::erase(mJoints, j);
}

}  // namespace engine
