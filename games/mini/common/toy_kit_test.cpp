// The toy kit through the real app: a probe toy built from the kit alone, driven by real touches.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/contact_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/target_joint_2d.h"
#include "games/mini/common/finger_drag.h"
#include "games/mini/common/finger_marker.h"
#include "games/mini/common/toy_scene.h"
#include "games/mini/common/toy_test.h"

using namespace engine;

namespace {

constexpr int kBlockLayer = 8, kPadLayer = 9, kHandLayer = 10;
const Vec2 kPark{20, 0};

// Counts the finger marker's visits to a static trigger pad.
class Pad : public Component, public ContactListener2D {
  public:
    int enters = 0, exits = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++enters; }
    void OnTriggerExit2D(Collider2D*) override { ++exits; }
};

// The probe's controller: drags blocks, with a switch to refuse a grab.
class Probe : public Component {
  public:
    MiniCommon::FingerDrag drag;
    bool allowGrab = true;
    int grabs = 0, releases = 0;
    void Update() override { drag.Update(); }
};

// A tray with one block to drag, a puck to carry, two pads at (-2, -3) and (2, -3), and the
// finger marker.
void BuildProbe(GameObject* root) {
    Camera* camera = MiniCommon::BuildToyStage(root, {0, 0}, Color::RGB(0xeeeeee), {-4, -6, 8, 12});
    MiniCommon::AddWalls(root, {3.5f, 5.5f}, 0.5f, 0.2f);
    GameObject* block = root->AddChild("Block");
    block->SetLayer(kBlockLayer);
    block->transform().SetLocalPosition({0, 2, 0});
    block->AddComponent<Rigidbody2D>()->SetLinearDamping(3);
    block->AddComponent<BoxCollider2D>(Vec2{1.5f, 1.5f});
    GameObject* puck = root->AddChild("Puck");
    puck->SetLayer(kBlockLayer);
    puck->transform().SetLocalPosition({-2, 3, 0});
    puck->AddComponent<Rigidbody2D>()->SetLinearDamping(3);
    puck->AddComponent<CircleCollider2D>(0.4f);
    for (float x : {-2.0f, 2.0f}) {
        GameObject* pad = root->AddChild(x < 0 ? "PadLeft" : "PadRight");
        pad->SetLayer(kPadLayer);
        pad->transform().SetLocalPosition({x, -3, 0});
        pad->AddComponent<BoxCollider2D>(Vec2{1, 1})->SetTrigger(true);
        pad->AddComponent<Pad>();
    }
    MiniCommon::AddFingerMarker(root, camera, 0.2f, kHandLayer, kPark);
    auto* probe = root->AddComponent<Probe>();
    probe->drag = MiniCommon::FingerDrag(root, camera, LayerBit(kBlockLayer));
    probe->drag.canGrab = [probe](Rigidbody2D*) { return probe->allowGrab; };
    probe->drag.onGrab = [probe](GameObject*) { ++probe->grabs; };
    probe->drag.onRelease = [probe](GameObject*) { ++probe->releases; };
    probe->drag.holdFor = [](Collider2D* touched) {
        using Hold = MiniCommon::FingerDrag::Hold;
        return touched->gameObject()->name() == "Puck" ? Hold::Carry : Hold::Spring;
    };
}

const Games::Module kProbe{"Mini/KitProbe", BuildProbe, nullptr};

class ToyKitTest : public MiniCommon::testing::ToyTest {
  protected:
    void SetUp() override {
        ToyTest::SetUp();
        Boot(kProbe);
    }
    Probe* probe() const { return Root()->GetComponent<Probe>(); }
    Vec2 BlockAt() const { return Find("Block")->transform().position().xy(); }
    Vec2 HandAt() const { return Find("Hand")->transform().position().xy(); }
    Pad* PadOf(const char* name) const { return Find(name)->GetComponent<Pad>(); }
};

TEST_F(ToyKitTest, AnUnlistedModuleOpensForDevelopmentWithOneInfoLine) {
    EXPECT_TRUE(app->Logged("Mini/KitProbe is not in the catalog; opening its module for development"));
    EXPECT_NE(Root(), nullptr);
}

TEST_F(ToyKitTest, TheDragHoldsWhatTheTouchBeganOnAndLetsGoOnLift) {
    Down({0.5f, 2.3f});
    app->Step();
    ASSERT_TRUE(probe()->drag.holding());
    EXPECT_EQ(probe()->drag.held(), Find("Block"));
    EXPECT_EQ(probe()->grabs, 1);
    for (int i = 1; i <= 20; ++i) {
        Move({0.5f, 2.3f - 0.1f * i});
        app->Step();
    }
    app->StepSeconds(0.5f);
    // Held at the touched point: the block hangs from it, its centre as far from the finger as
    // the touch was from the centre (the block may have turned about it).
    EXPECT_NEAR(Vec2::Distance(BlockAt(), {0.5f, 0.3f}), Vec2::Distance({0, 2}, {0.5f, 2.3f}), 0.05f);
    Up({0.5f, 0.3f});
    app->Step();
    EXPECT_FALSE(probe()->drag.holding());
    EXPECT_EQ(Find("Block")->GetComponent<TargetJoint2D>(), nullptr);
    EXPECT_EQ(probe()->releases, 1);
}

TEST_F(ToyKitTest, NothingIsHeldFromEmptyFeltAWallOrARefusedGrab) {
    struct Case {
        const char* what;
        Vec2 at;
        bool allow;
    } cases[] = {
        {"empty felt", {0, -1}, true}, {"the wall", {3.5f, 0}, true}, {"a refused grab", {0, 2}, false}};
    for (const Case& c : cases) {
        probe()->allowGrab = c.allow;
        Down(c.at);
        app->Step();
        EXPECT_FALSE(probe()->drag.holding()) << c.what;
        Up(c.at);
        app->Step();
    }
    EXPECT_EQ(probe()->grabs, 0);
}

TEST_F(ToyKitTest, ACarriedBodySitsOnTheFingerWithoutAJointUntilTheLift) {
    GameObject* puck = Find("Puck");
    Down({-1.8f, 3.1f});  // off its centre: the centre comes under the finger
    ASSERT_TRUE(probe()->drag.holding());
    EXPECT_EQ(probe()->drag.carried(), puck->GetComponent<Collider2D>());
    EXPECT_EQ(probe()->drag.held(), puck);
    EXPECT_EQ(probe()->drag.joint(), nullptr);
    EXPECT_EQ(puck->GetComponent<TargetJoint2D>(), nullptr);
    EXPECT_EQ(probe()->grabs, 1);
    // Moving, it trails by at most two frames' travel (the move a frame asks for is made by the
    // next physics step, and not every frame has one); resting, it is right under the finger.
    const Vec2 step{-0.025f, -0.14f}, end = Vec2{-1.8f, 3.1f} + step * 30;
    for (int i = 1; i <= 30; ++i) {
        const Vec2 finger = Vec2{-1.8f, 3.1f} + step * (float)i;
        Move(finger);
        EXPECT_LT(Vec2::Distance(puck->transform().position().xy(), finger), 2.2f * step.Length())
            << "frame " << i;
    }
    app->Step(3);
    EXPECT_LT(Vec2::Distance(puck->transform().position().xy(), end), 0.01f);
    Up(end);
    EXPECT_FALSE(probe()->drag.holding());
    EXPECT_EQ(probe()->releases, 1);
    // Let go, it stays where the finger left it.
    app->Step(20);
    EXPECT_LT(Vec2::Distance(puck->transform().position().xy(), end), 0.05f);

    // Destroyed while carried: the drag lets go without telling anyone about a dead body.
    Down(end);
    ASSERT_TRUE(probe()->drag.holding());
    Destroy(puck);
    app->Step(2);
    EXPECT_FALSE(probe()->drag.holding());
    EXPECT_EQ(probe()->releases, 1);
    Move({1, 0});
    Up({1, 0});
}

TEST_F(ToyKitTest, TheMarkerParksFollowsAndSetsOffEachPadOncePerVisit) {
    app->Step();
    EXPECT_NEAR(HandAt().x, kPark.x, 1e-4f);
    Down({-2, -3});
    app->Step(2);
    EXPECT_EQ(PadOf("PadLeft")->enters, 1);
    // Resting and wiggling on the pad is one visit.
    Move({-2.1f, -3});
    app->Step(3);
    EXPECT_EQ(PadOf("PadLeft")->enters, 1);
    Up({-2.1f, -3});
    app->Step(2);
    EXPECT_NEAR(HandAt().x, kPark.x, 1e-4f);
    EXPECT_EQ(PadOf("PadLeft")->exits, 1);
    // A new touch jumps to its point: nothing on the way from the park is crossed.
    Down({2, -3});
    app->Step(2);
    EXPECT_EQ(PadOf("PadRight")->enters, 1);
    // Sliding from one pad to the other crosses into it, swept, even in one frame.
    Move({-2, -3});
    app->Step(2);
    EXPECT_EQ(PadOf("PadLeft")->enters, 2);
    EXPECT_EQ(PadOf("PadRight")->exits, 1);
}

TEST_F(ToyKitTest, TapsShorterThanAPhysicsStepAndQuickReTouchesAreEachAVisit) {
    // Frames are 1/60 s and physics steps 1/50 s, so every sixth frame has no step: whichever
    // frame a tap starts on, the pad under it sees the finger.
    int visits = 0;
    for (int phase = 0; phase < 6; ++phase) {
        SCOPED_TRACE(phase);
        app->Step(phase);
        Down({-2, -3});
        Up({-2, -3});  // released in the very next frame
        app->Step(3);
        EXPECT_EQ(PadOf("PadLeft")->enters, ++visits);
        EXPECT_EQ(PadOf("PadLeft")->exits, visits);
        EXPECT_NEAR(HandAt().x, kPark.x, 1e-4f);
    }
    // Lifted and put down again on the next frame: it left, and it came back.
    for (int phase = 0; phase < 6; ++phase) {
        SCOPED_TRACE(phase);
        app->Step(phase);
        Down({2, -3});
        app->Step(2);
        Up({2, -3});
        Down({2, -3});
        app->Step(3);
        EXPECT_EQ(PadOf("PadRight")->enters, 2 * phase + 2);
        EXPECT_EQ(PadOf("PadRight")->exits, 2 * phase + 1);
        Up({2, -3});
        app->Step(3);
    }
}

}  // namespace
