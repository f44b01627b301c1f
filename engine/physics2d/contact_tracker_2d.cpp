// Touching pairs per step, their differences as events, and delivery to the objects' components.
#include "engine/physics2d/contact_tracker_2d.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/box2d_bridge.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/contact_2d.h"
#include "engine/physics2d/kinematic_sweep_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace engine {

namespace {

// A handler that keeps toggling colliders could feed the queue forever.
constexpr size_t kMaxEventsPerDispatch = 100000;

// The centre is that of the fixture's bounding box, not its centroid, so for a lopsided polygon it
// is an approximation. It stays in metres, and callers scale it themselves.
Vec2 FixtureCenter(b2Fixture* f) {
    b2Vec2 c = ShapeBounds(f).GetCenter();
    return {c.x, c.y};
}

// Middle of a collider's shapes, in metres.
Vec2 CenterOf(const std::vector<b2Fixture*>& fixtures, b2Body* host) {
    // Fixtures count equally whatever their size. A collider without fixtures falls back to its
    // body's origin, and one without a body either yields the default vector, so an exit can still
    // be described after the shapes are gone.
    if (!fixtures.empty()) {
        Vec2 sum;
        for (b2Fixture* f : fixtures) sum += FixtureCenter(f);
        return sum / (float)fixtures.size();
    }
    if (host) return {host->GetPosition().x, host->GetPosition().y};
    return {};
}

// Being destroyed, itself or with a parent: a module unloading tells its pieces nothing.
bool Doomed(const GameObject* obj) {
    // The walk starts with the object itself, so a pending destroy on it or on an ancestor counts.
    // A null object gives false.
    for (; obj; obj = obj->parent())
        if (obj->destroyPending()) return true;
    return false;
}

}  // namespace

// The lower serial fills the high 32 bits and the higher one the low 32, so sorting by key orders
// pairs by a, then by b. Serials 3 and 7 give 3 * 2^32 + 7. The cast comes before the shift so
// that the high half survives, and a serial must fit in 32 bits for keys to stay distinct.
uint64_t ContactTracker2D::Pair::Key() const {
    return (uint64_t)a->serial() << 32 | b->serial();
}

// Ordering by serial gives two colliders the same key whichever way round they are reported. The
// trigger flag is not part of the key, which lets Update notice a pair whose flag changed.
ContactTracker2D::Pair ContactTracker2D::MakePair(Collider2D* x, Collider2D* y, bool trigger) {
    if (x->serial() > y->serial()) std::swap(x, y);
    return {x, y, trigger};
}

// Stores the impact for Update to use when it queues the enter event. By then the solver has
// changed the velocities, so they can't be read back from the bodies.
void ContactTracker2D::RecordBegin(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return;  // triggers carry no velocity
    Collider2D* ca = ColliderOf(fa);
    Collider2D* cb = ColliderOf(fb);
    if (!ca || !cb) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    // A manifold holds at most two points, and points past the count are not filled in. With two,
    // as for a box lying flat, the middle of them is used; with none, the midpoint of the two
    // centres of mass.
    int n = contact->GetManifold()->pointCount;
    b2Vec2 point;
    if (n > 0) {
        point = wm.points[0];
        if (n > 1) point = 0.5f * (wm.points[0] + wm.points[1]);
    } else {
        point = 0.5f * (fa->GetBody()->GetWorldCenter() + fb->GetBody()->GetWorldCenter());
    }
    float s = mWorld.unitsPerMetre();
    Meeting m;
    // The velocity is taken at the contact point, so a spinning body contributes its rotation as
    // well as its linear motion.
    m.velocityA = FromB2(fa->GetBody()->GetLinearVelocityFromWorldPoint(point), s);
    m.velocityB = FromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(point), s);
    m.point = FromB2(point, s);
    m.normal = {wm.normal.x, wm.normal.y};
    Pair p = MakePair(ca, cb, false);
    // Box2D's fixture order is unrelated to serials. If ca has serial 9 and cb serial 4, the
    // pair's a is cb, so the velocities trade places and the normal, which Box2D points from A to
    // B, is turned to keep pointing from a to b.
    if (p.a != ca) {
        std::swap(m.velocityA, m.velocityB);
        m.normal = -m.normal;
    }
    mBegins.emplace(p.Key(), m);  // the first fixture pair to touch tells the impact
}

// Box2D makes no contacts between two bodies that are both non-dynamic, so these pairs are found
// by a box query around each kinematic fixture, followed by an exact shape test. The same pair may
// be appended several times, once per pair of fixtures; Update removes the repeats.
void ContactTracker2D::CollectKinematicPairs(b2World& world, const std::vector<Rigidbody2D*>& bodies,
                                             std::vector<Pair>& out) const {
    // Where a body's step took it from (after any teleport): a kinematic body that moved is swept,
    // so a fast finger crossing a small trigger between two steps still enters it.
    auto start = [](const Rigidbody2D* rb) {
        return b2Transform(b2Vec2(rb->mPreStepX, rb->mPreStepY), b2Rot(rb->mPreStepAngle));
    };
    // Exact comparison is enough because a body that did not move keeps the same numbers. A null
    // body counts as unmoved.
    auto moved = [](const Rigidbody2D* rb) {
        const b2Body* b = rb ? rb->body() : nullptr;
        return b && (b->GetPosition().x != rb->mPreStepX || b->GetPosition().y != rb->mPreStepY ||
                     b->GetAngle() != rb->mPreStepAngle);
    };
    FixtureCollector query;
    for (Rigidbody2D* rb : bodies) {
        b2Body* body = rb->body();
        if (!body || !body->IsEnabled() || body->GetType() != b2_kinematicBody) continue;
        const b2Transform from = start(rb);
        const b2Transform& to = body->GetTransform();
        const bool swept = moved(rb);
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Collider2D* ca = ColliderOf(f);
            if (!ca) continue;
            query.found.clear();
            // The box only gathers candidates. For a moved body it has to cover the path from the
            // old pose to the new, or fixtures passed on the way would not be looked at.
            world.QueryAABB(&query, swept ? SweptBounds(f, from, to) : ShapeBounds(f));
            for (b2Fixture* g : query.found) {
                b2Body* other = g->GetBody();
                if (other == body || other->GetType() == b2_dynamicBody) continue;  // Box2D has those
                // Two kinematic bodies are tested once, from the side of the one that moved (either
                // side when both did; the pair is kept once).
                if (other->GetType() == b2_kinematicBody &&
                    (swept ? moved(RigidbodyOf(other)) && other < body
                           : moved(RigidbodyOf(other)) || other < body))
                    continue;
                Collider2D* cb = ColliderOf(g);
                if (!cb || cb == ca || !mWorld.LayersCollide(ca->appliedLayer(), cb->appliedLayer()))
                    continue;
                bool trigger = f->IsSensor() || g->IsSensor();
                // Solid pairs need full kinematic contacts on at least one of the two bodies;
                // triggers are reported regardless.
                if (!trigger) {
                    Rigidbody2D* orb = RigidbodyOf(other);
                    if (!rb->useFullKinematicContacts() && !(orb && orb->useFullKinematicContacts()))
                        continue;
                }
                // The overlap at the end of the step is tried first, and the sweep only when that
                // fails and the body moved.
                if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, to, other->GetTransform()) ||
                    (swept && CrossedDuringStep(f, from, to, g)))
                    out.push_back(MakePair(ca, cb, trigger));
            }
        }
    }
}

// An estimate for pairs without a recorded impact: the point is midway between the colliders'
// centres and the normal runs from centre to centre. Centres at (0, 0) and (2, 0) metres give the
// point (1, 0), then scaled to world units, and the normal (1, 0). A missing body leaves its
// velocity at the default.
ContactTracker2D::Meeting ContactTracker2D::MeetingNow(const Pair& p) const {
    float s = mWorld.unitsPerMetre();
    b2Body* ha = p.a->HostBody();
    b2Body* hb = p.b->HostBody();
    Vec2 ca = CenterOf(p.a->mFixtures, ha), cb = CenterOf(p.b->mFixtures, hb);
    b2Vec2 mid{(ca.x + cb.x) * 0.5f, (ca.y + cb.y) * 0.5f};
    Meeting m;
    if (ha) m.velocityA = FromB2(ha->GetLinearVelocityFromWorldPoint(mid), s);
    if (hb) m.velocityB = FromB2(hb->GetLinearVelocityFromWorldPoint(mid), s);
    m.point = FromB2(mid, s);
    m.normal = (cb - ca).Normalized();
    return m;
}

// The life handles let Deliver detect that a collider was destroyed while the event waited in the
// queue.
void ContactTracker2D::Queue(Kind kind, const Pair& p, const Meeting& m) {
    mEvents.push_back({kind, p.a, p.b, p.a->life(), p.b->life(), m});
}

// Walks the old and new pair lists side by side, which works because both are sorted by key. Old
// {1-2, 1-3} against new {1-3, 2-3} queues an exit for 1-2, nothing for 1-3 and an enter for 2-3.
// Nothing is delivered here; that is left to Dispatch.
void ContactTracker2D::Update(b2World& world, const std::vector<Rigidbody2D*>& bodies) {
    std::vector<Pair> now;
    now.reserve(mTouching.size() + 8);
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        // The contact list also holds pairs whose bounding boxes overlap while their shapes do
        // not.
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        Collider2D* a = ColliderOf(c->GetFixtureA());
        Collider2D* b = ColliderOf(c->GetFixtureB());
        if (!a || !b || a == b) continue;
        now.push_back(MakePair(a, b, c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()));
    }
    CollectKinematicPairs(world, bodies, now);
    auto byKey = [](const Pair& x, const Pair& y) { return x.Key() < y.Key(); };
    std::sort(now.begin(), now.end(), byKey);
    now.erase(
        std::unique(now.begin(), now.end(), [](const Pair& x, const Pair& y) { return x.Key() == y.Key(); }),
        now.end());

    // Exits first: a finger sliding from one control onto the next leaves the old one first.
    std::vector<const Pair*> entered;
    size_t i = 0, j = 0;
    while (i < mTouching.size() || j < now.size()) {
        const Pair* old = i < mTouching.size() ? &mTouching[i] : nullptr;
        const Pair* cur = j < now.size() ? &now[j] : nullptr;
        if (old && (!cur || old->Key() < cur->Key())) {
            Queue(old->trigger ? Kind::TriggerExit : Kind::CollisionExit, *old, MeetingNow(*old));
            ++i;
        } else if (cur && (!old || cur->Key() < old->Key())) {
            entered.push_back(cur);
            ++j;
        } else {
            if (old->trigger != cur->trigger) {  // became or stopped being a trigger while touching
                Queue(old->trigger ? Kind::TriggerExit : Kind::CollisionExit, *old, MeetingNow(*old));
                entered.push_back(cur);
            }
            ++i;
            ++j;
        }
    }
    // The pointers in entered refer to elements of now, so that list must not grow or be reordered
    // between the walk and this loop. Triggers and pairs from the kinematic pass have no recorded
    // impact and use MeetingNow.
    for (const Pair* p : entered) {
        auto it = mBegins.find(p->Key());
        Meeting m = it != mBegins.end() ? it->second : MeetingNow(*p);
        Queue(p->trigger ? Kind::TriggerEnter : Kind::CollisionEnter, *p, m);
    }
    mTouching = std::move(now);
    // Records last one step. One left by a contact that Box2D re-created for a pair already
    // touching would otherwise supply old velocities to a later enter.
    mBegins.clear();
}

// Must run while both colliders of each pair are still alive, since MeetingNow reads them. Erasing
// keeps the list sorted and stops the next Update from raising the same exit again.
void ContactTracker2D::ForgetCollider(Collider2D* c, bool deliverNow) {
    std::vector<Event> now;
    for (auto it = mTouching.begin(); it != mTouching.end();) {
        if (it->a == c || it->b == c) {
            Kind kind = it->trigger ? Kind::TriggerExit : Kind::CollisionExit;
            if (deliverNow)
                now.push_back({kind, it->a, it->b, it->a->life(), it->b->life(), MeetingNow(*it)});
            else
                Queue(kind, *it, MeetingNow(*it));
            it = mTouching.erase(it);
        } else {
            ++it;
        }
    }
    // Delivery waits until the loop over mTouching is done, because a handler may change that list
    // and invalidate the iterator.
    for (const Event& e : now) {
        Deliver(e, true);
        Deliver(e, false);
    }
}

// Answers from the last Update, less the pairs forgotten since, and accepts the colliders in
// either order.
bool ContactTracker2D::IsTouching(const Collider2D* a, const Collider2D* b) const {
    return std::any_of(mTouching.begin(), mTouching.end(),
                       [&](const Pair& p) { return (p.a == a && p.b == b) || (p.a == b && p.b == a); });
}

void ContactTracker2D::Deliver(const Event& e, bool toA) {
    if (e.lifeA.expired() || e.lifeB.expired()) return;  // a destroyed collider takes its events along
    Collider2D* own = toA ? e.a : e.b;
    Collider2D* other = toA ? e.b : e.a;
    GameObject* ownObject = own->gameObject();
    // Only the side being destroyed is kept silent; its partner is served by the other Deliver
    // call.
    if (!ownObject || Doomed(ownObject)) return;

    Collision2D collision;
    if (e.kind == Kind::CollisionEnter || e.kind == Kind::CollisionExit) {
        collision.collider = other;
        collision.rigidbody = other->attachedRigidbody();
        collision.ownCollider = own;
        collision.ownRigidbody = own->attachedRigidbody();
        Vec2 vOwn = toA ? e.meeting.velocityA : e.meeting.velocityB;
        Vec2 vOther = toA ? e.meeting.velocityB : e.meeting.velocityA;
        // For a ball falling at 5 onto a still floor, the ball is told 0 - (-5) = +5 and the floor
        // -5 - 0 = -5.
        collision.relativeVelocity = vOther - vOwn;
        collision.point = e.meeting.point;
        // The stored normal runs from a to b, while a listener expects it to run from the other
        // collider to its own, so a's view is negated.
        collision.normal = toA ? -e.meeting.normal : e.meeting.normal;
    }

    // The collider's own object hears it, and so does its body's object when that is a parent.
    GameObject* receivers[2] = {ownObject, nullptr};
    if (Rigidbody2D* rb = own->attachedRigidbody(); rb && rb->gameObject() != ownObject)
        receivers[1] = rb->gameObject();
    for (GameObject* obj : receivers) {
        if (!obj || (obj != ownObject && Doomed(obj))) continue;
        for (ContactListener2D* l : obj->GetComponents<ContactListener2D>()) {
            // Checked again before each listener, since the previous one may have destroyed either
            // collider and left other dangling.
            if (e.lifeA.expired() || e.lifeB.expired()) return;
            // This ends the round for the current object alone; the body's object may still be
            // told.
            if (obj->destroyPending() || !obj->activeInHierarchy()) break;  // a handler switched it off
            switch (e.kind) {
                case Kind::TriggerEnter:
                    l->OnTriggerEnter2D(other);
                    break;
                case Kind::TriggerExit:
                    l->OnTriggerExit2D(other);
                    break;
                case Kind::CollisionEnter:
                    l->OnCollisionEnter2D(collision);
                    break;
                case Kind::CollisionExit:
                    l->OnCollisionExit2D(collision);
                    break;
            }
        }
    }
}

void ContactTracker2D::Dispatch() {
    if (mDispatching) return;  // a handler stepping the world: the outer pass delivers
    mDispatching = true;
    size_t i = 0;
    // The size is read afresh on every turn, so events queued by handlers are delivered in this
    // pass too. With 100005 events the loop stops after 100000 and the remaining 5 are logged and
    // dropped.
    for (; i < mEvents.size() && i < kMaxEventsPerDispatch; ++i) {
        Event e = mEvents[i];  // handlers may queue more and move the vector
        Deliver(e, true);
        Deliver(e, false);
    }
    if (i < mEvents.size())
        Log::Error(Str("PhysicsWorld2D: dropped ", mEvents.size() - i, " contact events"));
    mEvents.clear();
    mDispatching = false;
}

// Raises no exits for the pairs it forgets. Called from a handler, it also ends the running
// Dispatch loop, because the event list is then empty.
void ContactTracker2D::Clear() {
    mTouching.clear();
    mBegins.clear();
    mEvents.clear();
}

}  // namespace engine
