// The xylophone's need: a mallet sphere moved by position sets off each bar's box trigger once per entry.
#include "engine/physics3d/physics_world_3d.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/physics3d/collider_3d.h"
#include "engine/physics3d/contact_3d.h"
#include "engine/physics3d/rigidbody_3d.h"

using namespace engine;

namespace {

std::vector<std::string> gHeard;

// A bar: notes each entry and leaves a hit effect at the mallet's x and z, 0.63 high.
class Bar : public Component, public ContactListener3D {
  public:
    void OnTriggerEnter(Collider3D* other) override {
        gHeard.push_back("enter " + gameObject()->name());
        GameObject* fx = gameObject()->parent()->AddChild("Fx");
        Vec3 m = other->transform().position();
        fx->transform().SetPosition({m.x, 0.63f, m.z});
    }
    void OnTriggerExit(Collider3D*) override { gHeard.push_back("exit " + gameObject()->name()); }
};

class XylophoneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gHeard.clear();
        scene.MakeCurrent();
        root = scene.CreateObject("Game");
        world = root->AddComponent<PhysicsWorld3D>();
        // Five bars side by side along x with gaps between them, lying in the xz plane.
        for (int i = 0; i < 5; ++i) {
            GameObject* bar = root->AddChild("Bar" + std::to_string(i));
            bar->transform().SetPosition({-1 + 0.5f * i, 0.5f, 0});
            bar->AddComponent<BoxCollider3D>(Vec3{0.3f, 0.1f, 2})->SetTrigger(true);
            bar->AddComponent<Bar>();
        }
        mallet = root->AddChild("Mallet");
        mallet->transform().SetPosition({-2, 0.55f, 0.4f});
        mallet->AddComponent<SphereCollider3D>(0.05f);
        body = mallet->AddComponent<Rigidbody3D>();
    }
    void Frame() { scene.Tick(1.0f / 50); }
    int EffectCount() const {
        int n = 0;
        for (int i = 0; i < root->childCount(); ++i) n += root->GetChild(i)->name() == "Fx";
        return n;
    }

    Scene scene;
    GameObject* root = nullptr;
    PhysicsWorld3D* world = nullptr;
    GameObject* mallet = nullptr;
    Rigidbody3D* body = nullptr;
};

using Heard = std::vector<std::string>;
const Heard kAllBars{"enter Bar0", "exit Bar0",  "enter Bar1", "exit Bar1",  "enter Bar2",
                     "exit Bar2",  "enter Bar3", "exit Bar3",  "enter Bar4", "exit Bar4"};

TEST_F(XylophoneTest, SlidingAcrossSoundsEachBarOncePerEntry) {
    for (int i = 1; i <= 40; ++i) {
        body->MovePosition({-1.97f + 0.1f * i, 0.55f, 0.4f});
        Frame();
    }
    EXPECT_EQ(gHeard, kAllBars);
    ASSERT_EQ(EffectCount(), 5);
    GameObject* fx = root->FindChild("Fx");
    EXPECT_NEAR(fx->transform().position().y, 0.63f, 1e-5f);
    EXPECT_NEAR(fx->transform().position().z, 0.4f, 1e-5f);
    EXPECT_NEAR(fx->transform().position().x, -1.17f, 1e-4f);  // the mallet's first position on the bar
}

TEST_F(XylophoneTest, AQuickSwipeInOneStepStillSoundsEveryBar) {
    Frame();
    body->MovePosition({2, 0.55f, 0.4f});
    Frame();
    EXPECT_EQ(gHeard, kAllBars);
    EXPECT_EQ(mallet->transform().position(), Vec3(2, 0.55f, 0.4f));
}

// Where a sphere swept through several bars in one step met each of them.
class Meeting : public Component, public ContactListener3D {
  public:
    std::vector<Vec3>* at = nullptr;
    void OnTriggerEnter(Collider3D* other) override {
        at->push_back(gameObject()->GetComponentInParent<PhysicsWorld3D>()->PositionAtEvent(other));
    }
};

TEST_F(XylophoneTest, ASweptSphereMeetsEachBarOnItsWayNotWhereTheStepEnds) {
    std::vector<Vec3> met;
    for (int i = 0; i < 5; ++i)
        root->FindChild("Bar" + std::to_string(i))->AddComponent<Meeting>()->at = &met;
    Frame();
    body->MovePosition({2, 0.55f, 0.4f});
    Frame();
    ASSERT_EQ(met.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Bar i spans x = -1.15 + 0.5 i to -0.85 + 0.5 i; the 0.05 sphere touches it from 0.05
        // before, and the sweep's 64 samples over 4 units fall 0.0625 apart.
        const float left = -1.2f + 0.5f * i;
        EXPECT_GE(met[i].x, left);
        EXPECT_LE(met[i].x, left + 0.0625f + 1e-4f);
        EXPECT_FLOAT_EQ(met[i].y, 0.55f);
        EXPECT_FLOAT_EQ(met[i].z, 0.4f);
    }
    // Outside an event, and for a sphere that stands still, it is where the object is.
    Collider3D* ball = mallet->GetComponent<Collider3D>();
    EXPECT_EQ(world->PositionAtEvent(ball), Vec3(2, 0.55f, 0.4f));
}

TEST_F(XylophoneTest, ATeleportDropsTheMoveStillWaitingForItsStep) {
    Frame();
    body->MovePosition({2, 0.55f, 0.4f});  // across every bar, were it to happen
    body->Teleport({-2, 0.55f, 1.5f});
    EXPECT_FALSE(body->hasPendingMove());
    Frame();
    Frame();
    EXPECT_TRUE(gHeard.empty());
    EXPECT_EQ(mallet->transform().position(), Vec3(-2, 0.55f, 1.5f));
    body->Teleport({0, 0.55f, 0});  // straight onto the middle bar: only that one
    Frame();
    EXPECT_EQ(gHeard, (Heard{"enter Bar2"}));
}

TEST_F(XylophoneTest, RestingInABarIsOneEntryAndTeleportsSkipBars) {
    body->MovePosition({-1, 0.55f, 0});
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(gHeard, (Heard{"enter Bar0"}));
    mallet->transform().SetPosition({1, 0.55f, 0});  // jumps: no sweep
    Frame();
    EXPECT_EQ(gHeard, (Heard{"enter Bar0", "exit Bar0", "enter Bar4"}));
    root->FindChild("Bar4")->GetComponent<BoxCollider3D>()->SetEnabled(false);
    Frame();
    EXPECT_EQ(gHeard.back(), "exit Bar4");
    mallet->transform().SetPosition({1, 2, 0});  // above the bars
    Frame();
    EXPECT_EQ(gHeard.size(), 4u);
}

TEST_F(XylophoneTest, BoxesTurnAndScaleWithTheirObject) {
    GameObject* bar = root->FindChild("Bar2");
    bar->transform().SetPosition({0, 0.5f, 10});                        // clear of the others
    bar->transform().SetLocalRotation(Quat::AxisAngle({0, 1, 0}, 90));  // now long along x
    bar->transform().SetLocalScale({1, 1, 0.5f});                       // 1 unit long
    mallet->transform().SetPosition({0.45f, 0.55f, 10});
    Frame();
    EXPECT_EQ(gHeard, (Heard{"enter Bar2"}));
    mallet->transform().SetPosition({0.6f, 0.55f, 10});
    Frame();
    EXPECT_EQ(gHeard, (Heard{"enter Bar2", "exit Bar2"}));
    mallet->transform().SetPosition({0, 0.55f, 10.5f});  // on the bar as it lay before it turned
    Frame();
    EXPECT_EQ(gHeard.size(), 2u);
}

TEST_F(XylophoneTest, TheModuleGoesAwayWithoutEvents) {
    mallet->transform().SetPosition({0, 0.55f, 0});
    Frame();
    ASSERT_EQ(gHeard, (Heard{"enter Bar2"}));
    Destroy(root);
    Frame();
    Frame();
    EXPECT_EQ(gHeard, (Heard{"enter Bar2"}));
}

}  // namespace
