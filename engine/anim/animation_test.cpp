// The clip player: starting and stopping by name, looping, end pose, events and their safety.
#include "engine/anim/animation.h"

#include <gtest/gtest.h>

#include "engine/anim/anim_test_support.h"

using namespace engine;
using engine::animtest::AnimSceneTest;

namespace {

using Calls = std::vector<std::string>;

// Receives animation events by name and records them; a hook lets a test react inside one.
class Receiver : public Component {
  public:
    explicit Receiver(std::vector<std::string> names) {
        for (auto& n : names)
            Bind(n, [this, n] {
                calls.push_back(n);
                if (onCall) onCall(n);
            });
    }
    Calls calls;
    std::function<void(const std::string&)> onCall;
};

class AnimationTest : public AnimSceneTest {
  protected:
    void SetUp() override {
        AnimSceneTest::SetUp();
        obj = scene.CreateObject("SwitchBtn");
        knob = obj->AddChild("Knob");
        anim = obj->AddComponent<Animation>();
        anim->AddClip(AnimationClip::Make("SwitchBtnOn", 0.2f)
                          .Position("Knob", {{0, {-40, 0}}, {0.2f, {40, 0}}}, Ease::InOut));
        anim->AddClip(AnimationClip::Make("SwitchBtnOff", 0.2f)
                          .Position("Knob", {{0, {40, 0}}, {0.2f, {-40, 0}}}, Ease::InOut));
    }
    float KnobX() const { return knob->transform().localPosition().x; }
    GameObject* obj = nullptr;
    GameObject* knob = nullptr;
    Animation* anim = nullptr;
};

TEST_F(AnimationTest, PlaysByNameAndEndsExactlyOnTheLastKey) {
    EXPECT_FALSE(anim->isPlaying());
    ASSERT_TRUE(anim->Play("SwitchBtnOn"));
    Frames(6);
    EXPECT_TRUE(anim->IsPlaying("SwitchBtnOn"));
    EXPECT_FALSE(anim->IsPlaying("SwitchBtnOff"));
    EXPECT_NEAR(KnobX(), 0, 0.01f);  // half way, and smoothstep is symmetric
    Frames(10);
    EXPECT_EQ(KnobX(), 40);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->currentClipName(), "SwitchBtnOn");

    // Once done the clip writes nothing more: code may place the knob again.
    knob->transform().SetLocalPosition({5, 5, 0});
    Frames(3);
    EXPECT_EQ(KnobX(), 5);
}

TEST_F(AnimationTest, PlayRestartsAndSwitchesStopFreezesUnknownNameChangesNothing) {
    anim->Play("SwitchBtnOn");
    Frames(9);
    float midway = KnobX();
    ASSERT_GT(midway, 0);
    // Clicking the switch mid-move starts the other clip from its own beginning.
    anim->Play("SwitchBtnOff");
    Frames(1);
    EXPECT_GT(KnobX(), 35);  // back near +40, not carrying on from the midway point
    EXPECT_TRUE(anim->IsPlaying("SwitchBtnOff"));

    EXPECT_FALSE(anim->Play("SwitchBtnMaybe"));
    EXPECT_EQ(ErrorsMentioning("SwitchBtnMaybe"), 1);
    EXPECT_TRUE(anim->IsPlaying("SwitchBtnOff"));

    anim->Stop();
    float stopped = KnobX();
    Frames(10);
    EXPECT_EQ(KnobX(), stopped);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->currentClipName(), "");
}

TEST_F(AnimationTest, LoopingClipWrapsAndKeepsPlaying) {
    anim->AddClip(AnimationClip::Make("Sway", 0.5f).Loop().Position("Knob", {{0, {0, 0}}, {0.5f, {100, 0}}}));
    anim->Play("Sway");
    Frames(45);  // 0.75 s: half way through the second pass
    EXPECT_NEAR(KnobX(), 50, 0.05f);
    Frames(600);
    EXPECT_TRUE(anim->IsPlaying("Sway"));
}

TEST_F(AnimationTest, EventsFireOncePerPassInOrderEvenWhenAFrameSkipsThem) {
    auto* rx = obj->AddComponent<Receiver>(Calls{"A", "B", "C", "D"});
    anim->AddClip(AnimationClip::Make("Events", 1)
                      .Event(1, "D")
                      .Event(0.5f, "B")
                      .Event(0, "A")
                      .Event(0.5f, "C"));  // same time as B, added after it

    anim->Play("Events");
    Frames(29);
    EXPECT_EQ(rx->calls, (Calls{"A"}));
    Frames(2);
    EXPECT_EQ(rx->calls, (Calls{"A", "B", "C"}));
    Frames(60);
    EXPECT_EQ(rx->calls, (Calls{"A", "B", "C", "D"}));

    // A stall: one 0.75 s frame passes A, B and C at once; they still come once and in order.
    rx->calls.clear();
    anim->Play("Events");
    scene.Tick(0.75f);
    EXPECT_EQ(rx->calls, (Calls{"A", "B", "C"}));
    scene.Tick(5.0f);
    EXPECT_EQ(rx->calls, (Calls{"A", "B", "C", "D"}));
}

TEST_F(AnimationTest, LoopingClipFiresItsEventsEveryLoop) {
    auto* rx = obj->AddComponent<Receiver>(Calls{"Start", "Tick"});
    anim->AddClip(AnimationClip::Make("Spin", 0.5f).Loop().Event(0, "Start").Event(0.25f, "Tick"));
    anim->Play("Spin");
    Frames(80);  // 1.33 s: three passes begun, three middles passed
    EXPECT_EQ(rx->calls, (Calls{"Start", "Tick", "Start", "Tick", "Start", "Tick"}));
    rx->calls.clear();
    scene.Tick(1.0f);  // two whole loops in one frame
    EXPECT_EQ(rx->calls, (Calls{"Start", "Tick", "Start", "Tick"}));
}

TEST_F(AnimationTest, AnEventThatDestroysTheObjectEndsThePassSafely) {
    // The receiver goes with the object, so the calls are kept out here.
    Calls seen;
    auto* rx = obj->AddComponent<Receiver>(Calls{"DestroySelf", "After"});
    rx->onCall = [&](const std::string& name) {
        seen.push_back(name);
        if (name == "DestroySelf") Destroy(obj);
    };
    anim->AddClip(AnimationClip::Make("Vanish", 0.5f)
                      .Position("Knob", {{0, {0, 0}}, {0.5f, {10, 0}}})
                      .Event(0.1f, "DestroySelf")
                      .Event(0.1f, "After"));
    anim->Play("Vanish");
    scene.Tick(0.3f);
    EXPECT_EQ(seen, (Calls{"DestroySelf"}));  // the dying object runs no more of its clip
    EXPECT_EQ(scene.FindByPath("/SwitchBtn"), nullptr);
    Frames(30);
}

TEST_F(AnimationTest, AnEventThatStartsAnotherClipDropsTheRestOfTheOldPass) {
    auto* rx = obj->AddComponent<Receiver>(Calls{"Switch", "Stale", "Fresh"});
    rx->onCall = [&](const std::string& name) {
        if (name == "Switch") anim->Play("Second");
    };
    anim->AddClip(AnimationClip::Make("First", 1).Event(0.2f, "Switch").Event(0.3f, "Stale"));
    anim->AddClip(AnimationClip::Make("Second", 1).Event(0, "Fresh"));
    anim->Play("First");
    scene.Tick(0.5f);
    EXPECT_EQ(rx->calls, (Calls{"Switch"}));
    Frames(1);
    EXPECT_EQ(rx->calls, (Calls{"Switch", "Fresh"}));
}

TEST_F(AnimationTest, EventWithoutReceiverIsLoggedOnce) {
    anim->AddClip(AnimationClip::Make("Ping", 0.1f).Loop().Event(0.05f, "NobodyHome"));
    anim->Play("Ping");
    Frames(60);
    EXPECT_EQ(ErrorsMentioning("NobodyHome"), 1);
}

TEST_F(AnimationTest, PlayOnEnablePopsInEachTimeTheObjectIsShown) {
    GameObject* star = obj->AddChild("Star0");
    star->SetActive(false);
    auto* pop = star->AddComponent<Animation>();
    pop->AddClip(AnimationClip::Make("PopIn", 0.3f).Scale("", {{0, {0, 0}}, {0.3f, {1, 1}}}, Ease::BackOut));
    pop->SetPlayOnEnable("PopIn");
    Frames(5);
    EXPECT_FALSE(pop->isPlaying());

    star->SetActive(true);
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        peak = std::max(peak, star->transform().localScale().x);
    }
    EXPECT_GT(peak, 1.05f);  // overshoots before settling
    EXPECT_EQ(star->transform().localScale(), Vec3(1, 1, 1));

    star->SetActive(false);
    star->SetActive(true);
    EXPECT_TRUE(pop->IsPlaying("PopIn"));
}

}  // namespace
