// The pool table through the real app: aiming, shots, the camera, pockets, racks and sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/mini/common/toy_test.h"
#include "games/mini/pool/ball_red.h"
#include "games/mini/pool/ball_white.h"
#include "games/mini/pool/game.h"
#include "games/mini/pool/scene.h"

using namespace engine;
using MiniPool::BallRed;
using MiniPool::BallWhite;
using MiniPool::Game;

namespace {

constexpr Vec2 kSpot{0, -2};
// The fifteen spots of a rack, as the table is set: the apex toward the white ball, five rows.
const Vec2 kRackSpots[] = {
    {0, 2.0f},       {-0.25f, 2.44f},  {0.25f, 2.44f},   {-0.51f, 2.88f}, {0, 2.88f},
    {0.51f, 2.88f},  {-0.762f, 3.32f}, {-0.255f, 3.32f}, {0.255f, 3.32f}, {0.762f, 3.32f},
    {-1.02f, 3.76f}, {-0.51f, 3.76f},  {0, 3.76f},       {0.51f, 3.76f},  {1.02f, 3.76f},
};
// The bottom-right corner pocket's centre.
constexpr Vec2 kCornerPocket{2.58f, -4.83f};

class PoolTest : public MiniCommon::testing::ToyTest {
  protected:
    void SetUp() override {
        ToyTest::SetUp();
        Boot(MiniPool::kModule);
    }
    Game* game() const { return Root()->GetComponent<Game>(); }
    BallWhite* white() const { return Find("BallWhite")->GetComponent<BallWhite>(); }
    Rigidbody2D* whiteBody() const { return Find("BallWhite")->GetComponent<Rigidbody2D>(); }
    Vec2 WhiteAt() const { return Find("BallWhite")->transform().position().xy(); }
    std::vector<GameObject*> RedBalls() const {
        std::vector<GameObject*> out;
        GameObject* list = Find("RedBalls");
        for (int i = 0; i < list->childCount(); ++i) out.push_back(list->GetChild(i));
        return out;
    }
    std::string Counter() const { return game()->mScore->text; }
    float CameraZ() const { return ToyCamera()->transform().position().z; }
    bool LightOn() const { return Find("BallWhite/Light")->activeSelf(); }
    // The power bar and the aiming line, which always come and go together.
    bool AimShown() const {
        const bool bar = Find("BallWhite/Power")->activeSelf(), line = Find("BallWhite/Direct")->activeSelf();
        EXPECT_EQ(bar, line);
        return bar;
    }

    // Leaves only the red ball `keep` of the rack (-1: none) on the table.
    GameObject* KeepOneRedBall(int keep) {
        GameObject* kept = nullptr;
        std::vector<GameObject*> reds = RedBalls();
        for (int i = 0; i < (int)reds.size(); ++i)
            if (i == keep)
                kept = reds[i];
            else
                Destroy(reds[i]);
        app->Step();
        return kept;
    }
    // A touch on the white ball at `offset` from its centre, lifted without moving.
    void TapWhiteBall(Vec2 offset = {}) {
        const Vec2 p = WhiteAt() + offset;
        Down(p);
        Up(p);
        app->Step();  // the finger is gone in this frame: the shot
    }
    // Touches the white ball at `down`, pulls the finger to `lift` (world points) and lets go.
    void Shoot(Vec2 down, Vec2 lift) {
        Down(down);
        Move(lift);
        Up(lift);
        app->Step();
    }
    // Steps until the game is back at Idle (the table quiet), at most `seconds`.
    bool WaitForIdle(float seconds = 12) {
        for (int f = 0; f < seconds * 60; ++f) {
            if (game()->mStatus == Game::Status::Idle) return true;
            app->Step();
        }
        return game()->mStatus == Game::Status::Idle;
    }
    // Puts the white ball back on its spot, at rest, and waits for the table to be quiet.
    void ResetWhiteBall() {
        whiteBody()->SetPosition(kSpot);
        whiteBody()->SetVelocity({});
        ASSERT_TRUE(WaitForIdle());
    }
};

TEST_F(PoolTest, TheTableOpensWithAFullRackTheWhiteBallLitOnItsSpotAndTheCounterAtZero) {
    const std::vector<GameObject*> reds = RedBalls();
    ASSERT_EQ(reds.size(), 15u);
    for (size_t i = 0; i < reds.size(); ++i) {
        EXPECT_LT(Vec2::Distance(reds[i]->transform().position().xy(), kRackSpots[i]), 1e-4f) << "ball " << i;
        EXPECT_NE(reds[i]->GetComponent<BallRed>(), nullptr);
    }
    EXPECT_LT(Vec2::Distance(WhiteAt(), kSpot), 1e-4f);
    EXPECT_EQ(game()->mStatus, Game::Status::Idle);
    EXPECT_TRUE(LightOn());
    EXPECT_FALSE(AimShown());
    EXPECT_EQ(Counter(), "0");
    EXPECT_FLOAT_EQ(CameraZ(), -11.5f);
    // The counter sits on its plate, wherever the screen puts the plate.
    const Vec3 plate = ToyCamera()->WorldToScreenPoint(Find("ScorePlate")->transform().position());
    const Rect label = game()->mScore->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(label.Center().x, plate.x, 1);
    EXPECT_NEAR(label.Center().y, Screen::height() - plate.y, 1);
}

TEST_F(PoolTest, ATouchThatBeginsOffTheWhiteBallDoesNothingEvenWhenItDrags) {
    struct Case {
        const char* where;
        Vec2 point;
    } cases[] = {
        {"on the felt", {-1.2f, -0.5f}},
        {"on a red ball", kRackSpots[4]},
        {"on a cushion", {-2.6f, 1.5f}},
        {"on the rail", {0, -5.2f}},
        {"just beside the white ball", kSpot + Vec2{0.3f, 0}},
    };
    const std::vector<Vec2> before = [&] {
        std::vector<Vec2> at;
        for (GameObject* b : RedBalls()) at.push_back(b->transform().position().xy());
        return at;
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Down(c.point);
        // Dragging across the white ball and far down the table, as a pull-back would.
        for (int i = 1; i <= 8; ++i) Move(Vec2::Lerp(c.point, kSpot + Vec2{0, -2.5f}, i / 8.0f));
        EXPECT_EQ(game()->mStatus, Game::Status::Idle);
        EXPECT_TRUE(LightOn());
        EXPECT_FALSE(AimShown());
        Up(kSpot + Vec2{0, -2.5f});
        app->Step(5);
        EXPECT_EQ(game()->mStatus, Game::Status::Idle);
        EXPECT_EQ(Counter(), "0");
        EXPECT_FLOAT_EQ(CameraZ(), -11.5f);
        EXPECT_LT(Vec2::Distance(WhiteAt(), kSpot), 1e-4f);
        EXPECT_FLOAT_EQ(whiteBody()->speed(), 0);
    }
    std::vector<GameObject*> reds = RedBalls();
    for (size_t i = 0; i < reds.size(); ++i)
        EXPECT_LT(Vec2::Distance(reds[i]->transform().position().xy(), before[i]), 1e-4f);
}

TEST_F(PoolTest, LiftingTheFingerShootsAwayFromItAndCountsTheShot) {
    // Pulling back from the touch-down point: strength is the pull clamped to [1, 2], and the
    // push is strength * pull * 300 for one 0.02 s step on the 1 kg ball.
    struct Case {
        const char* what;
        Vec2 down, lift;  // from the ball's centre
        float strength, speed;
    } cases[] = {
        {"a tap on the centre", {0, 0}, {0, 0}, 1, 0},
        {"a tap off the centre", {0.2f, 0}, {0.2f, 0}, 1, 1 * 0.2f * 300 * 0.02f},
        {"a middling pull", {0, 0.1f}, {-1.2f, 0.9f}, 1.5f, 1.5f * 1.5f * 6},
        {"a pull past full strength", {0, -0.1f}, {-2.5f, 0.5f}, 2, 2 * std::hypot(2.5f, 0.5f) * 6},
    };
    int shots = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Down(kSpot + c.down);
        EXPECT_EQ(game()->mStatus, Game::Status::Power);
        EXPECT_FALSE(LightOn());
        EXPECT_TRUE(AimShown());
        EXPECT_TRUE(Find("Hand")->activeSelf());
        if (c.lift.x != c.down.x || c.lift.y != c.down.y) Move(kSpot + c.lift);
        EXPECT_NEAR(white()->GetPower(), c.strength, 1e-3f);
        Up(kSpot + c.lift);
        EXPECT_EQ(game()->mStatus, Game::Status::Power) << "the finger is up in the next frame";
        app->Step();
        EXPECT_EQ(game()->mStatus, Game::Status::Run);
        EXPECT_EQ(Counter(), std::to_string(++shots));
        EXPECT_FLOAT_EQ(white()->GetPower(), 0);
        EXPECT_FALSE(LightOn());
        EXPECT_FALSE(AimShown());
        EXPECT_FALSE(Find("Hand")->activeSelf());
        // The push lands in the next physics step (the cloth's damping takes about 1%).
        for (int f = 0; f < 3 && whiteBody()->speed() == 0; ++f) app->Step();
        EXPECT_NEAR(whiteBody()->speed(), c.speed / 1.011f, 0.01f + 0.01f * c.speed);
        if (c.speed > 0) {
            const Vec2 away = (Vec2{} - c.lift).Normalized();
            const Vec2 v = whiteBody()->velocity().Normalized();
            EXPECT_GT(v.x * away.x + v.y * away.y, 0.999f);
        }
        ResetWhiteBall();
        EXPECT_TRUE(LightOn());
    }
}

TEST_F(PoolTest, TheBarStretchesToTheFingerAndTheArrowPointsTheOtherWay) {
    Down(kSpot + Vec2{0.05f, 0.05f});
    const struct {
        Vec2 finger;
        float angle, stretch, strength;
    } steps[] = {
        {{0, -1.5f}, 270, 1.5f, 1.5f},       // straight down the table
        {{0.5f, 0}, 360, 1, 1},              // short, to the right
        {{-2, 2}, 135, std::sqrt(8.0f), 2},  // up-left, past full strength
        {{2.4f, 0.7f}, 360 + 16.26f, 2.5f, 2},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.finger.x << ", " << s.finger.y);
        Move(kSpot + s.finger);
        EXPECT_NEAR(Find("BallWhite/Power")->transform().eulerZ(), std::remainder(s.angle, 360.0f), 0.05f);
        EXPECT_NEAR(Find("BallWhite/Direct")->transform().eulerZ(), std::remainder(s.angle + 180, 360.0f),
                    0.05f);
        EXPECT_NEAR(Find("BallWhite/Power")->transform().localScale().x, s.stretch, 1e-3f);
        EXPECT_NEAR(white()->GetPower(), s.strength, 1e-3f);
        EXPECT_LT(Vec2::Distance(Find("Hand")->transform().position().xy(), kSpot + s.finger), 0.01f);
    }
    // The angle is measured from +x counter-clockwise and given in [90, 450).
    const struct {
        Vec2 to;
        float angle;
    } angles[] = {{{0, 1}, 90},  {{-1, 0}, 180}, {{0, -1}, 270}, {{1, -0.001f}, 359.94f},
                  {{1, 0}, 360}, {{1, 1}, 405}};
    for (const auto& a : angles)
        EXPECT_NEAR(BallWhite::CalculateAngle({1, 1, 0}, {1 + a.to.x, 1 + a.to.y, 0}), a.angle, 0.01f)
            << a.angle;
}

TEST_F(PoolTest, PullingBackHardBacksTheCameraAwayAndItComesBack) {
    // Frames until z reaches `target` at 0.1 a frame; every frame's move is checked.
    auto Drift = [&](float target, bool finger, Vec2 at) {
        float z = CameraZ();
        for (int f = 0; f < 45; ++f) {
            if (finger)
                Move(at);  // the finger keeps moving a hair while it holds
            else
                app->Step();
            const float step = CameraZ() - z;
            EXPECT_LE(std::fabs(step), 0.1f + 1e-4f) << "frame " << f;
            z = CameraZ();
            if (std::fabs(z - target) < 1e-4f) return f + 1;
            // The camera is placed before each step is taken, so it sets off a frame late.
            if (f > 0) {
                EXPECT_GT(std::fabs(step), 0.1f - 1e-4f) << "frame " << f;
            }
        }
        return -1;
    };
    const Vec2 far = kSpot + Vec2{0.3f, -1.7f};   // a pull of 1.73
    const Vec2 near = kSpot + Vec2{0.3f, -1.2f};  // 1.24
    Down(kSpot);
    int frames = Drift(-14.5f, true, far);
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 31);
    EXPECT_FLOAT_EQ(game()->mCameraZTarget, -14.5f);
    // With the camera away, touches still land where they are on the table.
    Move(far + Vec2{0.01f, 0});
    EXPECT_LT(Vec2::Distance(Find("Hand")->transform().position().xy(), far + Vec2{0.01f, 0}), 0.01f);
    // Easing off brings it back in; pulling hard again sends it out.
    EXPECT_GE(Drift(-11.5f, true, near), 30);
    EXPECT_FLOAT_EQ(CameraZ(), -11.5f);
    EXPECT_GE(Drift(-14.5f, true, far), 30);
    // And the shot brings it back.
    Up(far);
    EXPECT_GE(Drift(-11.5f, false, {}), 29);
    EXPECT_EQ(game()->mStatus, Game::Status::Run);
    app->Step(5);
    EXPECT_FLOAT_EQ(CameraZ(), -11.5f);
}

TEST_F(PoolTest, APocketedWhiteBallSlidesInFadesAndReturnsToItsSpotWhenTheTableIsQuiet) {
    // Aim from near the bottom-right corner straight into its pocket.
    const Vec2 start{1.6f, -3.85f};
    whiteBody()->SetPosition(start);
    app->Step();
    const Vec2 toPocket = (kCornerPocket - start).Normalized();
    Shoot(start, start - toPocket * 1.2f);
    auto* audio = Find("BallWhite")->GetComponent<AudioSource>();
    auto* sprite = Find("BallWhite")->GetComponent<SpriteRenderer>();
    auto* collider = Find("BallWhite")->GetComponent<CircleCollider2D>();
    for (int f = 0; f < 60 && !white()->isDrop; ++f) app->Step();
    ASSERT_TRUE(white()->isDrop);
    EXPECT_FLOAT_EQ(whiteBody()->speed(), 0);
    EXPECT_GE(audio->oneShotsPlaying(), 1) << "the pocket's drop";
    // Straight into the pocket at 3 units a second, fading once there.
    float r = Vec2::Distance(WhiteAt(), kCornerPocket);
    float alpha = 2;
    int fadeFrames = 0;
    for (int f = 0; f < 120 && white()->mDropTarget.x != 0; ++f) {
        app->Step();
        EXPECT_FALSE(collider->enabled());
        EXPECT_FLOAT_EQ(whiteBody()->speed(), 0);
        const float now = Vec2::Distance(WhiteAt(), kCornerPocket);
        EXPECT_NEAR(now, std::max(r - 3.0f / 60, 0.0f), 1e-3f);
        if (now > 0.01f) {
            EXPECT_NEAR(sprite->color.a, now + 0.75f, 1e-3f);
        } else {
            EXPECT_NEAR(sprite->color.a, alpha - 0.05f, 1e-3f);
            ++fadeFrames;
        }
        r = now, alpha = sprite->color.a;
    }
    // From just over 0.75 to -0.1 or below at 0.05 a frame.
    EXPECT_GE(fadeFrames, 17);
    EXPECT_LE(fadeFrames, 19);
    EXPECT_TRUE(white()->isDrop);
    EXPECT_TRUE(white()->IsIdle());
    EXPECT_LE(sprite->color.a, -0.1f);
    // Then the table is quiet and the ball is back, opaque, solid and lit.
    ASSERT_TRUE(WaitForIdle());
    EXPECT_FALSE(white()->isDrop);
    EXPECT_LT(Vec2::Distance(Find("BallWhite")->transform().localPosition().xy(), kSpot), 1e-4f);
    EXPECT_EQ(sprite->color, Color(1, 1, 1, 1));
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(LightOn());
    EXPECT_EQ(Counter(), "1");
    // It plays on: the next shot moves it.
    TapWhiteBall({0, 0.15f});
    app->Step(3);
    EXPECT_GT(whiteBody()->speed(), 0.5f);
}

// Rolls red ball `ball` into the bottom-right corner pocket from close by.
void SendIntoCorner(GameObject* ball) {
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetPosition(kCornerPocket + Vec2{-0.9f, 0.9f});
    body->SetVelocity(Vec2{1, -1}.Normalized() * 4);
}

TEST_F(PoolTest, ClearingTheLastRedBallBringsANewRackTwoSecondsAfterTheTableIsQuiet) {
    GameObject* last = KeepOneRedBall(7);
    TapWhiteBall({0, 0.1f});
    ASSERT_TRUE(WaitForIdle());
    TapWhiteBall({0, 0.1f});  // the counter shows the shots on this rack
    SendIntoCorner(last);
    for (int f = 0; f < 60 && last->GetComponent<BallRed>()->mStatus != BallRed::Status::Drop; ++f)
        app->Step();
    ASSERT_EQ(last->GetComponent<BallRed>()->mStatus, BallRed::Status::Drop);
    EXPECT_EQ(last->GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_GE(last->GetComponent<AudioSource>()->oneShotsPlaying(), 1);
    ASSERT_TRUE(WaitForIdle());
    EXPECT_TRUE(RedBalls().empty());
    EXPECT_EQ(Counter(), "2");
    // The table waits two seconds, then racks.
    whiteBody()->SetPosition({1.5f, 3});  // wherever the last shot left it
    app->StepSeconds(1.9f);
    EXPECT_TRUE(RedBalls().empty());
    app->StepSeconds(0.15f);
    const std::vector<GameObject*> reds = RedBalls();
    ASSERT_EQ(reds.size(), 15u);
    for (size_t i = 0; i < reds.size(); ++i)
        EXPECT_LT(Vec2::Distance(reds[i]->transform().position().xy(), kRackSpots[i]), 1e-4f) << "ball " << i;
    EXPECT_LT(Vec2::Distance(WhiteAt(), kSpot), 1e-4f);
    EXPECT_EQ(Counter(), "0");
    EXPECT_EQ(game()->mStatus, Game::Status::Idle);
    EXPECT_TRUE(LightOn());
}

TEST_F(PoolTest, ARedBallStillFadingWhenTheTableGoesQuietHoldsTheNewRackUntilTheNextShot) {
    GameObject* last = KeepOneRedBall(0);
    TapWhiteBall();  // a shot that moves nothing: the table is quiet a second later
    app->StepSeconds(0.85f);
    SendIntoCorner(last);
    ASSERT_TRUE(WaitForIdle(2));
    // Declared quiet while the ball is still sinking: it still counts as on the table, so no
    // rack is on its way, not even once it has gone.
    ASSERT_EQ(RedBalls().size(), 1u);
    EXPECT_EQ(last->GetComponent<BallRed>()->mStatus, BallRed::Status::Drop);
    EXPECT_FALSE(game()->IsInvoking("StartNewLevel"));
    app->StepSeconds(0.7f);
    EXPECT_TRUE(RedBalls().empty());
    EXPECT_FALSE(game()->IsInvoking("StartNewLevel"));
    EXPECT_EQ(Counter(), "1");
    // The next shot's quiet check finds the table empty: a new rack two seconds later.
    TapWhiteBall();
    EXPECT_EQ(Counter(), "2");
    ASSERT_TRUE(WaitForIdle(2));
    EXPECT_TRUE(RedBalls().empty());
    app->StepSeconds(2.05f);
    EXPECT_EQ(RedBalls().size(), 15u);
    EXPECT_EQ(Counter(), "0");
}

TEST_F(PoolTest, TwoBallsThatMeetEachClackAtTheOtherBallsSpeedAndCushionsThumpAtSpeedOverTwenty) {
    GameObject* red = KeepOneRedBall(0);
    auto* redBody = red->GetComponent<Rigidbody2D>();
    auto* redAudio = red->GetComponent<AudioSource>();
    auto* whiteAudio = Find("BallWhite")->GetComponent<AudioSource>();
    // A glancing hit: the red ball comes down the table and clips the resting white ball, so
    // the two leave at clearly different speeds.
    redBody->SetPosition(kSpot + Vec2{0.15f, 2});
    redBody->SetVelocity({0, -6});
    for (int f = 0; f < 60 && redAudio->oneShotsPlaying() == 0; ++f) app->Step();
    ASSERT_GE(redAudio->oneShotsPlaying(), 1);
    ASSERT_GE(whiteAudio->oneShotsPlaying(), 1);
    const float redSpeed = redBody->speed(), whiteSpeed = whiteBody()->speed();
    EXPECT_GT(std::fabs(redSpeed - whiteSpeed), 1);
    EXPECT_NEAR(redAudio->volume(), whiteSpeed / 10, 1e-3f);
    EXPECT_NEAR(whiteAudio->volume(), redSpeed / 10, 1e-3f);
    redBody->SetPosition({-1.5f, 3});
    redBody->SetVelocity({});

    // A ball into a cushion: the ball's own player stays quiet, the cushion's sounds.
    struct Case {
        float speed;
    } cases[] = {{4}, {12}, {30}};
    auto* cushion = Find("Table/Cushion3")->GetComponent<AudioSource>();  // right side, lower half
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "speed " << c.speed);
        cushion->Stop();
        whiteAudio->Stop();
        whiteBody()->SetPosition({1.5f, -2.5f});
        whiteBody()->SetVelocity({c.speed, 0});
        for (int f = 0; f < 40 && !cushion->isPlaying(); ++f) app->Step();
        ASSERT_TRUE(cushion->isPlaying());
        EXPECT_NEAR(cushion->volume(), std::min(whiteBody()->speed() / 20, 1.0f), 1e-3f);
        EXPECT_LT(whiteBody()->velocity().x, 0) << "bounced back";
        EXPECT_EQ(whiteAudio->oneShotsPlaying(), 0);
        whiteBody()->SetVelocity({});
    }
}

TEST_F(PoolTest, AHardShotRunsRoundTheCushionsAndAGentleOneStopsSoftly) {
    KeepOneRedBall(-1);
    // As hard as a pull from the screen's edge goes, across the table, clear of every pocket.
    Shoot(kSpot + Vec2{0.05f, 0}, kSpot + Vec2{3.6f, 0});
    int bounces = 0;
    float lastVx = 0, travelled = 0;
    Vec2 was = WhiteAt();
    for (int f = 0; f < 600 && game()->mStatus == Game::Status::Run && bounces < 5; ++f) {
        app->Step();
        const Vec2 v = whiteBody()->velocity();
        if (lastVx != 0 && v.x * lastVx < 0) ++bounces;
        if (v.x != 0) lastVx = v.x;
        travelled += Vec2::Distance(WhiteAt(), was);
        was = WhiteAt();
        ASSERT_LE(std::fabs(WhiteAt().x), MiniPool::kTableHalfWidth - MiniPool::kBallRadius + 0.02f);
    }
    EXPECT_FALSE(white()->isDrop);
    EXPECT_EQ(bounces, 5) << "travelled " << travelled;
    EXPECT_GE(travelled, 18);
    EXPECT_GT(whiteBody()->speed(), 3) << "and still going";

    // A short pull: it rolls a little way, slowing all along, and stops dead.
    ResetWhiteBall();
    Shoot(kSpot, kSpot + Vec2{0, -0.5f});
    float speed = 1e9f;
    int frames = 0;
    while (frames < 300 && (frames < 3 || whiteBody()->speed() > 0)) {
        app->Step();
        ++frames;
        if (whiteBody()->speed() > 0) {
            EXPECT_LE(whiteBody()->speed(), speed + 1e-4f);
            speed = whiteBody()->speed();
        }
    }
    EXPECT_FLOAT_EQ(whiteBody()->speed(), 0);
    EXPECT_LT(frames, 150) << "stopped within two and a half seconds";
    const float rolled = WhiteAt().y - kSpot.y;
    EXPECT_GT(rolled, 0.5f);
    EXPECT_LT(rolled, 2.5f);
}

TEST_F(PoolTest, AFullPowerBreakKeepsEveryBallOnTheTableAndNoneInsideAnother) {
    // Straight up the table into the apex, the finger at the bottom of the screen.
    const Vec2 finger{0, -6.6f};
    Shoot(kSpot + Vec2{0, 0.05f}, finger);
    EXPECT_GT(Vec2::Distance(finger, kSpot), 4.5f);
    GameObject* apex = RedBalls()[0];
    const Vec2 apexAt = apex->transform().position().xy();
    const float limitX = MiniPool::kTableHalfWidth + MiniPool::kCushionDepth - MiniPool::kBallRadius + 0.02f;
    const float limitY = MiniPool::kTableHalfLength + MiniPool::kCushionDepth - MiniPool::kBallRadius + 0.02f;
    for (int f = 0; f < 150; ++f) {
        app->Step();
        std::vector<Vec2> onTable;
        if (!white()->isDrop) onTable.push_back(WhiteAt());
        for (GameObject* b : RedBalls())
            if (b->GetComponent<BallRed>()->mStatus == BallRed::Status::Idle)
                onTable.push_back(b->transform().position().xy());
        for (size_t i = 0; i < onTable.size(); ++i) {
            ASSERT_LE(std::fabs(onTable[i].x), limitX) << "frame " << f;
            ASSERT_LE(std::fabs(onTable[i].y), limitY) << "frame " << f;
            for (size_t j = i + 1; j < onTable.size(); ++j)
                ASSERT_GT(Vec2::Distance(onTable[i], onTable[j]), 2 * MiniPool::kBallRadius - 0.06f)
                    << "frame " << f;
        }
    }
    // The white ball met the rack rather than passing through it: the apex ball is off its spot.
    const std::vector<GameObject*> left = RedBalls();
    if (std::find(left.begin(), left.end(), apex) != left.end()) {
        EXPECT_GT(Vec2::Distance(apex->transform().position().xy(), apexAt), 0.5f);
    }
    EXPECT_LT(whiteBody()->speed(), 30) << "the white ball gave its speed to the rack";
}

}  // namespace
