// Clip sampling on real objects: easing curves, segments, drawn colour and sprite, missing targets.
#include <gtest/gtest.h>

#include "engine/anim/anim_test_support.h"
#include "engine/anim/animatable.h"
#include "engine/anim/animation.h"

using namespace engine;
using engine::animtest::AnimSceneTest;

namespace {

// Stands in for a sprite or image: records what the clip hands it.
class Tint : public Component, public Animatable {
  public:
    void SetAnimatedColor(Color c) override { color = c; }
    Color GetAnimatedColor() const override { return color; }
    // Appends on every call, repeats included, so tests look at back() for the current sprite,
    // while the colour above is simply overwritten.
    void SetAnimatedSprite(const std::string& path) override { sprites.push_back(path); }
    // Starts at all zeros so that a component the clip never touched can be recognised.
    Color color{0, 0, 0, 0};
    std::vector<std::string> sprites;
};

class ClipTest : public AnimSceneTest {
  protected:
    // The base SetUp runs first because the objects below are made in the fixture's scene.
    void SetUp() override {
        AnimSceneTest::SetUp();
        obj = scene.CreateObject("Switch");
        knob = obj->AddChild("Knob");
        // Non-zero y and z let a test see that a position track writes y but leaves z alone.
        knob->transform().SetLocalPosition({0, 7, 3});
        anim = obj->AddComponent<Animation>();
    }
    void PlayClip(const AnimationClip& clip) {
        anim->AddClip(clip);
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(anim->Play(clip.name()));
    }
    GameObject* obj = nullptr;
    GameObject* knob = nullptr;
    Animation* anim = nullptr;
};

// One row of the easing table. For smoothstep at a quarter of the way, 3 * 0.0625 - 2 * 0.015625 =
// 0.15625, hence 15.625 on a move of 100.
struct EaseCase {
    const char* name;
    Ease ease;
    float at25, at50, at75;  // x of a 0 -> 100 move over one second
};

TEST_F(ClipTest, EasingShapesTheMoveBetweenTwoKeys) {
    const EaseCase cases[] = {
        {"linear", Ease::Linear, 25, 50, 75},
        {"step", Ease::Step, 0, 0, 0},
        {"smoothstep", Ease::InOut, 15.625f, 50, 84.375f},
        // Back-out passes the target and comes back to it: the pop-in's bounce.
        {"back-out", Ease::BackOut, 81.741f, 108.770f, 106.414f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one knob, and the previous one left it at x = 100.
        knob->transform().SetLocalPosition({0, 7, 3});
        PlayClip(AnimationClip::Make(c.name, 1).Position("Knob", {{0, {0, 0}}, {1, {100, 0}}}, c.ease));
        // Sixty frames make a second, so 15 frames bring the clip to 0.25 s.
        Frames(15);
        EXPECT_NEAR(knob->transform().localPosition().x, c.at25, 0.01f);
        Frames(15);
        EXPECT_NEAR(knob->transform().localPosition().x, c.at50, 0.01f);
        Frames(15);
        EXPECT_NEAR(knob->transform().localPosition().x, c.at75, 0.01f);
        EXPECT_EQ(knob->transform().localPosition().z, 3);  // a 2D track leaves depth alone
        // This makes 65 frames in total, past the 60 the clip lasts, so the end pose is what gets
        // checked.
        Frames(20);
        EXPECT_EQ(knob->transform().localPosition(), Vec3(100, 0, 3)) << "the last key lands exactly";
    }
}

TEST_F(ClipTest, SeveralKeysRotationAndScaleOnOneClip) {
    // A gentle shake: out, back past zero, home; the scale track only starts at 0.5 s.
    PlayClip(AnimationClip::Make("Shake", 1)
                 .Rotation("", {{0, 0}, {0.25f, 10}, {0.75f, -10}, {1, 0}})
                 .Scale("Knob", {{0.5f, {1, 1}}, {1, {2, 3}}}, Ease::Linear));
    // Set after Play and before the first frame, so the check below shows the track overwriting x
    // and y while z stays 5.
    knob->transform().SetLocalScale({4, 4, 5});
    Frames(15);
    EXPECT_NEAR(obj->transform().localEulerZ(), 10, 0.01f);
    EXPECT_EQ(knob->transform().localScale(), Vec3(1, 1, 5)) << "before its first key a track holds that key";
    Frames(15);
    EXPECT_NEAR(obj->transform().localEulerZ(), 0, 0.01f);
    Frames(15);
    EXPECT_NEAR(obj->transform().localEulerZ(), -10, 0.01f);
    // At 0.75 s the scale is half way from (1, 1) at 0.5 s to (2, 3) at 1 s, which is (1.5, 2).
    EXPECT_NEAR(knob->transform().localScale().x, 1.5f, 0.01f);
    EXPECT_NEAR(knob->transform().localScale().y, 2.0f, 0.01f);
    EXPECT_EQ(knob->transform().localScale().z, 5);
}

// Unsorted, the key at 1 s would come first and Sample would return its 100 for any earlier time,
// instead of 50 at half a second.
TEST_F(ClipTest, KeysGivenOutOfOrderAreSorted) {
    PlayClip(AnimationClip::Make("Back", 1).Position("Knob", {{1, {100, 0}}, {0, {0, 0}}}));
    Frames(30);
    EXPECT_NEAR(knob->transform().localPosition().x, 50, 0.01f);
}

TEST_F(ClipTest, ColourSpriteAndActiveReachTheirTargets) {
    auto* first = knob->AddComponent<Tint>();
    // A second component of the same kind shows which of the two the clip drives.
    auto* second = knob->AddComponent<Tint>();
    GameObject* glow = obj->AddChild("Glow");
    PlayClip(AnimationClip::Make("On", 1)
                 .Color("Knob", {{0, Color(0, 0, 0, 1)}, {1, Color(1, 0.5f, 0, 0)}})
                 .Sprite("Knob", {{0, "Switch/off"}, {0.5f, "Switch/on"}})
                 .Active("Glow", {{0, true}, {0.5f, false}}));
    Frames(15);
    // A quarter of the way, red is 0.25 of 1, green 0.25 of 0.5, and alpha has fallen from 1 to
    // 0.75.
    EXPECT_NEAR(first->color.r, 0.25f, 0.01f);
    EXPECT_NEAR(first->color.g, 0.125f, 0.01f);
    EXPECT_NEAR(first->color.a, 0.75f, 0.01f);
    EXPECT_EQ(first->sprites.back(), "Switch/off");
    EXPECT_TRUE(glow->activeSelf());
    // One frame more than 15 puts the clip at 31/60 s, clearly past the keys at 0.5 s even if the
    // summed frame times round down.
    Frames(16);
    EXPECT_EQ(first->sprites.back(), "Switch/on");
    EXPECT_FALSE(glow->activeSelf());
    Frames(40);
    EXPECT_EQ(first->color, Color(1, 0.5f, 0, 0));
    // Only the first drawing component of the target is driven.
    EXPECT_EQ(second->color, Color(0, 0, 0, 0));
    EXPECT_TRUE(second->sprites.empty());
}

TEST_F(ClipTest, MissingTargetsAreLoggedOnceAndTheRestStillPlays) {
    PlayClip(AnimationClip::Make("Broken", 0.5f)
                 .Position("Nope/Gone", {{0, {0, 0}}, {0.5f, {9, 9}}})
                 .Color("Knob", {{0, Color()}, {0.5f, Color(0, 0, 0)}})  // Knob draws nothing
                 .Position("Knob", {{0, {0, 0}}, {0.5f, {40, 0}}}));
    Frames(20);
    // The replay comes after 20 frames, about 0.33 s into a clip of 0.5 s. The 40 frames that
    // follow are enough to finish it from the start.
    ASSERT_TRUE(anim->Play("Broken"));  // a replay reports nothing new
    Frames(40);
    // One error for the absent path and one for the knob without a drawing component, counted over
    // both plays.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(ErrorsMentioning("'Nope/Gone'"), 1);
    EXPECT_EQ(ErrorsMentioning("'Knob' has no component"), 1);
    EXPECT_EQ(knob->transform().localPosition().x, 40);
}

// Building a clip needs no scene, so this test uses no fixture and collects the log lines itself.
TEST(ClipBuild, BadInputIsReportedAndKeptUsable) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel, const std::string& line) { errors.push_back(line); });
    AnimationClip clip = AnimationClip::Make("Odd", 1)
                             .Position("", {})  // nothing to play: left out
                             .Color("", {{0, Color()}}, Ease::BackOut)
                             .Event(-1, "Early")
                             .Event(3, "Late")
                             .Event(0.5f, "Middle");
    // The sink holds a reference to the local errors vector, so it is removed before the test
    // ends.
    Log::SetSink(nullptr);
    // The empty track, the refused ease and the events at -1 and 3 log one error each; the event
    // at 0.5 is in range and logs nothing.
    EXPECT_EQ(errors.size(), 4u);
    // The empty position track was dropped, so index 0 is the colour track.
    ASSERT_EQ(clip.tracks().size(), 1u);
    EXPECT_EQ(clip.tracks()[0].ease, Ease::InOut);
    ASSERT_EQ(clip.events().size(), 3u);
    EXPECT_EQ(clip.events()[0].function, "Early");
    EXPECT_EQ(clip.events()[0].time, 0);
    EXPECT_EQ(clip.events()[1].function, "Middle");
    EXPECT_EQ(clip.events()[2].function, "Late");
    EXPECT_EQ(clip.events()[2].time, 1);

    Log::SetSink([&](LogLevel, const std::string& line) { errors.push_back(line); });
    EXPECT_EQ(AnimationClip::Make("Negative", -2).length(), 0);
    Log::SetSink(nullptr);
    // The list was not cleared in between: four earlier errors plus one for the negative length.
    EXPECT_EQ(errors.size(), 5u);
}

}  // namespace
