// Collider base: joining and leaving the world, finding its body, building and refreshing fixtures.
#include "engine/physics2d/collider_2d.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/box2d_bridge.h"
#include "engine/physics2d/contact_2d.h"
#include "engine/physics2d/contact_tracker_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/shape_builder_2d.h"

namespace engine {

namespace {

// Serials order contact pairs, so events come in the same order on every run.
uint32_t gNextSerial = 1;

// An exact compare: q and -q turn an object the same way yet count as different, which costs
// PreStep one extra push to Box2D.
bool SameRotation(const Quat& a, const Quat& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Where a collider on a child object sits in its body's frame: position and angle.
void RelativePose(const Transform& collider, const Transform& body, Vec2& position, float& degrees) {
    // The negated angle turns the world offset into the body's frame: with the body at 90 degrees,
    // a collider 2 above it gives (2, 0).
    float a = -body.eulerZ() * kDeg2Rad, c = std::cos(a), s = std::sin(a);
    Vec2 d = collider.position().xy() - body.position().xy();
    position = {c * d.x - s * d.y, s * d.x + c * d.y};
    degrees = collider.eulerZ() - body.eulerZ();
}

}  // namespace

GameObject* Collision2D::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

Collider2D::Collider2D() : mSerial(gNextSerial++) {}

Collider2D::~Collider2D() {
    // Fixtures point back here through their user data, so none may outlive this object.
    if (mWorld) Detach();
}

float Collider2D::Scale() const {
    return mWorld ? mWorld->unitsPerMetre() : 1.0f;
}

void Collider2D::SetOffset(Vec2 offset) {
    if (!IsFinite(offset)) {
        Log::Error(Str(typeName(), "::SetOffset: not a finite vector; offset unchanged"));
        return;
    }
    mOffset = offset;
    ShapeChanged();
}

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == mTrigger) return;
    mTrigger = trigger;
    // The flag changes in place without a rebuild; with no fixtures yet, BuildFixtures picks it up
    // later.
    for (b2Fixture* f : mFixtures) f->SetSensor(trigger);
}

void Collider2D::SetDensity(float density) {
    if (!std::isfinite(density) || density < 0) {
        Log::Error(Str(typeName(), "::SetDensity: ", density, " must not be negative"));
        return;
    }
    mDensity = density;
    for (b2Fixture* f : mFixtures) f->SetDensity(density);
    // Box2D does not update a body's mass when a fixture's density changes, so this has to follow.
    if (mRigidbody) mRigidbody->ApplyMass();
}

void Collider2D::SetFriction(float friction) {
    if (!std::isfinite(friction) || friction < 0) return;
    mFriction = friction;
    for (b2Fixture* f : mFixtures) f->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
    if (!std::isfinite(bounciness) || bounciness < 0) return;
    mBounciness = bounciness;
    for (b2Fixture* f : mFixtures) f->SetRestitution(bounciness);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // In a world the answer is the body that really holds the fixtures; outside one, the parent
    // chain is searched.
    return mWorld ? mRigidbody : FindRigidbody();
}

Rigidbody2D* Collider2D::FindRigidbody() const {
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    if (!IsFinite(worldPoint)) return false;
    b2Vec2 p = ToB2(worldPoint, Scale());
    return std::any_of(mFixtures.begin(), mFixtures.end(), [&](b2Fixture* f) { return f->TestPoint(p); });
}

int Collider2D::CurrentLayer() const {
    int layer = gameObject() ? gameObject()->layer() : 0;
    if (layer >= 0 && layer < 32) return layer;
    // PreStep asks for the layer again and again, so the flag limits a bad layer to one error per
    // collider.
    if (!mLayerWarned) {
        mLayerWarned = true;
        Log::Error(
            Str(typeName(), " on ", gameObject()->Path(), ": layer ", layer, " is not 0 to 31; using 0"));
    }
    return 0;
}

// Tells a collider that is going away from one merely switched off, for ForgetCollider. A pending
// destroy on any ancestor counts too.
bool Collider2D::BeingDestroyed() const {
    GameObject* obj = gameObject();
    if (!obj) return true;
    for (const GameObject* o = obj; o; o = o->parent())
        if (o->destroyPending()) return true;
    // Enabled, on an active object, in the scene, yet not active and enabled: marked for removal.
    return enabled() && obj->scene() && obj->activeInHierarchy() && !isActiveAndEnabled();
}

void Collider2D::OnEnable() {
    TryAttach();
}
void Collider2D::OnDisable() {
    Detach();
}
void Collider2D::OnDestroy() {
    Detach();
}

void Collider2D::TryAttach() {
    if (mWorld || !isActiveAndEnabled()) return;
    PhysicsWorld2D* w = PhysicsWorld2D::Of(gameObject());
    if (!w || !w->isSimulating()) return;  // the world picks us up when it is enabled
    // Set before the calls below, because TakeHost and BuildFixtures return early without a world.
    mWorld = w;
    w->Register(this);
    mAppliedLayer = CurrentLayer();
    TakeHost();
}

void Collider2D::TakeHost() {
    if (!mWorld) return;
    Rigidbody2D* rb = FindRigidbody();
    // The b2Body must exist before fixtures are built on it. If there is none, mRigidbody stays
    // null and BuildFixtures makes a static body instead.
    mRigidbody = rb && rb->EnsureBody(mWorld) ? rb : nullptr;  // a body of another world can't carry us
    if (mRigidbody) mRigidbody->AddCollider(this);
    BuildFixtures();
}

void Collider2D::ReleaseHost() {
    // Fixtures go first, while HostBody can still find their body through mRigidbody or mOwnBody.
    // The mass is redone only after this collider is off the body's list.
    DestroyFixtures();
    if (mOwnBody) {
        mWorld->b2world()->DestroyBody(mOwnBody);
        mOwnBody = nullptr;
    }
    if (mRigidbody) {
        mRigidbody->RemoveCollider(this);
        mRigidbody->ApplyMass();
        mRigidbody = nullptr;
    }
}

void Collider2D::Rehome() {
    if (!isActiveAndEnabled()) return;
    if (!mWorld) {
        TryAttach();
        return;
    }
    Rigidbody2D* want = FindRigidbody();
    // Nothing changes if the collider is already on the right body. A Rigidbody2D whose b2Body is
    // gone does not pass, so it goes through EnsureBody again.
    if (want == mRigidbody && (!want || want->body())) return;
    // Contacts carry on: the pair is the same collider, whichever body holds it.
    ReleaseHost();
    TakeHost();
}

// The world pointer is cleared last, since ReleaseHost needs it to destroy the own body. The early
// return lets OnDisable, OnDestroy and the destructor call this in turn.
void Collider2D::Detach() {
    if (!mWorld) return;
    mWorld->contacts().ForgetCollider(this, BeingDestroyed());  // while the fixtures still exist
    ReleaseHost();
    mWorld->Unregister(this);
    mWorld = nullptr;
}

// Drops the pointers without destroying anything, unlike Detach. It fits only when the Box2D
// objects are freed elsewhere.
void Collider2D::ForgetWorld() {
    mFixtures.clear();
    mOwnBody = nullptr;
    mRigidbody = nullptr;
    mWorld = nullptr;
}

void Collider2D::ShapeChanged() {
    if (mWorld) BuildFixtures();
}

b2Body* Collider2D::HostBody() const {
    return mRigidbody ? mRigidbody->body() : mOwnBody;
}

void Collider2D::BuildFixtures() {
    if (!mWorld) return;
    DestroyFixtures();
    float s = Scale();
    Transform& t = transform();
    Vec2 framePosition;
    float frameAngle;
    b2Body* host;
    if (mRigidbody) {
        // The shapes sit in the body's frame as this object sits relative to the body's object.
        host = mRigidbody->body();
        const Transform& bt = mRigidbody->transform();
        framePosition = bt.position().xy();
        frameAngle = AngleOf(bt.rotation());
    } else {
        Vec3 p = t.position();
        Quat q = t.rotation();
        // The static body is made on the first build and kept for later ones. The synced pose is
        // what PreStep compares the object against.
        if (!mOwnBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(p.xy(), s);
            def.angle = AngleOf(q);
            mOwnBody = mWorld->b2world()->CreateBody(&def);
            mSyncedPosition = p;
            mSyncedRotation = q;
        }
        host = mOwnBody;
        framePosition = mSyncedPosition.xy();
        frameAngle = AngleOf(mSyncedRotation);
    }
    ShapeBuilder2D builder(*this, t, framePosition, frameAngle, s);
    BuildShapes(builder);
    // A refused shape adds no entry here, so the collider stays in its world with no fixtures and
    // hasShapes is false.
    for (auto& shape : builder.shapes()) {
        b2FixtureDef def;
        def.shape = shape.get();
        def.density = mDensity;
        def.friction = mFriction;
        def.restitution = mBounciness;
        // The threshold is in world units: at 100 units per metre, 100 becomes 1 for Box2D.
        def.restitutionThreshold = mWorld->bounceThreshold() / s;
        def.isSensor = mTrigger;
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        mFixtures.push_back(host->CreateFixture(&def));
    }
    // Recorded even if no shape came out, so PreStep does not retry, and log the same error, until
    // the scale or placement changes.
    RecordBuildPose();
    // CreateFixture can make Box2D recompute the body's mass, so the Rigidbody2D's own mass is
    // applied after the last fixture.
    if (mRigidbody) mRigidbody->ApplyMass();
}

void Collider2D::DestroyFixtures() {
    b2Body* host = HostBody();
    if (host)
        for (b2Fixture* f : mFixtures) host->DestroyFixture(f);
    mFixtures.clear();
}

// Only drops the pointer, for a fixture destroyed elsewhere; if it stayed listed, DestroyFixtures
// would destroy it a second time.
void Collider2D::ForgetFixture(b2Fixture* f) {
    std::erase(mFixtures, f);
}

void Collider2D::Refilter() {
    // Box2D re-checks the pairs at the next step, and wakes what a dropped contact was holding up.
    for (b2Fixture* f : mFixtures) f->Refilter();
}

void Collider2D::RecordBuildPose() {
    mBuiltScale = transform().lossyScale();
    if (mRigidbody && mRigidbody->gameObject() != gameObject())
        RelativePose(transform(), mRigidbody->transform(), mBuiltRelPosition, mBuiltRelAngle);
}

void Collider2D::PreStep() {
    if (!mWorld) return;
    int layer = CurrentLayer();
    if (layer != mAppliedLayer) {
        mAppliedLayer = layer;
        Refilter();
    }
    Transform& t = transform();
    bool rebuild = !(t.lossyScale() == mBuiltScale);
    if (mRigidbody && mRigidbody->gameObject() != gameObject()) {
        Vec2 rel;
        float relAngle;
        RelativePose(t, mRigidbody->transform(), rel, relAngle);
        // The tolerances absorb rounding in the relative pose while the body moves; an exact
        // compare would rebuild fixtures over mere noise.
        rebuild = rebuild || Vec2::Distance(rel, mBuiltRelPosition) > 1e-5f * Scale() ||
                  std::fabs(relAngle - mBuiltRelAngle) > 1e-3f;
    }
    if (!mRigidbody && mOwnBody) {
        Vec3 p = t.position();
        Quat q = t.rotation();
        if (!(p == mSyncedPosition) || !SameRotation(q, mSyncedRotation)) {
            mSyncedPosition = p;
            mSyncedRotation = q;
            mOwnBody->SetTransform(ToB2(p.xy(), Scale()), AngleOf(q));
            // Box2D does not wake sleeping bodies when a static one is moved, so a ball asleep on
            // a lowered floor would hang in the air.
            mWorld->WakeAround(mOwnBody);
        }
    }
    // Comes last, so a static collider is rebuilt against the pose just pushed, and several
    // changes cost one rebuild.
    if (rebuild) BuildFixtures();
}

}  // namespace engine
