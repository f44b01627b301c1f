// The world's life: one per game module, joined by what is built below it, gone with its tree.
#include "engine/physics2d/physics_test_scene.h"

using namespace engine;
using namespace engine::physics_test;

namespace {

// A toy module as the shell loads it: a tree built off-scene, then placed under the container.
std::unique_ptr<GameObject> BuildToy(bool withFloor) {
    auto root = std::make_unique<GameObject>("Game(Clone)");
    root->AddComponent<PhysicsWorld2D>(Vec2{0, -10});
    if (withFloor) {
        GameObject* floor = root->AddChild("Floor");
        floor->transform().SetLocalPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider2D>(Vec2{20, 1});
    }
    GameObject* ball = root->AddChild("Ball");
    ball->transform().SetLocalPosition({0, 2, 0});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>();
    ball->AddComponent<physics_test::ContactLog>();
    ball->AddComponent<TargetJoint2D>()->SetTarget({0, 3});
    return root;
}

TEST(PhysicsWorld2DTest, EachModuleHasItsOwnWorldGoneWithItsTree) {
    Scene scene;
    scene.MakeCurrent();
    GameObject* container = scene.CreateObject("GameContainer");
    GameObject* withFloor = container->Adopt(BuildToy(true));
    GameObject* without = container->Adopt(BuildToy(false));
    for (GameObject* m : {withFloor, without})
        m->FindChild("Ball")->GetComponent<TargetJoint2D>()->SetEnabled(false);
    for (int i = 0; i < 100; ++i) scene.Tick(kStep);
    // Same place, separate worlds: only the module with a floor holds its ball up.
    EXPECT_NEAR(withFloor->FindChild("Ball")->transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(without->FindChild("Ball")->transform().position().y, -10);
    EXPECT_EQ(withFloor->GetComponent<PhysicsWorld2D>()->stepCount(), 100);

    Destroy(withFloor);
    Destroy(without);
    scene.Tick(kStep);
    EXPECT_EQ(container->childCount(), 0);
    // The next module works as the first did, with the old worlds' step hooks gone.
    GameObject* next = container->Adopt(BuildToy(true));
    for (int i = 0; i < 50; ++i) scene.Tick(kStep);
    EXPECT_EQ(next->GetComponent<PhysicsWorld2D>()->stepCount(), 50);
    EXPECT_NEAR(next->FindChild("Ball")->transform().position().y, 3, 0.05f);  // held by its joint
    Destroy(next);
    scene.Tick(kStep);
}

TEST(PhysicsWorld2DTest, BodiesBuiltBeforeTheWorldJoinItWhenItStarts) {
    Scene scene;
    scene.MakeCurrent();
    GameObject* root = scene.CreateObject("Game");
    GameObject* ball = root->AddChild("Ball");
    auto* rb = ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>();
    rb->SetVelocity({1, 0});
    scene.Tick(kStep);
    EXPECT_EQ(ball->transform().position(), Vec3(0, 0, 0));  // no world yet, nothing moves

    auto* world = root->AddComponent<PhysicsWorld2D>(Vec2{0, 0});
    EXPECT_EQ(world->rigidbodyCount(), 1);
    EXPECT_EQ(world->colliderCount(), 1);
    for (int i = 0; i < 50; ++i) scene.Tick(kStep);
    EXPECT_NEAR(ball->transform().position().x, 1, 1e-4f);

    // Switched off, the world stops stepping; back on, its bodies carry on as they were.
    world->SetEnabled(false);
    for (int i = 0; i < 10; ++i) scene.Tick(kStep);
    EXPECT_NEAR(ball->transform().position().x, 1, 1e-4f);
    EXPECT_EQ(world->stepCount(), 50);
    world->SetEnabled(true);
    EXPECT_NE(world->OverlapPoint({1, 0}), nullptr);
    for (int i = 0; i < 50; ++i) scene.Tick(kStep);
    EXPECT_NEAR(ball->transform().position().x, 2, 1e-4f);
}

TEST(PhysicsWorld2DTest, ChangingTheScaleKeepsMotionInWorldUnits) {
    PhysicsScene ps({0, 0});
    GameObject* ball = ps.Ball("Ball", {0, 0});
    ball->GetComponent<Rigidbody2D>()->SetVelocity({30, 0});
    ps.Frames(10);
    EXPECT_NEAR(ball->transform().position().x, 6, 1e-3f);
    auto& errors = ps.CaptureErrors();
    ps.world->SetUnitsPerMetre(0);
    EXPECT_EQ(errors.size(), 1u);
    ps.world->SetUnitsPerMetre(100);
    ps.Frames(10);
    EXPECT_NEAR(ball->transform().position().x, 12, 1e-3f);
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().x, 30, 1e-3f);
}

}  // namespace
