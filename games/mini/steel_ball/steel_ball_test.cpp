// The steel balls toy through the real app: the honeycomb, the finger drag and the clinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/target_joint_2d.h"
#include "engine/platform/random.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/common/toy_test.h"
#include "games/mini/steel_ball/ball.h"
#include "games/mini/steel_ball/game.h"
#include "games/mini/steel_ball/scene.h"

using namespace engine;

namespace {

// The 28 slots of the honeycomb, written out: rows of 6, 5, 6, 5, 6 balls, bottom row first.
std::vector<Vec2> ExpectedSlots() {
    std::vector<Vec2> slots;
    const float even[] = {-2.9f, -1.74f, -0.58f, 0.58f, 1.74f, 2.9f};
    const float odd[] = {-2.32f, -1.16f, 0, 1.16f, 2.32f};
    const float rows[] = {-2.12f, -1.06f, 0, 1.06f, 2.12f};
    for (int i = 0; i < 5; ++i) {
        if (i % 2 == 0)
            for (float x : even) slots.push_back({x, rows[i]});
        else
            for (float x : odd) slots.push_back({x, rows[i]});
    }
    return slots;
}

class SteelBallTest : public MiniCommon::testing::ToyTest {
  protected:
    std::vector<GameObject*> Balls() const {
        std::vector<GameObject*> out;
        GameObject* container = Find("Balls");
        for (int i = 0; i < container->childCount(); ++i) out.push_back(container->GetChild(i));
        return out;
    }
    MiniSteelBall::Game* TheGame() const { return Root()->GetComponent<MiniSteelBall::Game>(); }
    // Which of the 28 slots hold a ball; every ball must sit exactly on one.
    std::vector<bool> Occupied() const {
        const std::vector<Vec2> slots = ExpectedSlots();
        std::vector<bool> taken(slots.size(), false);
        for (GameObject* ball : Balls()) {
            Vec2 p = ball->transform().localPosition().xy();
            auto it = std::find_if(slots.begin(), slots.end(),
                                   [&](Vec2 s) { return Vec2::Distance(s, p) < 1e-4f; });
            EXPECT_NE(it, slots.end()) << "a ball off the pattern at " << p.x << ", " << p.y;
            if (it != slots.end()) {
                EXPECT_FALSE(taken[it - slots.begin()]) << "two balls in one slot";
                taken[it - slots.begin()] = true;
            }
        }
        return taken;
    }
    int JointCount() const {
        int n = 0;
        for (GameObject* ball : Balls()) n += (int)ball->GetComponents<TargetJoint2D>().size();
        return n;
    }
};

TEST_F(SteelBallTest, BallsFillTheHoneycombSlotsWithAFewRandomGaps) {
    Boot(MiniSteelBall::kModule, 1);
    const std::vector<bool> opened = Occupied();
    EXPECT_EQ((int)Balls().size(), (int)std::count(opened.begin(), opened.end(), true));
    // Opening the tray again and again: each opening fills an empty tray afresh.
    MiniSteelBall::Game* game = TheGame();
    std::set<std::vector<bool>> patterns;
    int empty = 0;
    const int openings = 12;
    for (uint64_t seed = 1; seed <= openings; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        for (GameObject* ball : Balls()) Destroy(ball);
        app->Step();
        ASSERT_TRUE(Balls().empty());
        Random::Seed(seed);
        game->FillBalls();
        std::vector<bool> taken = Occupied();
        ASSERT_EQ((int)Balls().size(), (int)std::count(taken.begin(), taken.end(), true));
        empty += (int)std::count(taken.begin(), taken.end(), false);
        patterns.insert(taken);
    }
    EXPECT_GE(patterns.size(), 10u);  // the gaps move from one opening to the next
    // About one slot in ten stays empty: 34 of these 336 on average.
    EXPECT_GE(empty, 15);
    EXPECT_LE(empty, 60);
    // And the same seed fills the same slots.
    for (GameObject* ball : Balls()) Destroy(ball);
    app->Step();
    Random::Seed(3);
    game->FillBalls();
    const std::vector<bool> first = Occupied();
    for (GameObject* ball : Balls()) Destroy(ball);
    app->Step();
    Random::Seed(3);
    game->FillBalls();
    EXPECT_EQ(Occupied(), first);
}

TEST_F(SteelBallTest, ATouchOnABallHoldsItAtTheTouchedPointUntilTheFingerLifts) {
    Boot(MiniSteelBall::kModule);
    GameObject* ball = Balls().front();
    const Vec2 centre = ball->transform().position().xy();
    const Vec2 offset{0.3f, -0.25f};  // off-centre, inside the ball
    Down(centre + offset);

    MiniSteelBall::Game* game = TheGame();
    auto* joint = ball->GetComponent<TargetJoint2D>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(game->mDrag.joint(), joint);
    EXPECT_EQ(JointCount(), 1);
    EXPECT_NEAR(joint->anchor().x, offset.x, 0.01f);
    EXPECT_NEAR(joint->anchor().y, offset.y, 0.01f);
    EXPECT_FLOAT_EQ(joint->dampingRatio(), 1);
    EXPECT_FLOAT_EQ(joint->frequency(), 5);
    EXPECT_FLOAT_EQ(joint->maxForce(), 20000);

    // The finger slides into the empty felt below the balls; the joint's target follows every
    // frame and the touched point of the ball comes along under the finger.
    const Vec2 to{-1.5f, -4.3f};
    const Vec2 from = centre + offset;
    for (int i = 1; i <= 20; ++i) {
        Vec2 finger = Vec2::Lerp(from, to, i / 20.0f);
        Move(finger);
        EXPECT_LT(Vec2::Distance(joint->target(), finger), 0.02f) << "frame " << i;
    }
    app->Step(40);
    auto* body = ball->GetComponent<Rigidbody2D>();
    EXPECT_LT(Vec2::Distance(body->GetRelativePoint(joint->anchor()), to), 0.05f);
    EXPECT_LT(Vec2::Distance(ball->transform().position().xy(), to - offset), 0.05f);

    Up(to);
    EXPECT_EQ(ball->GetComponent<TargetJoint2D>(), nullptr);  // the ball let go by itself
    EXPECT_EQ(game->mDrag.joint(), nullptr);
    EXPECT_EQ(JointCount(), 0);
    // Free again: a later touch elsewhere does not pull it.
    const Vec2 rest = ball->transform().position().xy();
    Down({2.5f, -4.5f});
    Move({3, -4.8f});
    app->Step(30);
    EXPECT_LT(Vec2::Distance(ball->transform().position().xy(), rest), 0.05f);
    EXPECT_EQ(JointCount(), 0);
}

TEST_F(SteelBallTest, ATouchBetweenBallsHoldsNothing) {
    struct Case {
        const char* where;
        Vec2 point;
    } cases[] = {
        {"in the gap between two rows", {0, 0.45f}},
        {"on the empty felt", {0, -4.5f}},
        {"on the rim", {0, -5.6f}},
    };
    Boot(MiniSteelBall::kModule);
    std::vector<Vec2> before;
    for (GameObject* ball : Balls()) before.push_back(ball->transform().position().xy());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Down(c.point);
        EXPECT_EQ(TheGame()->mDrag.joint(), nullptr);
        EXPECT_EQ(JointCount(), 0);
        // Dragging from there moves nothing.
        for (int i = 1; i <= 10; ++i) Move(c.point + Vec2{0.1f * i, 0.05f * i});
        app->Step(10);
        std::vector<GameObject*> balls = Balls();
        for (size_t i = 0; i < balls.size(); ++i)
            EXPECT_LT(Vec2::Distance(balls[i]->transform().position().xy(), before[i]), 1e-3f);
        Up(c.point);
    }
}

TEST_F(SteelBallTest, HitsClinkAboveSpeedFiveAtSpeedOverThirty) {
    struct Case {
        float speed;
        bool heard;
        float volume;
    } cases[] = {
        {3, false, 0},    {4.9f, false, 0}, {12, true, 0.4f},
        {24, true, 0.8f}, {45, true, 1},  // louder than full volume is full volume
    };
    Boot(MiniSteelBall::kModule);
    GameObject* ball = Balls().front();
    auto* body = ball->GetComponent<Rigidbody2D>();
    auto* audio = ball->GetComponent<MiniSteelBall::Ball>()->audio1;
    ASSERT_EQ(audio, ball->GetComponent<AudioSource>());
    body->SetLinearDamping(0);  // so it meets the wall at the speed it was given
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "speed " << c.speed);
        audio->Stop();
        audio->SetVolume(0.123f);
        // Rolls left along the empty felt below the honeycomb into the tray's wall.
        body->SetPosition({-2.5f, -4.5f});
        body->SetVelocity({-c.speed, 0});
        ExpectHit(audio, c.heard, c.volume, "clink");
        body->SetVelocity({});
    }
}

TEST(HitSoundTest, SpeedFiveIsTheLastSilentOne) {
    struct Case {
        float speed, volume;
    } cases[] = {{0, 0}, {5, 0}, {5.001f, 5.001f / 30}, {15, 0.5f}, {30, 1}, {60, 2}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(MiniCommon::HitVolume(c.speed), c.volume) << c.speed;
}

}  // namespace
