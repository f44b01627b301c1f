// Joints between bodies: strings and rods hold their length, hinges pin a point, and every joint
// follows its bodies through removal, re-creation and a rebuilt world.
#include "engine/physics2d/distance_joint_2d.h"
#include "engine/physics2d/hinge_joint_2d.h"
#include "engine/physics2d/physics_test_scene.h"

using namespace engine;
using namespace engine::physics_test;

namespace {

// A ball hung from the world point (0, 5) by a joint at its top.
DistanceJoint2D* Hang(GameObject* ball, bool string) {
    auto* joint = ball->AddComponent<DistanceJoint2D>();
    joint->SetAnchor({0, 0.5f});
    joint->SetConnectedAnchor({0, 5});
    joint->SetMaxDistanceOnly(string);
    return joint;
}

float TopToPivot(GameObject* ball) {
    return Vec2::Distance(ball->transform().position().xy() + Vec2{0, 0.5f}, {0, 5});
}

TEST(Joints2DTest, AStringHoldsItsLengthButGoesSlackAndARodHoldsBothWays) {
    struct Case {
        bool string;
        float scale;
    } cases[] = {{true, 1}, {false, 1}, {true, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.string ? "string" : "rod") << ", units per metre " << c.scale);
        PhysicsScene ps({0, -10}, c.scale);
        GameObject* ball = ps.Ball("Ball", {1.5f, 2.5f});  // its top 2.5 from the pivot, off to one side
        auto* body = ball->GetComponent<Rigidbody2D>();
        body->SetFreezeRotation(true);
        body->SetLinearDamping(1);
        DistanceJoint2D* joint = Hang(ball, c.string);
        ASSERT_TRUE(joint->isJoined());
        EXPECT_NEAR(joint->distance(), 2.5f, 1e-3f);  // taken from where it joined
        ps.Frames(300);
        // It swung down and came to rest under the pivot, the length unchanged.
        EXPECT_NEAR(ball->transform().position().x, 0, 0.05f);
        EXPECT_NEAR(TopToPivot(ball), 2.5f, 0.02f);
        // Thrown up past the pivot: a string lets it fly, a rod carries it round the circle.
        body->SetLinearDamping(0);
        body->SetVelocity({0, 8});
        float nearest = 10, farthest = 0;
        for (int i = 0; i < 25; ++i) {
            ps.Frames(1);
            nearest = std::min(nearest, TopToPivot(ball));
            farthest = std::max(farthest, TopToPivot(ball));
        }
        EXPECT_LT(farthest, 2.55f);
        if (c.string)
            EXPECT_LT(nearest, 1.5f);
        else
            EXPECT_GT(nearest, 2.45f);
    }
}

TEST(Joints2DTest, ARodBetweenTwoBodiesCarriesTheOtherAlong) {
    PhysicsScene ps({0, 0});
    GameObject* a = ps.Ball("A", {0, 0});
    GameObject* b = ps.Ball("B", {3, 0});
    auto* rod = a->AddComponent<DistanceJoint2D>();
    rod->SetConnectedBody(b->GetComponent<Rigidbody2D>());
    ASSERT_TRUE(rod->isJoined());
    EXPECT_EQ(rod->connectedAnchor(), Vec2(0, 0));  // the other end's own frame: its centre
    a->GetComponent<Rigidbody2D>()->SetVelocity({-4, 0});
    ps.Frames(25);
    // B is pulled after A: the two share A's momentum.
    EXPECT_NEAR(b->GetComponent<Rigidbody2D>()->velocity().x, -2, 0.05f);
    EXPECT_NEAR(b->transform().position().x, 2, 0.05f);
    EXPECT_NEAR(Vec2::Distance(a->transform().position().xy(), b->transform().position().xy()), 3, 0.02f);
    // Joined bodies pass through each other unless told otherwise.
    EXPECT_FALSE(rod->enableCollision());
}

TEST(Joints2DTest, AHingeKeepsItsPointWhileTheBodyTurnsWithinItsLimits) {
    PhysicsScene ps({0, -10});
    GameObject* bar = ps.Object("Bar", {2, 1});
    auto* body = bar->AddComponent<Rigidbody2D>();
    bar->AddComponent<BoxCollider2D>(Vec2{3, 0.4f});
    auto* hinge = bar->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({0, 0});  // pinned at its middle: it only turns
    body->SetAngularVelocity(720);
    ps.Frames(50);
    EXPECT_NEAR(bar->transform().position().x, 2, 0.01f);
    EXPECT_NEAR(bar->transform().position().y, 1, 0.01f);
    EXPECT_GT(std::abs(body->angularVelocity()), 600);  // free to spin, gravity cannot swing it
    // Pinned at its left end instead, with limits, it swings down and stops at -30 degrees.
    body->SetAngularVelocity(0);
    body->SetRotation(0);
    hinge->SetAnchor({-1.5f, 0});
    hinge->SetLimits(-30, 30);
    ps.Frames(100);
    EXPECT_NEAR(hinge->jointAngle(), -30, 1);
    EXPECT_NEAR(body->rotation(), -30, 1);
    EXPECT_LT(Vec2::Distance(body->GetRelativePoint({-1.5f, 0}), {0.5f, 1}), 0.02f);
}

TEST(Joints2DTest, AJointFollowsItsBodiesThroughRemovalRecreationAndARebuiltWorld) {
    PhysicsScene ps({0, -10});
    GameObject* ball = ps.Ball("Ball", {0, 2});
    DistanceJoint2D* joint = Hang(ball, true);
    ps.Frames(20);
    ASSERT_NEAR(TopToPivot(ball), 2.5f, 0.02f);

    // A new scale rebuilds the world: the ball still hangs by the same string.
    ps.world->SetUnitsPerMetre(2);
    EXPECT_TRUE(joint->isJoined());
    ps.Frames(20);
    EXPECT_NEAR(TopToPivot(ball), 2.5f, 0.02f);

    // Switched off it lets go; on again it catches the ball where the string reaches.
    joint->SetEnabled(false);
    EXPECT_FALSE(joint->isJoined());
    ps.Frames(10);
    EXPECT_GT(TopToPivot(ball), 2.6f);
    ball->GetComponent<Rigidbody2D>()->SetPosition({0, 2});
    ball->GetComponent<Rigidbody2D>()->SetVelocity({});
    joint->SetEnabled(true);
    EXPECT_TRUE(joint->isJoined());
    ps.Frames(20);
    EXPECT_NEAR(TopToPivot(ball), 2.5f, 0.02f);

    // A joint to a body that does not exist yet joins when it does.
    GameObject* anchor = ps.Object("Anchor", {4, 5});
    anchor->SetActive(false);
    auto* anchorBody = anchor->AddComponent<Rigidbody2D>(BodyType2D::Static);
    GameObject* weight = ps.Ball("Weight", {4, 3});
    auto* rope = weight->AddComponent<DistanceJoint2D>();
    rope->SetConnectedBody(anchorBody);
    EXPECT_FALSE(rope->isJoined());
    anchor->SetActive(true);
    EXPECT_TRUE(rope->isJoined());
    ps.Frames(30);
    EXPECT_NEAR(weight->transform().position().y, 3, 0.02f);

    // Its connected body destroyed, the joint is cut for good and the weight falls.
    Destroy(anchor);
    ps.Frames(1);
    EXPECT_TRUE(rope->isBroken());
    EXPECT_EQ(rope->connectedBody(), nullptr);
    ps.Frames(20);
    EXPECT_LT(weight->transform().position().y, 2.5f);
    // Destroying a jointed body, and the joint's own object, leaves a clean world.
    Destroy(ball);
    Destroy(weight);
    ps.Frames(2);
    EXPECT_EQ(ps.world->rigidbodyCount(), 0);
}

TEST(Joints2DTest, AJointWithoutABodyOrJoinedToItselfSaysSoOnce) {
    PhysicsScene ps;
    auto& errors = ps.CaptureErrors();
    GameObject* loose = ps.Object("Loose", {0, 0});
    auto* joint = loose->AddComponent<HingeJoint2D>();
    joint->SetAnchor({1, 0});
    EXPECT_FALSE(joint->isJoined());
    GameObject* ball = ps.Ball("Ball", {0, 0});
    auto* self = ball->AddComponent<DistanceJoint2D>();
    self->SetConnectedBody(ball->GetComponent<Rigidbody2D>());
    EXPECT_FALSE(self->isJoined());
    ps.Frames(2);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("/Game/Loose: no Rigidbody2D"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("/Game/Ball: connected to its own body"), std::string::npos) << errors[1];
    joint->SetLimits(10, -10);  // not a range
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_FALSE(joint->useLimits());
}

}  // namespace
