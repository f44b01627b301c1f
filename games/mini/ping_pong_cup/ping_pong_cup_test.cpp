// The ping-pong cup toy through the real app: grabbing, the release line, landings and bounces.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/target_joint_2d.h"
#include "games/mini/common/toy_test.h"
#include "games/mini/ping_pong_cup/ball.h"
#include "games/mini/ping_pong_cup/game.h"
#include "games/mini/ping_pong_cup/scene.h"

using namespace engine;
using MiniPingPongCup::Game;

namespace {

class PingPongCupTest : public MiniCommon::testing::ToyTest {
  protected:
    void SetUp() override {
        ToyTest::SetUp();
        Boot(MiniPingPongCup::kModule);
    }
    Game* TheGame() const { return Game::instance; }
    GameObject* Ball() const { return Find("Ball"); }
    GameObject* Cup() const { return Find("CupStand/Cup"); }
    Rigidbody2D* BallBody() const { return Ball()->GetComponent<Rigidbody2D>(); }
    Vec2 BallAt() const { return Ball()->transform().position().xy(); }
    Vec3 PictureScale() const { return Ball()->GetChild(0)->transform().localScale(); }
    std::string Score() const { return app->Label(MiniCommon::testing::kRoot + "/Canvas/Score/Count"); }
    bool Held() const { return Ball()->GetComponent<TargetJoint2D>() != nullptr; }

    // Lets the ball fall into the cup's mouth from just above it, wherever the cup stands.
    void DropIntoCup() {
        const Vec3 above = Cup()->transform().TransformPoint({0, MiniPingPongCup::kCupHeight + 0.45f, 0});
        BallBody()->SetVelocity({0, 0});
        BallBody()->SetPosition(above.xy());
    }
    // Steps until the count shows `count` (at most `seconds`); how long that took.
    float SecondsUntilScore(const std::string& count, float seconds) {
        for (int f = 1; f <= (int)(seconds * 60); ++f) {
            app->Step();
            if (Score() == count) return f / 60.0f;
        }
        return -1;
    }
};

TEST_F(PingPongCupTest, OnlyATouchThatBeginsOnTheBallPicksItUp) {
    struct Case {
        const char* where;
        Vec2 point;
    } cases[] = {
        {"the cup", {0, 3.64f + 0.6f}},
        {"the cup's shelf", {0.6f, 3.64f - 0.07f}},
        {"the table", {1.5f, MiniPingPongCup::kTableTop - 0.1f}},
        {"the left wall", {-3.74f, 0}},
        {"empty air", {1.5f, 1.5f}},
    };
    app->StepSeconds(0.5f);  // the ball has dropped onto the table and come to rest there
    const Vec2 rest = BallAt();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Down(c.point);
        for (int i = 1; i <= 10; ++i) Move(c.point + Vec2{0.1f * i, 0.1f * i});
        EXPECT_EQ(TheGame()->m_TargetJoint(), nullptr);
        EXPECT_FALSE(Held());
        Up(c.point + Vec2{1, 1});
        EXPECT_LT(Vec2::Distance(BallAt(), rest), 1e-3f);
    }
    // A ball that is not dynamic is not picked up either.
    BallBody()->SetBodyType(BodyType2D::Kinematic);
    Down(rest);
    EXPECT_FALSE(Held());
    Up(rest);
    BallBody()->SetBodyType(BodyType2D::Dynamic);

    // On the ball itself, off its centre: held at the touched point, with the toys' spring.
    const Vec2 touch = rest + Vec2{0.12f, 0.1f};
    Down(touch);
    auto* joint = TheGame()->m_TargetJoint();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint, Ball()->GetComponent<TargetJoint2D>());
    EXPECT_NEAR(joint->anchor().x, 0.12f, 0.01f);
    EXPECT_NEAR(joint->anchor().y, 0.1f, 0.01f);
    EXPECT_FLOAT_EQ(joint->dampingRatio(), 1);
    EXPECT_FLOAT_EQ(joint->frequency(), 5);
    EXPECT_FLOAT_EQ(joint->maxForce(), 20000);
    // Dragged sideways under the line, it follows; lifting the finger lets it go.
    for (int i = 1; i <= 20; ++i) Move(touch + Vec2{-0.1f * i, 0.5f});
    app->Step(30);
    EXPECT_LT(Vec2::Distance(BallAt(), touch + Vec2{-2, 0.5f} - Vec2{0.12f, 0.1f}), 0.1f);
    Up(touch + Vec2{-2, 0.5f});
    EXPECT_FALSE(Held());
    EXPECT_EQ(TheGame()->m_TargetJoint(), nullptr);
}

TEST_F(PingPongCupTest, CarryingTheBallOverTheLineLetsItFlyOnWhileTheFingerStaysDown) {
    const Vec2 start = BallAt();
    Down(start);
    ASSERT_TRUE(Held());
    // A quick upward swing, 0.2 units a frame: the ball is let go in the frame it reaches the
    // line, and flies on upward with the speed of the swing.
    Vec2 finger = start;
    int releasedAt = -1;
    for (int f = 1; f <= 40 && releasedAt < 0; ++f) {
        finger = finger + Vec2{0, 0.2f};
        Move(finger);
        if (!Held()) releasedAt = f;
    }
    ASSERT_GT(releasedAt, 0) << "never let go";
    EXPECT_EQ(TheGame()->m_TargetJoint(), nullptr);
    EXPECT_NEAR(BallAt().y, MiniPingPongCup::kReleaseLineY, MiniPingPongCup::kBallRadius + 0.35f);
    EXPECT_GT(BallBody()->velocity().y, 3);
    // The finger, still down, now sweeps down and aside: nothing follows it and nothing is
    // picked up again; the ball goes where it was thrown.
    const float rising = BallBody()->velocity().y;
    for (int i = 0; i < 10; ++i) {
        finger = finger + Vec2{0.2f, -0.3f};
        Move(finger);
        EXPECT_FALSE(Held());
    }
    EXPECT_LT(BallBody()->velocity().y, rising);  // slowed by gravity alone, not pulled down
    EXPECT_NEAR(BallBody()->velocity().x, 0, 0.05f);
    Up(finger);
}

TEST_F(PingPongCupTest, ALandingCountsAfterOnePointTwoSecondsAndMovesTheCupOn) {
    DropIntoCup();
    // Into the mouth: the picture is squeezed to fit it.
    for (int f = 0; f < 30 && PictureScale().x > 1.5f; ++f) app->Step();
    EXPECT_FLOAT_EQ(PictureScale().x, 1.3328f);
    EXPECT_FLOAT_EQ(PictureScale().y, 1.666f);
    // It lies on the bottom a good second before it counts.
    float took = SecondsUntilScore("1", 3);
    ASSERT_GT(took, 0) << "never counted";
    EXPECT_GT(took, 1.2f);
    EXPECT_LT(took, 1.2f + 0.6f);
    EXPECT_EQ(TheGame()->mCupIndex, 1);
    // Back at the start, unsqueezed and still; the cup on place 1, turned 15 degrees.
    EXPECT_NEAR(BallAt().x, 0, 0.05f);
    EXPECT_NEAR(BallAt().y, -3.5f, 0.05f);
    EXPECT_FLOAT_EQ(PictureScale().x, 1.666f);
    EXPECT_NEAR(Cup()->transform().localPosition().x, 2.12f, 1e-4f);
    EXPECT_NEAR(Cup()->transform().localPosition().y, 3.64f, 1e-4f);
    EXPECT_NEAR(Cup()->transform().rotation().EulerZDegrees(), 15, 1e-3f);
}

// A landing reaches the game as the bottom's "FireNewLevel", 1.2 s after the ball got there (the
// test above); these send that signal straight away to walk through the count quickly.
TEST_F(PingPongCupTest, ALandingSignalWithinHalfASecondOfACountedOneIsIgnored) {
    GameObject* bottom = Find("CupStand/Cup/Bottom");
    bottom->SendMessage("FireNewLevel");
    EXPECT_EQ(Score(), "1");
    app->StepSeconds(0.3f);
    bottom->SendMessage("FireNewLevel");  // a stray confirmation right after the counted one
    EXPECT_EQ(Score(), "1");
    EXPECT_EQ(TheGame()->mCupIndex, 1);
    EXPECT_NEAR(Cup()->transform().localPosition().x, 2.12f, 1e-4f);
    app->StepSeconds(0.25f);  // past the guard
    bottom->SendMessage("FireNewLevel");
    EXPECT_EQ(Score(), "2");
    EXPECT_NEAR(Cup()->transform().localPosition().x, -2.12f, 1e-4f);
}

TEST_F(PingPongCupTest, FiveLandingsTakeTheCupRoundItsPlacesAndBackToTheFirst) {
    struct Place {
        float x, y, angle;
    } places[] = {
        {2.12f, 3.64f, 15}, {-2.12f, 3.64f, -15}, {2.27f, 0.15f, 0}, {-2.27f, 0.15f, 0}, {0, 3.64f, 0}};
    GameObject* bottom = Find("CupStand/Cup/Bottom");
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(::testing::Message() << "landing " << i + 1);
        bottom->SendMessage("FireNewLevel");
        EXPECT_EQ(Score(), std::to_string(i + 1));
        const Vec3 at = Cup()->transform().localPosition();
        EXPECT_NEAR(at.x, places[i].x, 1e-4f);
        EXPECT_NEAR(at.y, places[i].y, 1e-4f);
        EXPECT_NEAR(Cup()->transform().rotation().EulerZDegrees(), places[i].angle, 1e-3f);
        app->StepSeconds(0.55f);
    }
    // And the ball can land in the cup on its first place again.
    DropIntoCup();
    EXPECT_GT(SecondsUntilScore("6", 3), 0);
}

TEST_F(PingPongCupTest, BouncesSoundAboveSpeedFiveAtSpeedOverThirty) {
    struct Case {
        float speed;
        bool heard;
        float volume;
    } cases[] = {{3, false, 0}, {4.8f, false, 0}, {15, true, 0.5f}, {24, true, 0.8f}};

    auto* audio = Ball()->GetComponent<MiniPingPongCup::Ball>()->audio1;
    ASSERT_EQ(audio, Ball()->GetComponent<AudioSource>());
    BallBody()->SetLinearDamping(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "speed " << c.speed);
        // Out of touch with everything for a physics step or two first (frames are 60 a second,
        // steps 50), so the hit is a new contact.
        BallBody()->SetVelocity({});
        BallBody()->SetPosition({1.5f, 0});
        app->Step(3);
        // Flung down onto the table from just above it (too close for gravity to add speed).
        BallBody()->SetPosition({1.5f, MiniPingPongCup::kTableTop + MiniPingPongCup::kBallRadius + 0.02f});
        BallBody()->SetVelocity({0, -c.speed});
        audio->Stop();
        audio->SetVolume(0.123f);
        ExpectHit(audio, c.heard, c.volume, "ball_bounce");
    }
}

}  // namespace
