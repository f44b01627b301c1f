// The psychedelic swing through the real app: the pointer's share of the swing, the ring's
// speed at any frame rate, the pushes at the marks, and a swing that never stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "games/mini/common/toy_test.h"
#include "games/mini/psychedelic_swing/game.h"
#include "games/mini/psychedelic_swing/link.h"
#include "games/mini/psychedelic_swing/scene.h"

using namespace engine;
using namespace PsychedelicSwing;

namespace {

class SwingTest : public MiniCommon::testing::ToyTest {
  protected:
    void SetUp() override {
        ToyTest::SetUp();
        Boot(kModule);
    }
    Game* TheGame() const { return Root()->GetComponent<Game>(); }
    // Frames of the running scene at a chosen frame time (the headless app's own are 1/60 s).
    void Tick(int frames, float frameTime = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) app->scene().Tick(frameTime);
    }
    // The same angle in (-180, 180].
    static float Turned(float degrees) {
        float a = std::fmod(degrees, 360.0f);
        if (a > 180) a -= 360;
        if (a <= -180) a += 360;
        return a;
    }
};

TEST_F(SwingTest, ThePointerSwaysATenthOfTheSwingsAngleFromFifteenDegrees) {
    // The swing's angle is read in [0, 360) and past 200 taken the other way round.
    struct Case {
        float clock, hand;
    } cases[] = {
        {0, 15},  {30, 18}, {190, 34}, {199.9f, 34.99f}, {200.1f, -0.99f},
        {210, 0}, {270, 6}, {330, 12}, {-30, 12},        {359.5f, 14.95f},
    };
    // A stand-in clock the test can turn exactly (the swing's own never holds still).
    GameObject* clock = Root()->AddChild("TestClock");
    TheGame()->mClock = clock;
    GameObject* hand = Find("Pointer");
    for (const Case& c : cases) {
        clock->transform().SetLocalEulerZ(c.clock);
        app->Step();
        EXPECT_NEAR(hand->transform().localEulerZ(), c.hand, 1e-3f) << "clock at " << c.clock;
    }
}

TEST_F(SwingTest, TheRingTurnsEightHundredDegreesASecondAtAnyFrameRate) {
    Game* game = TheGame();
    GameObject* ring = Find("Ring");
    for (int fps : {60, 30, 144}) {
        SCOPED_TRACE(::testing::Message() << fps << " frames a second");
        const double before = game->mAngle;
        Tick(fps, 1.0f / fps);
        EXPECT_NEAR(game->mAngle - before, 800, 0.01);
        // The ring shows the angle reached by the frame before.
        const double shown = game->mAngle;
        Tick(1, 1.0f / fps);
        EXPECT_NEAR(Turned(ring->transform().localEulerZ()), Turned((float)std::fmod(shown, 360.0)), 1e-2f);
    }
}

TEST_F(SwingTest, OnlyASlowPassFromF1ToF2IsPushedAndAFastOneUsesUpItsArming) {
    // A probe piece of its own, driven like the swing's, sent across the marks at a set speed.
    GameObject* probe = Root()->AddChild("Probe");
    probe->SetLayer(kLinkLayer);
    const float y = Find("F1")->transform().position().y;
    probe->transform().SetLocalPosition({-3, y, 0});
    auto* body = probe->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    probe->AddComponent<CircleCollider2D>(0.1f);
    auto* link = probe->AddComponent<Link>();
    Tick(1);
    EXPECT_EQ(body->velocity(), Link::kStartVelocity) << "the push at the start";

    const float f1 = kPivot.x - kMarkOffset, f2 = kPivot.x + kMarkOffset;
    const float push = Link::kPush.x * Time::fixedDeltaTime() / body->mass();  // one step of the force
    struct Case {
        const char* what;
        float fromX, speed;
        bool armed;  // between the marks
        float after;
    } cases[] = {
        {"fast: not pushed, but disarmed", f1 - 0.6f, 8, true, 8},
        {"at 6.4: not pushed", f1 - 0.6f, 6.4f, true, 6.4f},
        {"slow: pushed", f1 - 0.6f, 5, true, 5 + push},
        {"slow, but from between the marks: not armed", (f1 + f2) / 2, 5, false, 5},
        {"slow again from the left: pushed again", f1 - 0.6f, 3, true, 3 + push},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        body->SetPosition({c.fromX, y});
        body->SetVelocity({c.speed, 0});
        link->mWillForce = false;
        // Run until between the marks, then until well past F2.
        while (probe->transform().position().x < (f1 + f2) / 2 && !HasFailure()) Tick(1);
        EXPECT_EQ(link->mWillForce, c.armed);
        while (probe->transform().position().x < f2 + 0.6f && !HasFailure()) Tick(1);
        EXPECT_FALSE(link->mWillForce);
        EXPECT_NEAR(body->velocity().x, c.after, 1e-3f);
    }
    Destroy(probe);
}

TEST_F(SwingTest, StartedWithAPushItSwingsForEver) {
    GameObject* clock = TheGame()->mClock;
    ASSERT_EQ(clock, Find("Swing/UpperRod"));
    // Three minutes on, the last twenty seconds still swing well out to both sides, and no
    // further than over the top now and then.
    Tick(160 * 60);
    float lo = 0, hi = 0;
    for (int f = 0; f < 20 * 60; ++f) {
        Tick(1);
        const float a = Turned(clock->transform().eulerZ());
        lo = std::min(lo, a), hi = std::max(hi, a);
    }
    EXPECT_LT(lo, -25);
    EXPECT_GT(hi, 25);
    // Still hung from the pivot: the joints hold.
    const Vec2 top = clock->transform().TransformPoint({0, 2.3f / 2, 0}).xy();
    EXPECT_LT(Vec2::Distance(top, kPivot), 0.05f);
}

}  // namespace
