// Sphere-versus-box and sphere-versus-sphere trigger tests, swept along kinematic moves.
#include "engine/physics3d/physics_world_3d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider_3d.h"
#include "engine/physics3d/contact_3d.h"
#include "engine/physics3d/rigidbody_3d.h"

namespace engine {

namespace {

// A sweep is tested at points at most half a radius apart, and never more than this many.
constexpr int kMaxSweepSamples = 64;

float MaxAbs(Vec3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

// One collider's world-space snapshot for a single step. Spheres use the radius and, when swept,
// the starting centre; boxes use the rotation and half extents.
struct Shape {
    Collider3D* collider = nullptr;
    bool sphere = false;
    Vec3 center;  // world
    float radius = 0;
    Quat rotation;
    Vec3 half;
    Vec3 sweepFrom;  // sphere centre before this step's move
    bool swept = false;
};

// Exact contact counts as touching. For a box with half extents of 1 and a sphere centre at (3, 0,
// 0) in its frame, the closest point is (1, 0, 0), so radius 2 touches. A centre inside the box
// clamps to itself and gives distance 0.
bool SphereTouches(Vec3 c, float r, const Shape& o) {
    if (o.sphere) return Vec3::Distance(c, o.center) <= r + o.radius;
    // Closest point of the oriented box, in its own frame.
    Vec3 d = o.rotation.Inverse().Rotate(c - o.center);
    Vec3 q{std::clamp(d.x, -o.half.x, o.half.x), std::clamp(d.y, -o.half.y, o.half.y),
           std::clamp(d.z, -o.half.z, o.half.z)};
    return Vec3::Distance(d, q) <= r;
}

// Ancestors count too, because a pending destroy on a parent takes the child with it.
bool Doomed(const GameObject* obj) {
    for (; obj; obj = obj->parent())
        if (obj->destroyPending()) return true;
    return false;
}

}  // namespace

PhysicsWorld3D::~PhysicsWorld3D() {
    // The hook's lambda holds this object's pointer, so it must not outlive it. After OnDisable
    // the scene pointer is null and nothing is removed twice.
    if (mHookScene) mHookScene->RemoveFixedStepHook(mHookId);
}

void PhysicsWorld3D::OnEnable() {
    if (Scene* scene = gameObject()->scene()) {
        mHookScene = scene;
        mHookId = scene->AddFixedStepHook([this](float) { Step(); });
    }
}

void PhysicsWorld3D::OnDisable() {
    if (mHookScene) mHookScene->RemoveFixedStepHook(mHookId);
    mHookScene = nullptr;
    // Forgetting the pairs sends no exit events; pairs that still overlap after enabling again are
    // entered anew.
    mTouching.clear();
}

// Answers from the last finished comparison in Step, in either argument order, and does not see
// moves made since.
bool PhysicsWorld3D::IsTouching(const Collider3D* a, const Collider3D* b) const {
    return std::any_of(mTouching.begin(), mTouching.end(),
                       [&](const Pair& p) { return (p.a == a && p.b == b) || (p.a == b && p.b == a); });
}

// Applies pending moves, snapshots the colliders, tests the pairs, compares them with the previous
// step's by key, and only then calls listeners.
void PhysicsWorld3D::Step() {
    ++mStepCount;
    // Moves first: a moved body's spheres are swept from where they were.
    std::vector<std::pair<Rigidbody3D*, Vec3>> moved;
    for (Rigidbody3D* rb : gameObject()->GetComponentsInChildren<Rigidbody3D>()) {
        // A disabled body keeps its pending move, which is applied in the first step after it is
        // enabled.
        if (!rb->mHasMove || !rb->enabled()) continue;
        rb->mHasMove = false;
        moved.emplace_back(rb, rb->transform().position());
        rb->transform().SetPosition(rb->mTarget);
    }

    std::vector<Shape> shapes;
    for (Collider3D* c : gameObject()->GetComponentsInChildren<Collider3D>()) {
        if (!c->enabled()) continue;
        const Transform& t = c->transform();
        Shape s;
        s.collider = c;
        s.center = t.TransformPoint(c->center());
        Vec3 scale = t.lossyScale();
        if (auto* sphere = dynamic_cast<SphereCollider3D*>(c)) {
            s.sphere = true;
            // The largest axis sets the radius: 0.5 at scale (1, -3, 2) gives 1.5.
            s.radius = sphere->radius() * MaxAbs(scale);
            if (auto* rb = c->gameObject()->GetComponentInParent<Rigidbody3D>()) {
                for (auto& [body, from] : moved)
                    if (body == rb) {
                        s.swept = true;
                        // The centre was read after the move, so adding the displacement backwards
                        // gives the old one: a body moved from x = 0 to 10 with a sphere now at 12
                        // is swept from 2.
                        s.sweepFrom = s.center + (from - rb->transform().position());
                    }
            }
        } else if (auto* box = dynamic_cast<BoxCollider3D*>(c)) {
            Vec3 size = box->size();
            s.half = {std::fabs(size.x * scale.x) / 2, std::fabs(size.y * scale.y) / 2,
                      std::fabs(size.z * scale.z) / 2};
            s.rotation = t.rotation();
        } else {
            continue;
        }
        shapes.push_back(s);
    }

    std::vector<Pair> now, passed;
    for (const Shape& s : shapes) {
        // The outer shape must be a sphere, so two boxes are never tested against each other.
        if (!s.sphere) continue;
        for (const Shape& o : shapes) {
            // Two spheres meet twice in these loops; the pair is kept only when the outer one has
            // the lower serial. A sphere and a box meet once.
            if (o.collider == s.collider || (o.sphere && o.collider->mSerial < s.collider->mSerial)) continue;
            if (!s.collider->isTrigger() && !o.collider->isTrigger()) continue;
            Collider3D* a = s.collider;
            Collider3D* b = o.collider;
            if (a->mSerial > b->mSerial) std::swap(a, b);
            // The lower serial fills the upper half of the key, so a pair has the same key in
            // every step: serials 3 and 7 give 3 * 2^32 + 7. The cast must come before the shift,
            // which would not fit in 32 bits.
            Pair p{a, b, a->mLife, b->mLife, (uint64_t)a->mSerial << 32 | b->mSerial, 0, nullptr, {}};
            const bool touchingNow = SphereTouches(s.center, s.radius, o);
            if (!touchingNow && !s.swept) continue;
            // Along a sweep, the first sample that touches is where the sphere came in.
            int n = 0, first = 0;
            if (s.swept) {
                float length = Vec3::Distance(s.sweepFrom, s.center);
                // A move of 3 with radius 0.5 takes 12 samples, 0.25 apart. A move of 100 would
                // need 400 and is capped at 64, about 1.56 apart. The small floor avoids dividing
                // by zero for a sphere without radius.
                n = std::clamp((int)std::ceil(length / std::max(s.radius * 0.5f, 1e-6f)), 1,
                               kMaxSweepSamples);
                // The end point itself is left out because touchingNow already covers it; reaching
                // n means no earlier sample touched.
                while (first < n &&
                       !SphereTouches(Vec3::Lerp(s.sweepFrom, s.center, (float)first / n), s.radius, o))
                    ++first;
                p.firstSample = first;
                p.swept = s.collider;
                // Shifts the object's position by as much as the centre lies behind its end point:
                // an object now at x = 10 whose centre of 10 first touched at 4 gets 4.
                p.sweptAt = s.collider->transform().position() +
                            (Vec3::Lerp(s.sweepFrom, s.center, (float)first / n) - s.center);
            }
            if (touchingNow)
                now.push_back(p);
            else if (first < n)
                passed.push_back(p);
        }
    }
    auto byKey = [](const Pair& x, const Pair& y) { return x.key < y.key; };
    // The binary searches below need this order, and it also fixes the order of events. It still
    // holds for mTouching in the next step, since that is this list moved over.
    std::sort(now.begin(), now.end(), byKey);
    now.erase(
        std::unique(now.begin(), now.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
        now.end());
    // The probe carries only a key, which is all the comparison reads.
    auto touched = [](const std::vector<Pair>& set, uint64_t key) {
        return std::binary_search(set.begin(), set.end(), Pair{nullptr, nullptr, {}, {}, key, 0, nullptr, {}},
                                  [](const Pair& x, const Pair& y) { return x.key < y.key; });
    };
    std::vector<Pair> exits, enters;
    for (const Pair& p : mTouching)
        if (!touched(now, p.key)) exits.push_back(p);
    for (const Pair& p : now)
        if (!touched(mTouching, p.key)) enters.push_back(p);
    // Passed through this step: entered and left, in the order the sweep met them.
    std::erase_if(passed, [&](const Pair& p) { return touched(mTouching, p.key); });
    // Pairs touching before the step were just dropped from this list, as their exit is already in
    // exits. The stable sort leaves ties in scan order.
    std::stable_sort(passed.begin(), passed.end(),
                     [](const Pair& x, const Pair& y) { return x.firstSample < y.firstSample; });
    // Stored before any listener runs, so IsTouching in a handler answers for this step. The loops
    // below walk local lists, so a handler that disables this world and clears mTouching does not
    // disturb them.
    mTouching = std::move(now);

    for (const Pair& p : exits) Deliver(p, false);
    for (const Pair& p : passed) {
        Deliver(p, true);
        Deliver(p, false);
    }
    for (const Pair& p : enters) Deliver(p, true);
}

Vec3 PhysicsWorld3D::PositionAtEvent(const Collider3D* collider) const {
    // Applies only while an entry is being delivered, and only to the sphere that was swept;
    // otherwise the current position is returned.
    if (mDelivering && mDelivering->swept == collider) return mDelivering->sweptAt;
    return collider->transform().position();
}

void PhysicsWorld3D::Deliver(const Pair& p, bool enter) {
    // Only an entry knows where along a sweep it happened.
    const Pair* outer = mDelivering;
    mDelivering = enter ? &p : nullptr;
    // Puts the previous pair back on every way out, including the early returns below, so a
    // delivery started inside a handler leaves the outer one's position intact.
    struct Restore {
        const Pair*& slot;
        const Pair* was;
        ~Restore() { slot = was; }
    } restore{mDelivering, outer};
    for (bool toA : {true, false}) {
        if (p.lifeA.expired() || p.lifeB.expired()) return;  // a destroyed collider takes its events along
        Collider3D* own = toA ? p.a : p.b;
        Collider3D* other = toA ? p.b : p.a;
        GameObject* obj = own->gameObject();
        // Only this side is skipped; the other collider's listeners may still hear the event.
        if (!obj || Doomed(obj) || !obj->activeInHierarchy()) continue;
        GameObject* receivers[2] = {obj, nullptr};
        // A collider on a child object also reports to the object holding its body. When both are
        // the same object it is listed once, so its listeners are not called twice.
        if (auto* rb = obj->GetComponentInParent<Rigidbody3D>(); rb && rb->gameObject() != obj)
            receivers[1] = rb->gameObject();
        for (GameObject* r : receivers) {
            if (!r) continue;
            for (ContactListener3D* l : r->GetComponents<ContactListener3D>()) {
                // Checked before each listener because the one before may have destroyed either
                // collider.
                if (p.lifeA.expired() || p.lifeB.expired()) return;
                if (enter)
                    l->OnTriggerEnter(other);
                else
                    l->OnTriggerExit(other);
            }
        }
    }
}

}  // namespace engine
