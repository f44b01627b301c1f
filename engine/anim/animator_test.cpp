// The state machine: bool-driven switches, exit times, any-state transitions, and bad set-ups.
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/anim/anim_test_support.h"

using namespace engine;
using engine::animtest::AnimSceneTest;

namespace {

using Names = std::vector<std::string>;

// Drives an Animator through small state graphs one frame at a time and checks which state, clip
// time and child position each frame leaves behind. SetUp builds a parent object with one child
// for the clips to move, and the tests add states and transitions by name before the first frame.
// Setting a bool takes effect when Step next runs a frame, and Step also keeps the history of
// states that the tests compare at the end. The expected times take a frame as 1/60 s.
class AnimatorTest : public AnimSceneTest {
  protected:
    void SetUp() override {
        // The base fixture goes first because the scene used on the next line comes from it.
        AnimSceneTest::SetUp();
        obj = scene.CreateObject("Button");
        cap = obj->AddChild("Cap");
        animator = obj->AddComponent<Animator>();
    }
    // One frame; notes every state the animator passes into.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            // The state is sampled after the frame and a repeat of the last entry is dropped, so a
            // state that restarts itself adds nothing to the history.
            if (visited.empty() || visited.back() != animator->currentStateName())
                visited.push_back(animator->currentStateName());
        }
    }
    float CapY() const { return cap->transform().localPosition().y; }

    GameObject* obj = nullptr;
    GameObject* cap = nullptr;
    Animator* animator = nullptr;
    Names visited;
};

// A push button: down while touched, and its release animation clicks at the end.
TEST_F(AnimatorTest, PressedSendsTheButtonDownAndReleaseClicksOnTheWayUp) {
    int clicks = 0;
    struct Clicker : Component {};
    // The animation event is delivered by method name to the components of the object, so this
    // otherwise empty component exists to receive it and count.
    obj->AddComponent<Clicker>()->Bind("OnButtonUp", [&] { ++clicks; });
    animator->AddState("Idle");
    animator->AddState(
        "Down", AnimationClip::Make("ButtonDown", 0.1f).Position("Cap", {{0, {0, 0}}, {0.1f, {0, -10}}}));
    // The first key matches the last key of Down, so the cap does not jump when a full press is
    // let go. The event sits exactly at the clip's length and is therefore due on the frame that
    // finishes the clip.
    animator->AddState("Up", AnimationClip::Make("ButtonUp", 0.1f)
                                 .Position("Cap", {{0, {0, -10}}, {0.1f, {0, 0}}})
                                 .Event(0.1f, "OnButtonUp"));
    animator->AddTransition("Idle", "Down").When("Pressed", true);
    animator->AddTransition("Down", "Up").When("Pressed", false);
    animator->AddTransition("Up", "Down").When("Pressed", true);

    // No state is entered until the first frame runs, so the name is still empty here.
    EXPECT_EQ(animator->currentStateName(), "");
    Step(3);
    animator->SetBool("Pressed", true);
    EXPECT_TRUE(animator->GetBool("Pressed"));
    Step();
    EXPECT_EQ(animator->currentStateName(), "Down");
    // The frame that takes the transition also advances the new clip: 1/60 s of a 0.1 s clip is
    // 1/6.
    EXPECT_NEAR(animator->normalizedTime(), 1.0f / 6, 0.01f);
    Step(20);  // held: stays down
    EXPECT_EQ(animator->currentStateName(), "Down");
    // An exact comparison works because a finished clip is clamped to its length and posed there,
    // on the last key.
    EXPECT_EQ(CapY(), -10);
    EXPECT_EQ(clicks, 0);

    animator->SetBool("Pressed", false);
    Step();
    EXPECT_EQ(animator->currentStateName(), "Up");
    EXPECT_EQ(clicks, 0) << "the click comes when the button is back up";
    Step(10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(CapY(), 0);
    // A finished one-shot clip no longer advances, so its event cannot come due again however long
    // the state lasts.
    Step(30);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(visited, (Names{"Idle", "Down", "Up"}));

    // A quick second press before the button is fully up: no click for the cut-short release,
    // and the down clip starts over from its beginning.
    animator->SetBool("Pressed", true);
    Step(2);
    animator->SetBool("Pressed", false);
    // Two frames are about 0.033 s, well short of the event at 0.1 s, so the next press leaves Up
    // before the click is due.
    Step(2);
    animator->SetBool("Pressed", true);
    Step();
    EXPECT_EQ(animator->currentStateName(), "Down");
    EXPECT_NEAR(animator->normalizedTime(), 1.0f / 6, 0.01f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(visited, (Names{"Idle", "Down", "Up", "Down", "Up", "Down"}));
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheClipToFinish) {
    animator->AddState("Idle");
    // Speed 2: the 0.2 s pop plays in 0.1 s.
    animator->AddState("Pop", AnimationClip::Make("Pop", 0.2f).Scale("", {{0, {1, 1}}, {0.2f, {0.8f, 0.8f}}}),
                       2);
    // This clip has no tracks; only its length matters, as the time the exit condition waits for.
    // It also leaves the scale set by Pop untouched.
    animator->AddState("Popped", AnimationClip::Make("Settle", 0.2f));
    animator->AddTransition("Idle", "Pop").When("IsPop");
    animator->AddTransition("Pop", "Popped").ExitTime();
    // Needs both: the parameter back to false and the settle clip played out.
    animator->AddTransition("Popped", "Idle").When("IsPop", false).ExitTime(1);

    Step();
    animator->SetBool("IsPop", true);
    float lastPopTime = -1;
    int popFrames = 0;
    while (animator->currentStateName() != "Popped" && popFrames < 100) {
        Step();
        if (animator->currentStateName() == "Pop") {
            lastPopTime = animator->normalizedTime();
            ++popFrames;
        }
    }
    EXPECT_EQ(lastPopTime, 1) << "left only once the clip had finished";
    // At speed 2 each frame covers 2/60 s of the clip, so 0.2 s takes six frames. A seventh is
    // allowed because float rounding may leave the sixth just short of the end.
    EXPECT_GE(popFrames, 6);
    EXPECT_LE(popFrames, 7);
    EXPECT_EQ(obj->transform().localScale(), Vec3(0.8f, 0.8f, 1));

    animator->SetBool("IsPop", false);
    // Popped has already run one frame, so this makes seven, about 0.12 s of 0.2 s. The ten after
    // it reach about 0.28 s, past the end.
    Step(6);
    EXPECT_EQ(animator->currentStateName(), "Popped") << "the settle clip has not finished";
    Step(10);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(visited, (Names{"Idle", "Pop", "Popped", "Idle"}));
}

TEST_F(AnimatorTest, AnyStateTransitionsWinAndDoNotRestartTheirTarget) {
    animator->AddState("Idle", AnimationClip::Make("Breathe", 1).Loop());
    animator->AddState("Wiggle", AnimationClip::Make("Wiggle", 0.5f).Loop());
    animator->AddState("Popped", AnimationClip::Make("Popped", 0.2f));
    animator->AddTransition("Idle", "Wiggle").When("Wiggle");
    animator->AddAnyStateTransition("Popped").When("IsPop");

    Step(2);
    animator->SetBool("Wiggle", true);
    Step();
    EXPECT_EQ(animator->currentStateName(), "Wiggle");
    animator->SetBool("IsPop", true);
    Step();
    EXPECT_EQ(animator->currentStateName(), "Popped");
    Step(20);  // the held parameter does not keep restarting the state
    EXPECT_EQ(animator->normalizedTime(), 1);

    // From Idle, with its own transition ready as well, the any-state one is taken.
    animator->Play("Idle");
    // Play switches at once, without waiting for a frame, and the new state starts at time 0.
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(animator->normalizedTime(), 0);
    Step();
    EXPECT_EQ(animator->currentStateName(), "Popped");
    // Idle is missing after Popped because Play entered it between frames and the next frame had
    // already left it. Step then saw Popped twice in a row and kept one entry.
    EXPECT_EQ(visited, (Names{"Idle", "Wiggle", "Popped"}));
}

TEST_F(AnimatorTest, AnyStateMayRestartItsTargetWhenAllowed) {
    animator->AddState("Idle");
    animator->AddState("Hit", AnimationClip::Make("Hit", 1));
    animator->AddAnyStateTransition("Hit").When("Hitting").CanTransitionToSelf();
    animator->SetBool("Hitting", true);
    Step(30);
    EXPECT_EQ(animator->currentStateName(), "Hit");
    // The bool stays true, so the state restarts on each frame and is never more than one frame
    // old. Without the restarts 30 frames would give about 0.5.
    EXPECT_NEAR(animator->normalizedTime(), 1.0f / 60, 0.001f);
}

TEST_F(AnimatorTest, DefaultStateAndEarlyPlay) {
    animator->AddState("A");
    animator->AddState("B");
    animator->SetDefaultState("B");
    Step();
    EXPECT_EQ(animator->currentStateName(), "B");

    GameObject* other = scene.CreateObject("Other");
    auto* second = other->AddComponent<Animator>();
    second->AddState("A");
    second->AddState("B");
    second->Play("B");  // chosen before the first frame: the default does not override it
    // Plain Frames is used because Step records the fixture's own animator, not this second one.
    Frames(2);
    EXPECT_EQ(second->currentStateName(), "B");
}

TEST_F(AnimatorTest, MistakesAreLoggedAndChangeNothing) {
    animator->AddState("Idle");
    animator->AddTransition("Idle", "Missing").When("Go");
    Step();
    animator->SetBool("Go", true);
    Step(30);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // The condition holds for 30 frames, yet the broken transition is logged once rather than once
    // per frame.
    EXPECT_EQ(ErrorsMentioning("Idle->Missing"), 1);

    // No transition mentions this name, so setting it is refused with an error and reading it back
    // gives false. The two calls together log one line.
    animator->SetBool("Typo", true);
    EXPECT_FALSE(animator->GetBool("Typo"));
    EXPECT_EQ(ErrorsMentioning("Typo"), 1);

    EXPECT_FALSE(animator->Play("Nowhere"));
    animator->SetDefaultState("Nowhere");
    // One line comes from Play and one from SetDefaultState.
    EXPECT_EQ(ErrorsMentioning("Nowhere"), 2);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

}  // namespace
