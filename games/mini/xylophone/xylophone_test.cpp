// The xylophone through the real app: the mallet under the finger, each bar's note and hit effect.
#include "games/mini/xylophone/xylophone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics3d/collider_3d.h"
#include "engine/physics3d/rigidbody_3d.h"
#include "games/mini/common/toy_test.h"
#include "games/mini/xylophone/fx.h"
#include "games/mini/xylophone/game.h"
#include "games/mini/xylophone/scene.h"

using namespace engine;
using namespace MiniXylophone;

namespace {

class XylophoneToyTest : public MiniCommon::testing::ToyTest {
  protected:
    GameObject* Bar(int i) const { return Find("Bars/Bar" + std::to_string(i)); }
    AudioSource* Note(int i) const { return Bar(i)->GetComponent<AudioSource>(); }
    GameObject* Mallet() const { return Find("Mallet"); }
    Vec3 MalletAt() const { return Mallet()->transform().position(); }

    // A point of the bars' top plane as the finger touches it.
    Vec2 OnTop(float x, float z) const { return Screen({x, kBarTop}, z); }

    // The left edge of bar i's hit zone (its box is turned only a few degrees).
    float ZoneLeft(int i) const {
        auto* box = Bar(i)->GetComponent<BoxCollider3D>();
        return Bar(i)->transform().position().x - box->size().x / 2;
    }

    std::vector<GameObject*> Effects() const {
        std::vector<GameObject*> out;
        GameObject* bars = Find("Bars");
        for (int i = 0; i < bars->childCount(); ++i)
            if (bars->GetChild(i)->name() == "Fx(Clone)" && !bars->GetChild(i)->destroyPending())
                out.push_back(bars->GetChild(i));
        return out;
    }

    // Silences every bar, so that after the next frames a sounding bar is one struck in them.
    void Hush() {
        for (int i = 0; i < kBarCount; ++i) Note(i)->Stop();
    }
    enum class Finger { Still, Down, Move, Up };
    // Steps one frame (with the finger's event at screen point `at`) and counts the bars it
    // sounded.
    void Frame(std::vector<int>& struck, Finger finger = Finger::Still, Vec2 at = {}) {
        switch (finger) {
            case Finger::Still:
                app->Step();
                break;
            case Finger::Down:
                app->TouchDown(at);
                break;
            case Finger::Move:
                app->TouchMove(at);
                break;
            case Finger::Up:
                app->TouchUp(at);
                break;
        }
        for (int i = 0; i < kBarCount; ++i)
            if (Note(i)->isPlaying()) {
                ++struck[i];
                Note(i)->Stop();
            }
    }
};

TEST_F(XylophoneToyTest, ASlideSoundsEachBarOnceWithOneEffectWhereTheMalletCameIn) {
    // A finger slid along z = 0.3 from left of the low bar to right of the high one, in so many
    // frames. In one frame the sweep still meets all eight, each effect over its own bar, not
    // where the frame left the mallet.
    struct Case {
        const char* device;
        std::vector<int> slides;
    } cases[] = {{"PhonePortrait", {40, 1}}, {"PhoneLandscape", {40}}};
    // The mallet's swept positions fall at most this far apart (64 points over the slide).
    constexpr float kSampleSpacing = 0.12f;
    for (const Case& c : cases) {
        Boot(kModule, 1, c.device);
        for (int frames : c.slides) {
            SCOPED_TRACE(::testing::Message() << c.device << ", " << frames << " frames");
            const std::vector<GameObject*> before = Effects();
            Hush();
            std::vector<int> struck(kBarCount, 0);
            const float z = 0.3f, fromX = BarX(0) - 0.9f, toX = BarX(kBarCount - 1) + 0.9f;
            Frame(struck, Finger::Down, OnTop(fromX, z));
            const Vec3 start = MalletAt();
            for (int k = 1; k <= frames; ++k)
                Frame(struck, Finger::Move, OnTop(fromX + (toX - fromX) * k / frames, z));
            for (int k = 0; k < 3; ++k) Frame(struck);
            const Vec3 end = MalletAt();
            Frame(struck, Finger::Up, OnTop(toX, z));
            EXPECT_EQ(struck, std::vector<int>(kBarCount, 1));

            std::vector<GameObject*> fx;
            for (GameObject* e : Effects())
                if (std::find(before.begin(), before.end(), e) == before.end()) fx.push_back(e);
            ASSERT_EQ((int)fx.size(), kBarCount);
            for (int i = 0; i < kBarCount; ++i) {
                SCOPED_TRACE(::testing::Message() << "bar " << i);
                // Each bar plays its own note of the scale, low on the left.
                EXPECT_NE(Note(i)->clip()->name().find("/xylo_" + std::to_string(i) + "#"),
                          std::string::npos);
                const Vec3 p = fx[i]->transform().position();
                EXPECT_FLOAT_EQ(p.y, Xylophone::kFxHeight);
                // On the mallet's way (x and z: the mallet moves on a plane tilted to the bars)...
                const float t = (p.x - start.x) / (end.x - start.x);
                EXPECT_NEAR(p.z, start.z + (end.z - start.z) * t, 0.01f);
                // ... where the ball, coming from the left, first touched the bar's zone.
                EXPECT_GE(p.x, ZoneLeft(i) - kMalletRadius - 1e-3f);
                EXPECT_LE(p.x, ZoneLeft(i) - kMalletRadius + kSampleSpacing);
            }
        }
    }
}

TEST_F(XylophoneToyTest, TheMalletStrikesWhereItLandsAndOnlyWhatItEnters) {
    Boot(kModule, 1, "PhoneLandscape");
    auto* game = Root()->GetComponent<Game>();
    const float depth = ToyCamera()->WorldToScreenPoint(MalletAt()).z;
    EXPECT_EQ(MalletAt(), game->mRestPosition);
    Hush();
    std::vector<int> struck(kBarCount, 0);
    // The mallet lies in front of the high bars; a touch on bar 3 puts it there without crossing
    // bars 4 to 7 on the way.
    Frame(struck, Finger::Down, OnTop(BarX(3), -0.4f));
    Frame(struck);
    EXPECT_EQ(struck, (std::vector<int>{0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_NEAR(ToyCamera()->WorldToScreenPoint(MalletAt()).z, depth, 1e-3f) << "keeps its distance";
    ASSERT_EQ(Effects().size(), 1u);

    // Resting and wiggling on the bar is one strike.
    for (float dz : {0.1f, 0.3f, 0.5f, 0.2f}) Frame(struck, Finger::Move, OnTop(BarX(3) + 0.1f, dz));
    for (int k = 0; k < 10; ++k) Frame(struck);
    EXPECT_EQ(struck[3], 1);

    // Lifting takes the mallet off the bars (back to its place), so the next tap on the same bar
    // strikes it again.
    Frame(struck, Finger::Up, OnTop(BarX(3), 0.2f));
    EXPECT_EQ(MalletAt(), game->mRestPosition);
    Frame(struck);
    Frame(struck, Finger::Down, OnTop(BarX(3), 0.2f));
    Frame(struck);
    EXPECT_EQ(struck, (std::vector<int>{0, 0, 0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(Effects().size(), 2u);
    // Played on the mat in front of the bars: nothing.
    Frame(struck, Finger::Up, OnTop(BarX(3), 0.2f));
    Frame(struck, Finger::Down, OnTop(BarX(1), -2.6f));
    Frame(struck);
    Frame(struck, Finger::Move, OnTop(BarX(6), -2.6f));
    Frame(struck);
    EXPECT_EQ(struck, (std::vector<int>{0, 0, 0, 2, 0, 0, 0, 0}));
}

TEST_F(XylophoneToyTest, AnEffectIsGoneOneSecondAfterItsStrike) {
    Boot(kModule);
    app->TouchDown(OnTop(BarX(2), 0));
    // The strike comes with the next physics step.
    for (int k = 0; k < 3 && Effects().empty(); ++k) app->Step();
    ASSERT_EQ(Effects().size(), 1u);
    app->StepSeconds(Fx::kLifetime - 0.1f);
    EXPECT_EQ(Effects().size(), 1u);
    app->StepSeconds(0.15f);
    EXPECT_TRUE(Effects().empty());
}

}  // namespace
