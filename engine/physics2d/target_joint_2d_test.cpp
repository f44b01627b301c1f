// The finger drag: a target joint follows its target briskly, holds the touched point, lets go cleanly.
#include <algorithm>

#include "engine/physics2d/physics_test_scene.h"

using namespace engine;
using namespace engine::physics_test;

namespace {

TargetJoint2D* Grab(GameObject* obj, Vec2 touch) {
    auto* rb = obj->GetComponent<Rigidbody2D>();
    auto* joint = obj->AddComponent<TargetJoint2D>();
    joint->SetDampingRatio(1);
    joint->SetFrequency(5);
    joint->SetMaxForce(20000);
    joint->SetAnchor(rb->GetPoint(touch));
    return joint;
}

TEST(TargetJoint2DTest, FollowsAMovingTargetAndSettlesOnIt) {
    for (float s : {1.0f, 100.0f}) {
        SCOPED_TRACE(testing::Message() << "units per metre " << s);
        PhysicsScene ps({0, -10 * s}, s);
        GameObject* ball = ps.Ball("Ball", {0, 0}, 0.5f * s);
        TargetJoint2D* joint = Grab(ball, {0, 0});
        EXPECT_EQ(joint->target(), Vec2(0, 0));  // starts where it was touched: no jump
        // The finger slides 5 units to the right in half a second.
        float maxLag = 0;
        for (int i = 1; i <= 25; ++i) {
            joint->SetTarget({0.2f * s * i, 0});
            ps.Frames(1);
            maxLag = std::max(maxLag, Vec2::Distance(ball->transform().position().xy(), joint->target()));
        }
        EXPECT_LT(maxLag, 2.5f * s);
        float overshoot = 0;
        for (int i = 0; i < 30; ++i) {
            ps.Frames(1);
            overshoot = std::max(overshoot, ball->transform().position().x - 5 * s);
        }
        EXPECT_LT(overshoot, 0.05f * s);  // critically damped
        // Held against gravity it sags by m g / k = 10 / (2 pi 5)^2, about a centimetre.
        EXPECT_NEAR(ball->transform().position().x, 5 * s, 0.02f * s);
        EXPECT_NEAR(ball->transform().position().y, -0.01f * s, 0.01f * s);
    }
}

TEST(TargetJoint2DTest, HoldsTheBodyWhereItWasTouched) {
    PhysicsScene ps;
    GameObject* cube = ps.Object("Cube", {0, 0});
    auto* rb = cube->AddComponent<Rigidbody2D>();
    rb->SetAngularDamping(5);  // let the swing die down
    cube->AddComponent<BoxCollider2D>();
    Vec2 touch{0.4f, 0.4f};
    TargetJoint2D* joint = Grab(cube, touch);
    ps.Frames(150);
    // It hangs from the touched corner: that point stays under the finger, the centre below it.
    EXPECT_LT(Vec2::Distance(rb->GetRelativePoint(joint->anchor()), touch), 0.03f);
    EXPECT_NEAR(cube->transform().position().x, touch.x, 0.05f);
    EXPECT_NEAR(cube->transform().position().y, touch.y - std::sqrt(0.32f), 0.05f);
}

TEST(TargetJoint2DTest, AFastDragPushesOtherBallsInsteadOfPassingThem) {
    PhysicsScene ps({0, 0});
    GameObject* held = ps.Ball("Held", {0, 0});
    GameObject* other = ps.Ball("Other", {3, 0});
    auto* otherBody = other->GetComponent<Rigidbody2D>();
    otherBody->SetMass(1000);
    otherBody->SetLinearDamping(5);
    TargetJoint2D* joint = Grab(held, {0, 0});
    joint->SetTarget({9, 0});  // the finger jumps far past the other ball in one frame
    for (int i = 0; i < 60; ++i) {
        ps.Frames(1);
        ASSERT_LT(held->transform().position().x, other->transform().position().x - 0.9f) << "frame " << i;
    }
}

TEST(TargetJoint2DTest, RemovingTheJointOrTheBodyLetsGo) {
    PhysicsScene ps;
    GameObject* a = ps.Ball("A", {0, 0});
    GameObject* b = ps.Ball("B", {5, 0});
    TargetJoint2D* ja = Grab(a, {0, 0});
    TargetJoint2D* jb = Grab(b, {5, 0});
    ps.Frames(20);
    EXPECT_NEAR(a->transform().position().y, 0, 0.05f);
    Destroy(ja);
    b->RemoveComponent(b->GetComponent<Rigidbody2D>());
    ps.Frames(1);
    EXPECT_FALSE(jb->isPulling());
    jb->SetTarget({0, 10});  // harmless on a joint without a body
    ps.Frames(20);
    EXPECT_LT(a->transform().position().y, -0.5f);  // falls freely now
    // A body destroyed with its joint still on it.
    GameObject* c = ps.Ball("C", {-5, 0});
    Grab(c, {-5, 0});
    ps.Frames(2);
    Destroy(c);
    ps.Frames(2);
    EXPECT_EQ(ps.world->rigidbodyCount(), 1);
}

TEST(TargetJoint2DTest, AJointOnAKinematicBodyPullsOnceTheBodyIsDynamic) {
    PhysicsScene ps({0, 0});
    GameObject* stone = ps.Ball("Stone", {0, 0}, 0.5f, BodyType2D::Kinematic);
    TargetJoint2D* joint = Grab(stone, {0.2f, 0});
    stone->GetComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Dynamic);
    joint->SetTarget({3.2f, 0});
    ps.Frames(40);
    EXPECT_NEAR(stone->transform().position().x, 3, 0.02f);
}

TEST(TargetJoint2DTest, NeedsABodyOnItsObject) {
    PhysicsScene ps;
    auto& errors = ps.CaptureErrors();
    GameObject* loose = ps.Object("Loose", {0, 0});
    loose->AddComponent<CircleCollider2D>();
    auto* joint = loose->AddComponent<TargetJoint2D>();
    EXPECT_FALSE(joint->isPulling());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/Game/Loose"), std::string::npos);
    ps.Frames(2);
}

}  // namespace
