// Contact events: triggers and collisions, impact speed, kinematic fingers, handlers that change the world.
#include "engine/physics2d/physics_test_scene.h"

using namespace engine;
using namespace engine::physics_test;

namespace {

// The expected speed is sqrt(2 * gravity * drop): 2 * 10 * 1.25 = 25 gives 5, 2 * 10 * 45 = 900
// gives 30, and at 100 units per metre 2 * 1000 * 125 = 250000 gives 500. The last case shows that
// velocities come back in world units, not metres.
TEST(Contacts2DTest, DroppedBallReportsItsImpactSpeedToBothSides) {
    struct Case {
        float unitsPerMetre, gravity, drop, impactSpeed;
    } cases[] = {
        {1, -10, 1.25f, 5},
        {1, -10, 5, 10},
        {1, -10, 45, 30},  // the steel ball's full-volume clink
        {100, -1000, 125, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "drop " << c.drop << " scale " << c.unitsPerMetre);
        float s = c.unitsPerMetre;
        PhysicsScene ps({0, c.gravity}, s);
        // The floor is s high and centred at -0.5 * s, so its top lies at y = 0. The ball's radius
        // is 0.5 * s, so its lowest point starts exactly the drop height above that. At scale 100
        // the ball's centre starts at 50 + 125 = 175.
        GameObject* floor = ps.Object("Floor", {0, -0.5f * s});
        floor->AddComponent<BoxCollider2D>(Vec2{40 * s, s});
        GameObject* ball = ps.Ball("Ball", {0, 0.5f * s + c.drop}, 0.5f * s);
        auto* ballLog = ball->AddComponent<ContactLog>();
        auto* floorLog = floor->AddComponent<ContactLog>();
        ps.Frames(200);
        // A single enter in 200 frames also shows that a ball lying on the floor raises nothing
        // further.
        EXPECT_EQ(ballLog->Take(), Events{"CollisionEnter:Floor"});
        EXPECT_EQ(floorLog->Take(), Events{"CollisionEnter:Ball"});
        // The floor sees the ball come down at it; the ball sees the floor come up.
        EXPECT_NEAR(ballLog->last.relativeVelocity.y, c.impactSpeed, 0.05f * c.impactSpeed);
        // The 5 percent margin allows for the fall being integrated in discrete steps, so the
        // speed at the step of impact is not exactly the formula's.
        EXPECT_NEAR(floorLog->last.relativeVelocity.y, -c.impactSpeed, 0.05f * c.impactSpeed);
        EXPECT_NEAR(ballLog->last.relativeVelocity.x, 0, 1e-3f * s);
        EXPECT_EQ(ballLog->last.rigidbody, nullptr);  // the floor has no body
        EXPECT_EQ(floorLog->last.rigidbody, ball->GetComponent<Rigidbody2D>());
        EXPECT_EQ(floorLog->last.ownCollider, floor->GetComponent<Collider2D>());
        EXPECT_NEAR(ballLog->last.normal.y, 1, 1e-3f);  // pushes the ball up
        EXPECT_NEAR(ballLog->last.point.y, 0, 0.02f * s);
    }
}

// The zone spans y = 2.5 to 3.5, between the ball's start at 6 and the floor, so the ball has to
// pass right through it. The ball's own log also checks the order: it has left the zone before it
// lands.
TEST(Contacts2DTest, FallingThroughATriggerEntersAndLeavesOnce) {
    PhysicsScene ps;
    ps.Floor(0);
    GameObject* zone = ps.Object("Zone", {0, 3});
    zone->AddComponent<BoxCollider2D>(Vec2{4, 1})->SetTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* ball = ps.Ball("Ball", {0, 6});
    auto* ballLog = ball->AddComponent<ContactLog>();
    ps.Frames(150);
    EXPECT_EQ(ballLog->Take(), (Events{"TriggerEnter:Zone", "TriggerExit:Zone", "CollisionEnter:Floor"}));
    EXPECT_EQ(zoneLog->Take(), (Events{"TriggerEnter:Ball", "TriggerExit:Ball"}));
}

// The toys' hand marker: a kinematic body that the game moves to the finger, over cells whose
// triggers are static colliders or kinematic bodies of their own.
TEST(Contacts2DTest, KinematicFingerSetsOffStaticAndKinematicTriggers) {
    // Covers both ways of moving the hand against both kinds of cell. None of these pairs involves
    // a dynamic body, so the tracker's own overlap pass has to find them.
    for (bool byMovePosition : {false, true})
        for (bool kinematicCells : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "MovePosition " << byMovePosition << " kinematic cells " << kinematicCells);
            PhysicsScene ps({0, 0});
            ContactLog* cellLog[2];
            for (int i = 0; i < 2; ++i) {
                GameObject* cell = ps.Object("Cell" + std::to_string(i), {2.0f * i, 0});
                if (kinematicCells) cell->AddComponent<Rigidbody2D>(BodyType2D::Kinematic);
                cell->AddComponent<BoxCollider2D>()->SetTrigger(true);
                cellLog[i] = cell->AddComponent<ContactLog>();
            }
            // The hand starts far from the cells, so the first frame raises nothing and the first
            // move supplies the first enter.
            GameObject* hand = ps.Ball("Hand", {999, 999}, 0.1f, BodyType2D::Kinematic);
            auto* handLog = hand->AddComponent<ContactLog>();
            auto moveHand = [&](Vec2 p) {
                if (byMovePosition)
                    hand->GetComponent<Rigidbody2D>()->MovePosition(p);
                else
                    hand->transform().SetPosition({p.x, p.y, 0});
                ps.Frames(1);
            };
            ps.Frames(1);
            moveHand({0, 0.2f});
            ps.Frames(5);  // resting on the cell: no repeats
            EXPECT_EQ(cellLog[0]->Take(), Events{"TriggerEnter:Hand"});
            // The hand's log has not been read yet, so it still holds the enter from the first
            // move. The move between the cells then yields an exit and an enter in one frame, with
            // the exit first because Update queues exits ahead of enters.
            moveHand({2, 0});
            EXPECT_EQ(handLog->Take(),
                      (Events{"TriggerEnter:Cell0", "TriggerExit:Cell0", "TriggerEnter:Cell1"}));
            // Back out of reach, the second cell reports its enter and its exit together, as its
            // log is read here for the first time.
            moveHand({999, 999});
            EXPECT_EQ(cellLog[0]->Take(), Events{"TriggerExit:Hand"});
            EXPECT_EQ(cellLog[1]->Take(), (Events{"TriggerEnter:Hand", "TriggerExit:Hand"}));
        }
}

TEST(Contacts2DTest, AFastKinematicMoveEntersEveryTriggerItCrossesInOneStep) {
    // Three small cells in a row and a small finger left of them; in one step something moves
    // four units, across all three.
    enum class Move { FingerSwept, FingerTeleported, RowSwept };
    struct Case {
        const char* what;
        Move move;
        bool kinematicCells;
        Events fingerHears;
    } cases[] = {
        {"finger swept over static cells",
         Move::FingerSwept,
         false,
         {"TriggerEnter:Cell0", "TriggerEnter:Cell1", "TriggerEnter:Cell2"}},
        {"finger swept over kinematic cells",
         Move::FingerSwept,
         true,
         {"TriggerEnter:Cell0", "TriggerEnter:Cell1", "TriggerEnter:Cell2"}},
        {"finger teleported past them", Move::FingerTeleported, false, {}},
        {"the row swept under a resting finger",
         Move::RowSwept,
         true,
         {"TriggerEnter:Cell0", "TriggerEnter:Cell1", "TriggerEnter:Cell2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsScene ps({0, 0});
        GameObject* row = ps.Object("Row", {0, 0});
        if (c.kinematicCells) row->AddComponent<Rigidbody2D>(BodyType2D::Kinematic);
        for (int i = 0; i < 3; ++i) {
            // The cells are centred at x = 1, 2 and 3 and are 0.3 wide, so the first covers 0.85
            // to 1.15. A finger of radius 0.1 overlaps none of them at 0 or at 4, which means a
            // check of the end position alone would find nothing.
            GameObject* cell = ps.Object("Cell" + std::to_string(i), {1.0f + i, 0}, row);
            cell->AddComponent<BoxCollider2D>(Vec2{0.3f, 0.3f})->SetTrigger(true);
        }
        GameObject* finger = ps.Ball("Finger", {0, 0}, 0.1f, BodyType2D::Kinematic);
        auto* log = finger->AddComponent<ContactLog>();
        ps.Frames(2);
        // MovePosition carries the body through the step, so its path is swept. Setting the
        // transform places it at 4 before the step begins; the step then has no motion to sweep,
        // and the cells in between hear nothing.
        if (c.move == Move::FingerSwept) finger->GetComponent<Rigidbody2D>()->MovePosition({4, 0});
        if (c.move == Move::FingerTeleported) finger->transform().SetPosition({4, 0, 0});
        // The finger rests at x = 3 while the row jumps back to -4, which puts the cells at -3, -2
        // and -1. Taking the log discards the contact with Cell2, where the finger had been put
        // down. Moving the row to 4 then carries the cells to 5, 6 and 7, all of them past the
        // finger.
        if (c.move == Move::RowSwept) {
            finger->transform().SetPosition({3, 0, 0});  // the row then passes under it
            ps.Frames(1);
            row->transform().SetPosition({-4, 0, 0});
            ps.Frames(1);
            log->Take();
            row->GetComponent<Rigidbody2D>()->MovePosition({4, 0});
        }
        ps.Frames(1);
        // Enters raised in one step come in the order of the pair keys, not of the crossing. In
        // the row case Cell2 starts nearest the finger and meets it first, yet Cell0 is still
        // listed first.
        EXPECT_EQ(log->Take(), c.fingerHears);
        // Crossed and left behind in that step: each one is left at the next.
        ps.Frames(1);
        Events exits;
        // Turns TriggerEnter:Cell0 into TriggerExit:Cell0 by keeping what follows the colon. For
        // the teleported finger the list is empty, so no exits are expected either.
        for (const std::string& e : c.fingerHears)
            exits.push_back("TriggerExit:" + e.substr(e.find(':') + 1));
        EXPECT_EQ(log->Take(), exits);
    }
}

// Both colliders are solid and neither body is dynamic, so the pair counts only if the hand asks
// for full kinematic contacts. Without the flag the overlap is found and then skipped.
TEST(Contacts2DTest, KinematicBodyReportsSolidContactsOnlyWithFullKinematicContacts) {
    for (bool full : {false, true}) {
        PhysicsScene ps({0, 0});
        GameObject* button = ps.Object("Button", {0, 0});
        button->AddComponent<BoxCollider2D>();
        auto* buttonLog = button->AddComponent<ContactLog>();
        GameObject* hand = ps.Ball("Hand", {999, 999}, 0.1f, BodyType2D::Kinematic);
        hand->GetComponent<Rigidbody2D>()->SetUseFullKinematicContacts(full);
        ps.Frames(1);
        hand->transform().SetPosition({0.2f, 0, 0});
        ps.Frames(3);
        hand->transform().SetPosition({999, 999, 0});
        ps.Frames(1);
        Events expected = full ? Events{"CollisionEnter:Hand", "CollisionExit:Hand"} : Events{};
        EXPECT_EQ(buttonLog->Take(), expected);
        // Even when the contact is reported, it doesn't push a kinematic body, so the hand stays
        // exactly where it was put.
        EXPECT_EQ(hand->transform().position().xy(), Vec2(999, 999));
    }
}

// Changing the type makes Box2D drop the body's contacts, and the finger's pair also changes
// source: as a kinematic body it comes from the overlap pass, as a dynamic one from Box2D's
// contact list. The key is the same either way, so Update sees no difference between steps.
TEST(Contacts2DTest, SwitchingBodyTypeWhileTouchingRaisesNoEvents) {
    PhysicsScene ps;
    // A ball resting on a platform that is kinematic, then dynamic for a while, then kinematic.
    GameObject* platform = ps.Object("Platform", {0, -0.5f});
    auto* platformBody = platform->AddComponent<Rigidbody2D>(BodyType2D::Kinematic);
    platform->AddComponent<BoxCollider2D>(Vec2{4, 1});
    // Without gravity of its own, the platform does not fall away from under the ball while it is
    // dynamic. The finger gets the same setting so that it stays on its cell.
    platformBody->SetGravityScale(0);
    GameObject* ball = ps.Ball("Ball", {0, 0.6f});
    auto* ballLog = ball->AddComponent<ContactLog>();
    // And a finger marker resting on a static trigger, switched the same way.
    GameObject* cell = ps.Object("Cell", {5, 0});
    cell->AddComponent<CircleCollider2D>()->SetTrigger(true);
    GameObject* finger = ps.Ball("Finger", {5, 0}, 0.1f, BodyType2D::Kinematic);
    finger->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* fingerLog = finger->AddComponent<ContactLog>();
    ps.Frames(30);
    EXPECT_EQ(ballLog->Take(), Events{"CollisionEnter:Platform"});
    EXPECT_EQ(fingerLog->Take(), Events{"TriggerEnter:Cell"});
    // The list begins with Dynamic because both bodies are kinematic at this point, so every entry
    // is a real change. Three frames after each one leave time for a false exit or enter to show
    // up.
    for (BodyType2D type :
         {BodyType2D::Dynamic, BodyType2D::Kinematic, BodyType2D::Dynamic, BodyType2D::Kinematic}) {
        platformBody->SetBodyType(type);
        finger->GetComponent<Rigidbody2D>()->SetBodyType(type);
        ps.Frames(3);
    }
    EXPECT_EQ(ballLog->Take(), Events{});
    EXPECT_EQ(fingerLog->Take(), Events{});
}

// Balance's ground zone: whatever enters is destroyed, and a new stone comes in its place.
class LandZone : public Component, public ContactListener2D {
  public:
    void OnTriggerEnter2D(Collider2D* other) override {
        ++entered;
        // The stone stays alive until the handler has returned, and its destruction later delivers
        // the exit counted below. The cap on spawned ends the chain after three replacements.
        Destroy(other->gameObject());
        if (spawned < 3) {
            ++spawned;
            GameObject* stone = gameObject()->parent()->AddChild("Stone");
            // At y = 4 with radius 0.5 the new stone reaches down to 3.5, well above the zone's
            // top at 0.5. It has to fall before it can enter, so a replacement can't set off the
            // handler at the moment it is made.
            stone->transform().SetPosition({0, 4, 0});
            stone->AddComponent<Rigidbody2D>();
            stone->AddComponent<CircleCollider2D>(0.5f);
        }
    }
    void OnTriggerExit2D(Collider2D*) override { ++exited; }
    int entered = 0, exited = 0, spawned = 0;
};

// The pool's red ball: on entering a pocket it drops its collider and body at once.
class PocketedBall : public Component, public ContactListener2D {
  public:
    void OnTriggerEnter2D(Collider2D*) override {
        // The body is fetched before anything is removed, because GetComponent no longer finds it
        // afterwards.
        auto* body = GetComponent<Rigidbody2D>();
        gameObject()->RemoveComponent(GetComponent<Collider2D>());
        gameObject()->RemoveComponent(body);
        body->SetBodyType(BodyType2D::Kinematic);  // still usable until the frame ends
        body->SetVelocity({});
    }
};

// Two scenes share one world. The land zone reaches from x = -5 to 5, so the red ball, falling at
// x = 8, meets only the hole. The 300 frames have to cover four falls one after another, as each
// stone appears only when the one before it has entered.
TEST(Contacts2DTest, HandlersMayDestroyAndCreateBodies) {
    PhysicsScene ps;
    GameObject* land = ps.Object("Land", {0, 0});
    land->AddComponent<BoxCollider2D>(Vec2{10, 1})->SetTrigger(true);
    auto* zone = land->AddComponent<LandZone>();
    ps.Ball("Stone", {0, 4});
    GameObject* pocket = ps.Object("Hole", {8, 0});
    pocket->AddComponent<CircleCollider2D>(0.5f)->SetTrigger(true);
    GameObject* red = ps.Ball("Red", {8, 3});
    red->AddComponent<PocketedBall>();
    ps.Frames(300);
    EXPECT_EQ(zone->entered, 4);  // the first stone and its three successors
    EXPECT_EQ(zone->exited, 4);   // each heard leaving as it was destroyed
    EXPECT_EQ(land->parent()->transform().Find("Stone"), nullptr);
    EXPECT_EQ(red->GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_EQ(red->GetComponent<Collider2D>(), nullptr);
    // No body is left because the stones were destroyed and the red ball removed its own. A dead
    // component that stayed registered would show up in these counts.
    EXPECT_EQ(ps.world->rigidbodyCount(), 0);
    EXPECT_EQ(ps.world->colliderCount(), 2);  // the two zones
    // The point lies 0.2 from the hole's centre, inside its radius of 0.5, so the query also
    // confirms that the red ball's collider no longer covers the spot.
    EXPECT_EQ(ps.world->OverlapPoint({8, 0.2f})->gameObject(), pocket);
}

// A switch whose handler takes the floor away (the ball lying on it hears so in the same pass)
// and grabs what touched it with a new joint.
class FloorSwitch : public Component, public ContactListener2D {
  public:
    Collider2D* floor = nullptr;
    void OnTriggerEnter2D(Collider2D* other) override {
        // Disabling the floor ends its contact with the resting ball, and that exit joins the
        // queue while Dispatch is still working through it.
        floor->SetEnabled(false);
        other->gameObject()->AddComponent<TargetJoint2D>()->SetTarget({3, 5});
    }
};

TEST(Contacts2DTest, ChangesMadeByAHandlerAreHeardInTheSamePass) {
    PhysicsScene ps;
    GameObject* floor = ps.Floor(0);
    GameObject* resting = ps.Ball("Resting", {-3, 0.5f});
    auto* restingLog = resting->AddComponent<ContactLog>();
    GameObject* sw = ps.Object("Switch", {3, 1});
    sw->AddComponent<BoxCollider2D>()->SetTrigger(true);
    sw->AddComponent<FloorSwitch>()->floor = floor->GetComponent<Collider2D>();
    ps.Frames(5);
    EXPECT_EQ(restingLog->Take(), Events{"CollisionEnter:Floor"});
    // The ball is created already inside the switch, so the very next frame raises the enter and
    // runs the handler.
    GameObject* ball = ps.Ball("Ball", {3, 1.2f});
    // One frame is the point of the test: if events raised by handlers waited for the next step,
    // the exit would not be in the log yet.
    ps.Frames(1);
    EXPECT_EQ(restingLog->Take(), Events{"CollisionExit:Floor"});
    ps.Frames(50);
    // The joint added inside the handler has to work as well: it pulls the ball up to its target
    // at y = 5 while the other ball drops through where the floor was.
    EXPECT_NEAR(ball->transform().position().y, 5, 0.05f);
    EXPECT_LT(resting->transform().position().y, -2);  // the floor is gone
}

// The pig sits 1 unit from the centre of a circle of radius 2, well inside it and without moving.
// Every event here therefore comes from switching it off, switching it on or destroying it.
TEST(Contacts2DTest, DisabledOrDestroyedPartnersEndTheirContacts) {
    PhysicsScene ps({0, 0});
    GameObject* skill = ps.Object("Skill", {0, 0});
    skill->AddComponent<CircleCollider2D>(2.0f)->SetTrigger(true);
    auto* skillLog = skill->AddComponent<ContactLog>();
    GameObject* pig = ps.Ball("Pig", {1, 0}, 0.3f, BodyType2D::Kinematic);
    pig->GetComponent<Collider2D>()->SetTrigger(true);
    ps.Frames(1);
    EXPECT_EQ(skillLog->Take(), Events{"TriggerEnter:Pig"});
    pig->SetActive(false);
    ps.Frames(1);
    EXPECT_EQ(skillLog->Take(), Events{"TriggerExit:Pig"});
    pig->SetActive(true);
    ps.Frames(1);
    EXPECT_EQ(skillLog->Take(), Events{"TriggerEnter:Pig"});
    Destroy(pig);
    ps.Frames(1);  // heard at the end of the frame, while the pig can still be named
    EXPECT_EQ(skillLog->Take(), Events{"TriggerExit:Pig"});
    // The extra frame checks that the exit is not raised twice. The pair was forgotten when the
    // pig was destroyed, so the next comparison has nothing left to end.
    ps.Frames(1);
    EXPECT_EQ(skillLog->Take(), Events{});
}

// The collider sits on the child and the body on the parent, so one landing has two receivers: the
// collider's object and the body's object. Each hears it once, and ownRigidbody names the parent's
// body although the collider belongs to the child.
TEST(Contacts2DTest, TheBodysObjectHearsItsChildColliders) {
    PhysicsScene ps;
    ps.Floor(0);
    GameObject* cube = ps.Object("Cube", {0, 2});
    cube->AddComponent<Rigidbody2D>();
    auto* cubeLog = cube->AddComponent<ContactLog>();
    GameObject* part = ps.Object("Part", {0, 2}, cube);
    part->AddComponent<BoxCollider2D>();
    auto* partLog = part->AddComponent<ContactLog>();
    ps.Frames(100);
    EXPECT_EQ(cubeLog->Take(), Events{"CollisionEnter:Floor"});
    EXPECT_EQ(partLog->Take(), Events{"CollisionEnter:Floor"});
    EXPECT_EQ(cubeLog->last.ownRigidbody, cube->GetComponent<Rigidbody2D>());
}

}  // namespace
