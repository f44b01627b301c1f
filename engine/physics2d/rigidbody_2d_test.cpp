// Rigid bodies stepped at the app's fixed rate: types, gravity, constraints, moves and transform sync.
#include "engine/physics2d/physics_test_scene.h"

using namespace engine;
using namespace engine::physics_test;

namespace {

TEST(Rigidbody2DTest, OnlyDynamicBodiesFallAndKinematicOnesKeepTheirVelocity) {
    PhysicsScene ps;
    auto* dyn = ps.Ball("Dynamic", {0, 10})->GetComponent<Rigidbody2D>();
    auto* kin = ps.Ball("Kinematic", {5, 10}, 0.5f, BodyType2D::Kinematic)->GetComponent<Rigidbody2D>();
    auto* stat = ps.Ball("Static", {10, 10}, 0.5f, BodyType2D::Static)->GetComponent<Rigidbody2D>();
    kin->SetVelocity({1, 0});
    stat->SetVelocity({1, 0});
    ps.Frames(50);
    // One second of semi-implicit Euler at 50 Hz: 10 * 0.02^2 * (1 + 2 + ... + 50) = 5.1.
    EXPECT_NEAR(dyn->transform().position().y, 10 - 5.1f, 1e-3f);
    EXPECT_NEAR(dyn->velocity().y, -10, 1e-3f);
    EXPECT_NEAR(kin->transform().position().x, 6, 1e-4f);
    EXPECT_FLOAT_EQ(kin->transform().position().y, 10);
    EXPECT_EQ(stat->transform().position(), Vec3(10, 10, 0));
    EXPECT_EQ(stat->velocity(), Vec2(0, 0));
}

TEST(Rigidbody2DTest, SwitchingTypeAtRunTime) {
    PhysicsScene ps;
    auto* rb = ps.Ball("Ball", {0, 10})->GetComponent<Rigidbody2D>();
    ps.Frames(10);
    float y = rb->position().y;
    ASSERT_LT(y, 10);

    rb->SetBodyType(BodyType2D::Kinematic);
    rb->SetVelocity({});
    ps.Frames(10);
    EXPECT_FLOAT_EQ(rb->position().y, y);  // no gravity on a kinematic body

    rb->SetBodyType(BodyType2D::Dynamic);
    ps.Frames(10);
    EXPECT_LT(rb->position().y, y - 0.1f);
    EXPECT_FLOAT_EQ(rb->mass(), 1);  // the explicit mass comes back with the dynamic type

    rb->SetBodyType(BodyType2D::Static);
    EXPECT_EQ(rb->velocity(), Vec2(0, 0));
    y = rb->position().y;
    ps.Frames(10);
    EXPECT_FLOAT_EQ(rb->position().y, y);
}

// Motion in world units is the same whatever the world's scale; only Box2D's metres differ.
TEST(Rigidbody2DTest, GravityInWorldUnitsWhateverTheScale) {
    struct Case {
        float unitsPerMetre, gravity, gravityScale, fallInOneSecond;
    } cases[] = {
        {1, -10, 1, 5.1f},
        {100, -1000, 1, 510},
        {100, -1000, 0.5f, 255},
        {1, -10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "scale " << c.unitsPerMetre << " gravity scale " << c.gravityScale);
        PhysicsScene ps({0, c.gravity}, c.unitsPerMetre);
        GameObject* ball = ps.Ball("Ball", {0, 0}, 0.5f * c.unitsPerMetre);
        ball->GetComponent<Rigidbody2D>()->SetGravityScale(c.gravityScale);
        ps.Frames(50);
        EXPECT_NEAR(-ball->transform().position().y, c.fallInOneSecond, 1e-3f * c.unitsPerMetre);
    }
}

TEST(Rigidbody2DTest, ForcesAndImpulsesFollowTheMass) {
    struct Case {
        float mass;
        ForceMode2D mode;
        float push, expectedSpeed;
    } cases[] = {
        {1, ForceMode2D::Force, 10, 0.2f},  // acts for one 0.02 s step
        {2, ForceMode2D::Force, 10, 0.1f},
        {2, ForceMode2D::Impulse, 10, 5},
    };
    for (float scale : {1.0f, 100.0f})
        for (const Case& c : cases) {
            PhysicsScene ps({0, 0}, scale);
            auto* rb = ps.Ball("Ball", {0, 0}, 0.5f * scale)->GetComponent<Rigidbody2D>();
            rb->SetMass(c.mass);
            rb->AddForce({c.push * scale, 0}, c.mode);
            ps.Frames(1);
            EXPECT_NEAR(rb->velocity().x, c.expectedSpeed * scale, 1e-4f * scale) << "mass " << c.mass;
            ps.Frames(5);  // a force lasts one step only
            EXPECT_NEAR(rb->speed(), c.expectedSpeed * scale, 1e-4f * scale);
        }
}

TEST(Rigidbody2DTest, MassIsOneKilogramUnlessSetOrTakenFromDensity) {
    PhysicsScene ps;
    GameObject* box = ps.Object("Box", {0, 0});
    auto* rb = box->AddComponent<Rigidbody2D>();
    auto* col = box->AddComponent<BoxCollider2D>(Vec2{2, 3});
    EXPECT_FLOAT_EQ(rb->mass(), 1);
    col->SetDensity(2);
    rb->SetFreezeRotation(true);  // Box2D recomputes mass here; ours must survive it
    EXPECT_FLOAT_EQ(rb->mass(), 1);
    rb->SetUseAutoMass(true);
    EXPECT_FLOAT_EQ(rb->mass(), 12);
    auto& errors = ps.CaptureErrors();
    rb->SetMass(-1);
    EXPECT_FLOAT_EQ(rb->mass(), 12);
    EXPECT_EQ(errors.size(), 1u);
    rb->SetMass(3);
    EXPECT_FLOAT_EQ(rb->mass(), 3);
}

TEST(Rigidbody2DTest, FrozenRotationStaysUntilUnfrozen) {
    PhysicsScene ps({0, 0});
    GameObject* box = ps.Object("Box", {0, 0});
    auto* rb = box->AddComponent<Rigidbody2D>();
    box->AddComponent<BoxCollider2D>();
    rb->SetFreezeRotation(true);
    rb->AddForceAtPosition({0, 50}, {0.5f, 0});  // off centre: would spin it
    ps.Frames(20);
    EXPECT_FLOAT_EQ(rb->rotation(), 0);
    EXPECT_FLOAT_EQ(box->transform().eulerZ(), 0);
    EXPECT_NEAR(rb->velocity().y, 1, 1e-4f);  // the push still moves it

    rb->SetFreezeRotation(false);
    rb->AddForceAtPosition({0, 50}, rb->GetRelativePoint({0.5f, 0}));
    ps.Frames(5);
    EXPECT_GT(rb->angularVelocity(), 10);
    EXPECT_NEAR(box->transform().eulerZ(), rb->rotation(), 1e-3f);
}

// The puzzle's blocks: a 104-unit cell world, a block pulled diagonally slides along its row only,
// and a kinematic neighbour stops it.
TEST(Rigidbody2DTest, BlockFrozenOnOneAxisSlidesAlongItsLineOnly) {
    PhysicsScene ps({0, 0}, 100);
    GameObject* block = ps.Object("Block", {0, 82});
    auto* rb = block->AddComponent<Rigidbody2D>(BodyType2D::Kinematic);
    rb->SetConstraints(Rigidbody2D::kFreezePositionY | Rigidbody2D::kFreezeRotation);
    block->AddComponent<BoxCollider2D>(Vec2{104, 104});
    GameObject* wall = ps.Object("Neighbour", {312, 82 + 20});  // a little off the row: it still blocks
    wall->AddComponent<Rigidbody2D>(BodyType2D::Kinematic);
    wall->AddComponent<BoxCollider2D>(Vec2{104, 104});
    ps.Frames(1);

    rb->SetBodyType(BodyType2D::Dynamic);
    auto* joint = block->AddComponent<TargetJoint2D>();
    joint->SetMaxForce(20000);
    joint->SetTarget({1000, 600});
    for (int i = 0; i < 100; ++i) {
        ps.Frames(1);
        ASSERT_EQ(block->transform().position().y, 82) << "step " << i;
    }
    EXPECT_NEAR(block->transform().position().x, 208, 2);  // against the neighbour
    EXPECT_EQ(wall->transform().position(), Vec3(312, 102, 0));
    EXPECT_FLOAT_EQ(block->transform().eulerZ(), 0);

    // Dropped into another row by the game, the block keeps to that row from then on.
    block->transform().SetPosition({0, -22, 0});
    joint->SetTarget({-1000, 600});
    ps.Frames(60);
    EXPECT_EQ(block->transform().position().y, -22);
    EXPECT_LT(block->transform().position().x, -100);
}

TEST(Rigidbody2DTest, MovePositionReachesItsTargetInOneStep) {
    PhysicsScene ps;
    GameObject* finger = ps.Ball("Finger", {0, 0}, 0.2f, BodyType2D::Kinematic);
    finger->transform().SetPosition({0, 0, -3});
    auto* rb = finger->GetComponent<Rigidbody2D>();
    rb->MovePosition({0.33f, -0.47f});
    rb->MoveRotation(30);
    ps.Frames(1);
    EXPECT_EQ(finger->transform().position(), Vec3(0.33f, -0.47f, -3));  // exact, z kept
    EXPECT_NEAR(finger->transform().eulerZ(), 30, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 0.33f / kStep, 1e-3f);  // it travelled, it did not jump
    ps.Frames(3);
    EXPECT_EQ(finger->transform().position(), Vec3(0.33f, -0.47f, -3));
    EXPECT_EQ(rb->velocity(), Vec2(0, 0));

    // Far beyond Box2D's per-step travel cap, still exact.
    rb->MovePosition({500, 0});
    ps.Frames(1);
    EXPECT_EQ(finger->transform().position().xy(), Vec2(500, 0));
}

TEST(Rigidbody2DTest, ATeleportCancelsAMoveNotYetStepped) {
    // A finger that moved in one frame and was put away in the next, with no physics step in
    // between, stays where it was put: it neither travels back to the old target nor sweeps the
    // triggers on the way there.
    PhysicsScene ps({0, 0});
    GameObject* pad = ps.Object("Pad", {5, 0});
    pad->AddComponent<BoxCollider2D>()->SetTrigger(true);
    auto* padLog = pad->AddComponent<ContactLog>();
    GameObject* finger = ps.Ball("Finger", {0, 0}, 0.2f, BodyType2D::Kinematic);
    auto* rb = finger->GetComponent<Rigidbody2D>();
    ps.Frames(1);
    rb->MovePosition({1, 0});
    rb->MoveRotation(40);
    rb->SetPosition({9, 0});
    rb->SetRotation(10);
    ps.Frames(2);
    EXPECT_EQ(finger->transform().position().xy(), Vec2(9, 0));
    EXPECT_NEAR(finger->transform().eulerZ(), 10, 1e-3f);
    EXPECT_EQ(padLog->Take(), Events{});
}

TEST(Rigidbody2DTest, MovePositionPushesDynamicBodiesOnItsWay) {
    PhysicsScene ps({0, 0});
    auto* pusher = ps.Ball("Pusher", {0, 0}, 0.5f, BodyType2D::Kinematic)->GetComponent<Rigidbody2D>();
    GameObject* ball = ps.Ball("Ball", {1.5f, 0});
    for (int i = 1; i <= 20; ++i) {
        pusher->MovePosition({0.1f * i, 0});
        ps.Frames(1);
    }
    EXPECT_GT(ball->transform().position().x, 2.5f);
}

TEST(Rigidbody2DTest, GameMovesOfTheObjectTeleportTheBody) {
    PhysicsScene ps;
    ps.Floor(0);
    GameObject* parent = ps.Object("Tray", {10, 0});
    parent->transform().SetLocalEulerZ(90);
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* ball = parent->AddChild("Ball");
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>(0.25f);  // radius 0.5 at the parent's scale
    ball->transform().SetPosition({0, 5, 7});
    ps.Frames(100);
    // Rests on the floor at world y 0.5 under a turned, scaled parent; its world z stays 7.
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(ball->transform().position().x, 0, 1e-3f);
    EXPECT_NEAR(ball->transform().position().z, 7, 1e-4f);

    ball->transform().SetPosition({-3, 4, 7});  // the game puts it back at the top
    ps.Frames(1);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    EXPECT_NEAR(rb->position().x, -3, 1e-4f);
    EXPECT_NEAR(rb->position().y, 4, 0.01f);
}

TEST(Rigidbody2DTest, PositionsTheGameSetsAreKeptBitForBit) {
    // 1.04 units in a 100-units-per-metre world does not survive a trip through metres exactly;
    // a body that does not move must not nudge its object.
    PhysicsScene ps({0, 0}, 100);
    GameObject* block = ps.Object("Block", {1.04f, 342.7f});
    block->AddComponent<Rigidbody2D>(BodyType2D::Kinematic);
    block->AddComponent<BoxCollider2D>(Vec2{104, 208});
    Vec3 set{-253.75f, -252.64f, 0};  // values that come back from metres one float step off
    block->transform().SetPosition(set);
    ps.Frames(20);
    EXPECT_EQ(block->transform().position(), set);
}

}  // namespace
