// The switch panel through the real app: the hand under the finger, levers, toggles and buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "games/mini/common/toy_test.h"
#include "games/mini/switches_and_buttons/game.h"
#include "games/mini/switches_and_buttons/scene.h"
#include "games/mini/switches_and_buttons/switch2.h"

using namespace engine;
using namespace MiniSwitchesAndButtons;

namespace {

class SwitchesTest : public MiniCommon::testing::ToyTest {
  protected:
    void SetUp() override {
        ToyTest::SetUp();
        Boot(kModule);
    }
    // Whether any control answers the hand now: a toggle flipped, a lever thrown, a button down.
    bool AnyPressed() const {
        GameObject* panel = Find("Panel");
        for (int i = 0; i < panel->childCount(); ++i) {
            GameObject* c = panel->GetChild(i);
            if (auto* toggle = c->GetComponent<Switch2>(); toggle && toggle->mStatus) return true;
            if (auto* a = c->GetComponent<Animator>();
                a && (a->GetBool("TurnStatus") || a->GetBool("Pressed")))
                return true;
        }
        return false;
    }
    GameObject* Control(const std::string& name) const { return Find("Panel/" + name); }
    Vec2 At(const std::string& name) const { return Control(name)->transform().position().xy(); }
    Animator* AnimatorOf(const std::string& name) const { return Control(name)->GetComponent<Animator>(); }
    AudioSource* AudioOf(const std::string& name) const { return Control(name)->GetComponent<AudioSource>(); }
    Vec2 HandAt() const { return Root()->GetComponent<Game>()->mHand->transform().position().xy(); }
    // Silences a control, so that it sounds afterwards only if something played it. Its click is
    // swapped for a long quiet tone first: played, that still sounds when the test looks, however
    // slowly the frames go.
    void Hush(const std::string& name) {
        AudioSource* audio = AudioOf(name);
        if (audio->clip() != mLongTone) {
            EXPECT_NE(audio->clip()->name().find(RecipeOf(name)), std::string::npos) << audio->clip()->name();
            audio->SetClip(mLongTone);
        }
        audio->Stop();
    }
    // Each kind of control has its own click, a different take for each one of a kind.
    static std::string RecipeOf(const std::string& name) {
        const char* kind = name.rfind("Lever", 0) == 0    ? "/switch_lever#"
                           : name.rfind("Toggle", 0) == 0 ? "/switch_toggle#"
                                                          : "/button_click#";
        return kind + name.substr(name.find_first_of("0123456789"));
    }
    const std::shared_ptr<AudioClip> mLongTone =
        AudioClip::Create("test_tone", std::vector<float>(44100 * 20, 0.01f), 1, 44100);
    // Steps `frames` frames; whether the control sounded after any of them.
    bool SoundedDuring(const std::string& name, int frames) {
        bool sounded = false;
        for (int f = 0; f < frames; ++f) {
            app->Step();
            sounded |= AudioOf(name)->isPlaying();
        }
        return sounded;
    }
    // Steps until the control sounds, at most `frames`; whether it did.
    bool SoundsWithin(const std::string& name, int frames) {
        for (int f = 0; f < frames; ++f) {
            if (AudioOf(name)->isPlaying()) return true;
            app->Step();
        }
        return AudioOf(name)->isPlaying();
    }
};

TEST_F(SwitchesTest, LiftingParksTheHandAtOnceSoAHeldLeverTurnsBack) {
    app->Step();
    EXPECT_EQ(HandAt(), Game::kHandAway);
    const std::string lever = "Lever1";
    Hush(lever);
    Down(At(lever));
    EXPECT_LT(Vec2::Distance(HandAt(), At(lever)), 1e-3f);
    // The clack comes with the touch, and the lever turns while held.
    EXPECT_TRUE(SoundsWithin(lever, 3));
    EXPECT_TRUE(AnimatorOf(lever)->GetBool("TurnStatus"));
    app->StepSeconds(0.3f);
    EXPECT_EQ(AnimatorOf(lever)->currentStateName(), "Thrown");
    EXPECT_NEAR(Control(lever)->FindChild("Arm")->transform().localEulerZ(), -38, 0.5f);
    // Another lever sounds nothing: only what the hand is on.
    EXPECT_FALSE(AudioOf("Lever0")->isPlaying());

    Up(At(lever));
    EXPECT_EQ(HandAt(), Game::kHandAway) << "in the frame of the lift";
    app->Step(2);
    EXPECT_FALSE(AnimatorOf(lever)->GetBool("TurnStatus"));
    app->StepSeconds(0.5f);
    EXPECT_EQ(AnimatorOf(lever)->currentStateName(), "Back");
    EXPECT_NEAR(Control(lever)->FindChild("Arm")->transform().localEulerZ(), 38, 0.5f);
}

TEST_F(SwitchesTest, EachNewContactFlipsTheToggleOnce) {
    const std::string name = "Toggle2";
    auto* toggle = Control(name)->GetComponent<Switch2>();
    auto* look = Control(name)->GetComponent<SpriteRenderer>();
    const Vec2 beside = At(name) + Vec2{0.95f, 0};  // the board between two toggles
    ASSERT_FALSE(toggle->mStatus);
    // Each step: where the finger goes, and how the toggle must stand afterwards.
    struct Step {
        const char* what;
        enum { Down, Move, Up } finger;
        Vec2 at;
        bool on;
        bool clicks;
    } steps[] = {
        {"a touch flips it on", Step::Down, At(name), true, true},
        {"wiggling on it is the same contact", Step::Move, At(name) + Vec2{0.2f, -0.3f}, true, false},
        {"letting go changes nothing", Step::Up, At(name), true, false},
        {"the next touch flips it off", Step::Down, At(name), false, true},
        {"sliding off it changes nothing", Step::Move, beside, false, false},
        {"sliding back on flips it again", Step::Move, At(name), true, true},
        {"lifting there changes nothing", Step::Up, At(name), true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Hush(name);
        if (s.finger == Step::Down)
            Down(s.at);
        else if (s.finger == Step::Move)
            Move(s.at);
        else
            Up(s.at);
        app->Step(4);
        EXPECT_EQ(toggle->mStatus, s.on);
        EXPECT_EQ(look->sprite, s.on ? toggle->mSpriteOn : toggle->mSpriteOff);
        EXPECT_EQ(AudioOf(name)->isPlaying(), s.clicks);
    }
    // A touch beside it does nothing.
    Hush(name);
    Down(beside);
    app->Step(4);
    Up(beside);
    app->Step(4);
    EXPECT_TRUE(toggle->mStatus);
    EXPECT_FALSE(AudioOf(name)->isPlaying());
}

TEST_F(SwitchesTest, AButtonClicksOnlyWhenItsWayBackUpEnds) {
    const std::string name = "Button4";
    GameObject* cap = Control(name)->FindChild("Cap");
    Hush(name);
    Down(At(name));
    // Held down: pressed and silent.
    EXPECT_FALSE(SoundedDuring(name, 30));
    EXPECT_TRUE(AnimatorOf(name)->GetBool("Pressed"));
    EXPECT_EQ(AnimatorOf(name)->currentStateName(), "Down");
    EXPECT_LT(cap->transform().localScale().x, 0.95f);

    Up(At(name));
    app->Step(2);  // the contact ends with the next physics step; the cap starts up
    EXPECT_EQ(AnimatorOf(name)->currentStateName(), "Up");
    EXPECT_FALSE(AudioOf(name)->isPlaying()) << "still on its way up";
    EXPECT_TRUE(SoundsWithin(name, 12)) << "clicks once its release animation calls OnButtonUp";
    EXPECT_NEAR(cap->transform().localScale().x, 1, 0.02f);

    // Pressed again before it is back up: the cut-short release does not click.
    app->StepSeconds(0.3f);
    Hush(name);
    Down(At(name));
    bool sounded = SoundedDuring(name, 3);
    Up(At(name));
    sounded |= SoundedDuring(name, 3);
    Down(At(name));
    sounded |= SoundedDuring(name, 24);
    EXPECT_EQ(AnimatorOf(name)->currentStateName(), "Down");
    EXPECT_FALSE(sounded);
    // The click is the button's own method, run by name as the animation event does it.
    EXPECT_TRUE(Control(name)->SendMessage("OnButtonUp"));
    EXPECT_TRUE(AudioOf(name)->isPlaying());
}

TEST_F(SwitchesTest, AFingerBetweenTwoNeighboursPressesNeither) {
    for (const char* device : {"PhonePortrait", "PhoneLandscape"}) {
        SCOPED_TRACE(device);
        Boot(kModule, 1, device);
        // Neighbours: controls of one row, next to each other.
        std::vector<Vec2> mids;
        GameObject* panel = Find("Panel");
        for (int i = 0; i < panel->childCount(); ++i)
            for (int j = 0; j < panel->childCount(); ++j) {
                Vec2 a = panel->GetChild(i)->transform().position().xy();
                Vec2 b = panel->GetChild(j)->transform().position().xy();
                if (std::abs(a.y - b.y) < 1e-3f && b.x > a.x && b.x - a.x < 2.6f)
                    mids.push_back((a + b) * 0.5f);
            }
        ASSERT_GE(mids.size(), 9u);  // rows of 3 levers, 4 toggles and 3 buttons
        for (Vec2 m : mids) {
            Down(m);
            app->Step(2);  // a physics step in one of them
            EXPECT_FALSE(AnyPressed()) << "between controls at " << m.x << ", " << m.y;
            Up(m);
        }
    }
}

}  // namespace
