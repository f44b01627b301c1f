// The fidget spinner toy through the real app: the whirr's pitch, spinning by an arm, carrying a marble.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/game_shell.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/target_joint_2d.h"
#include "games/mini/common/toy_test.h"
#include "games/mini/fidget_spinner/game.h"
#include "games/mini/fidget_spinner/scene.h"
#include "games/mini/fidget_spinner/snipper.h"

using namespace engine;

namespace {

class FidgetSpinnerTest : public MiniCommon::testing::ToyTest {
  protected:
    GameObject* Spinner() const { return Find("Spinner"); }
    Rigidbody2D* SpinnerBody() const { return Spinner()->GetComponent<Rigidbody2D>(); }
    AudioSource* Whirr() const { return Spinner()->GetComponent<AudioSource>(); }
    MiniFidgetSpinner::Game* TheGame() const { return Root()->GetComponent<MiniFidgetSpinner::Game>(); }
    // The centre of arm `arm`'s end, where its weight bearing sits.
    Vec2 ArmEnd(int arm) const {
        const float a = (SpinnerBody()->rotation() + 90 + 120 * arm) * std::numbers::pi_v<float> / 180;
        return Vec2{std::cos(a), std::sin(a)} * MiniFidgetSpinner::kArmReach;
    }
};

TEST_F(FidgetSpinnerTest, TheWhirrsPitchIsTheSpinSpeedOverTwelveHundred) {
    struct Case {
        float degreesPerSecond, pitch;
    } cases[] = {{0, 0}, {600, 0.5f}, {-600, 0.5f}, {1200, 1}, {2400, 2}};
    Boot(MiniFidgetSpinner::kModule);
    AudioSource* whirr = Whirr();
    // Playing round and round from the start, silent while the spinner rests.
    EXPECT_TRUE(whirr->isPlaying());
    EXPECT_TRUE(whirr->loop());
    EXPECT_NE(whirr->clip()->name().find("/spin#"), std::string::npos) << whirr->clip()->name();
    EXPECT_FLOAT_EQ(whirr->pitch(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.degreesPerSecond << " degrees per second");
        SpinnerBody()->SetAngularVelocity(c.degreesPerSecond);
        app->Step();
        // The bearings slow it a hair within the frame; the pitch follows what is left.
        EXPECT_NEAR(whirr->pitch(), std::abs(SpinnerBody()->angularVelocity()) / 1200, 1e-4f);
        EXPECT_NEAR(whirr->pitch(), c.pitch, 0.01f);
    }
    EXPECT_FLOAT_EQ(MiniFidgetSpinner::Snipper::PitchFor(-2400), 2);
}

TEST_F(FidgetSpinnerTest, AnArmDraggedRoundSpinsTheSpinnerWhichKeepsSpinningOnItsPivot) {
    Boot(MiniFidgetSpinner::kModule);
    const Vec2 start = ArmEnd(0);
    Down(start);
    MiniFidgetSpinner::Game* game = TheGame();
    ASSERT_NE(game->mDrag.joint(), nullptr);
    EXPECT_EQ(game->mDrag.joint()->gameObject(), Spinner());
    EXPECT_EQ(game->mDrag.carried(), nullptr);
    EXPECT_FLOAT_EQ(game->mDrag.joint()->maxForce(), 20000);
    // A quick quarter turn anticlockwise round the pivot, then the finger lifts.
    const float a0 = std::atan2(start.y, start.x);
    for (int i = 1; i <= 8; ++i) {
        const float a = a0 + (std::numbers::pi_v<float> / 2) * i / 8;
        Move(Vec2{std::cos(a), std::sin(a)} * MiniFidgetSpinner::kArmReach);
    }
    Up(Vec2{std::cos(a0 + 1.6f), std::sin(a0 + 1.6f)} * MiniFidgetSpinner::kArmReach);
    EXPECT_EQ(Spinner()->GetComponent<TargetJoint2D>(), nullptr);
    EXPECT_EQ(game->mDrag.joint(), nullptr);
    const float flung = SpinnerBody()->angularVelocity();
    EXPECT_GT(flung, 300);
    EXPECT_GT(Whirr()->pitch(), 0.25f);
    // Free of the finger it spins on, slowing gently, never leaving its pivot.
    app->StepSeconds(1);
    EXPECT_GT(SpinnerBody()->angularVelocity(), 0.8f * flung);
    EXPECT_LT(SpinnerBody()->angularVelocity(), flung);
    EXPECT_LT(Spinner()->transform().position().xy().Length(), 0.01f);
}

TEST_F(FidgetSpinnerTest, AMarbleTouchedIsCarriedUnderTheFingerWithoutASpring) {
    Boot(MiniFidgetSpinner::kModule);
    GameObject* marble = Find("Marbles/Marble0");
    const Vec2 at = marble->transform().position().xy();
    Down(at + Vec2{0.15f, 0.1f});
    MiniFidgetSpinner::Game* game = TheGame();
    EXPECT_EQ(game->mDrag.carried(), marble->GetComponent<Collider2D>());
    EXPECT_EQ(game->mDrag.joint(), nullptr);
    EXPECT_EQ(marble->GetComponent<TargetJoint2D>(), nullptr);
    // Slid along the felt, it sits under the finger once the finger rests.
    const Vec2 to = at + Vec2{1.5f, 1.2f};
    for (int i = 1; i <= 10; ++i) Move(Vec2::Lerp(at, to, i / 10.0f));
    app->Step(3);
    EXPECT_LT(Vec2::Distance(marble->transform().position().xy(), to), 0.02f);
    Up(to);
    EXPECT_EQ(game->mDrag.carried(), nullptr);
    app->Step(20);
    EXPECT_LT(Vec2::Distance(marble->transform().position().xy(), to), 0.05f);
    // The spinner was never touched.
    EXPECT_FLOAT_EQ(SpinnerBody()->angularVelocity(), 0);
}

TEST_F(FidgetSpinnerTest, AMarbleRolledIntoTheRimClinksByHowHardItHit) {
    struct Case {
        float speed;
        bool heard;
        float volume;
    } cases[] = {{4, false, 0}, {12, true, 0.4f}, {40, true, 1}};
    Boot(MiniFidgetSpinner::kModule);
    GameObject* marble = Find("Marbles/Marble0");  // bottom left, near the rim
    auto* body = marble->GetComponent<Rigidbody2D>();
    auto* audio = marble->GetComponent<AudioSource>();
    body->SetLinearDamping(0);  // so it meets the rim at the speed it was given
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "speed " << c.speed);
        audio->Stop();
        audio->SetVolume(0.123f);
        body->SetPosition({-2.6f, -5.2f});
        body->SetVelocity({0, -c.speed});
        ExpectHit(audio, c.heard, c.volume, MiniFidgetSpinner::kClinkRecipe);
        // Off the rim again before the next throw, so that one is a new hit.
        body->SetVelocity({});
        body->SetPosition({-2.6f, -4});
        app->Step(3);
    }
}

TEST_F(FidgetSpinnerTest, OnBothScreensTheMarblesStartOnTheFeltClearOfTheSpinner) {
    for (const char* device : {"PhonePortrait", "PhoneLandscape"}) {
        SCOPED_TRACE(device);
        Boot(MiniFidgetSpinner::kModule, 1, device);
        GameObject* marbles = Find("Marbles");
        ASSERT_EQ(marbles->childCount(), 4);
        const Camera* camera = ToyCamera();
        const float band = App::TopBandPixels() / App::DesignSize().y * Screen::height();
        for (int i = 0; i < marbles->childCount(); ++i) {
            const Vec2 p = marbles->GetChild(i)->transform().position().xy();
            EXPECT_GT(p.Length(), MiniFidgetSpinner::kArmReach + MiniFidgetSpinner::kTipRadius +
                                      MiniFidgetSpinner::kMarbleRadius + 0.3f);
            // On screen, below the shell's top band.
            const Vec3 s = camera->WorldToScreenPoint({p.x, p.y, 0});
            EXPECT_GT(s.x, 0);
            EXPECT_LT(s.x, Screen::width());
            EXPECT_GT(s.y, 0);
            EXPECT_GT(Screen::height() - s.y, band);
        }
        EXPECT_LT(Spinner()->transform().position().xy().Length(), 1e-4f);
    }
}

}  // namespace
