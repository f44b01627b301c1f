// The smiley stretch ball through the real app: pulls, the teardrop, the fling, bounces and home.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/mesh_renderer.h"
#include "games/mini/common/toy_test.h"
#include "games/mini/smiley_boom_boom/ball.h"
#include "games/mini/smiley_boom_boom/bezier_utils.h"
#include "games/mini/smiley_boom_boom/game.h"
#include "games/mini/smiley_boom_boom/scene.h"

using namespace engine;
using SmileyBoomBoom::Ball;
using Status = SmileyBoomBoom::Ball::Status;

namespace {

// Plays the toy with simulated touches and frame steps, then checks the ball's status, drawn
// vertices and body. Each test starts from a freshly booted module. Pull leaves the finger down,
// so a test that wants a release must call Up and then step. Circular compares the drawn mesh with
// the ball's resting points, which is how the tests tell a round ball from a teardrop.
class SmileyTest : public MiniCommon::testing::ToyTest {
  protected:
    void SetUp() override {
        ToyTest::SetUp();
        Boot(SmileyBoomBoom::kModule);
    }
    Ball* ball() const { return Find("Ball")->GetComponent<Ball>(); }
    Rigidbody2D* body() const { return Find("Ball")->GetComponent<Rigidbody2D>(); }
    SmileyBoomBoom::Game* game() const { return Root()->GetComponent<SmileyBoomBoom::Game>(); }
    // This refers to the renderer's own vertices rather than a copy, so fetch it after the step
    // whose shape is wanted.
    const std::vector<Vec3>& Drawn() const {
        return Find("Ball")->GetComponent<MeshRenderer>()->mesh.vertices;
    }
    bool Circular() const {
        const auto& v = Drawn();
        const auto& rest = ball()->points0;
        // Equal sizes must be settled first, since the loop uses one index for both lists.
        if (v.size() != rest.size()) return false;
        for (size_t i = 0; i < v.size(); ++i)
            if (Vec3::Distance(v[i], rest[i]) > 1e-5f) return false;
        return true;
    }
    // Puts a finger down at home and pulls it out to `to` over a few frames.
    void Pull(Vec2 to) {
        Down({0, 0});
        app->Step();
        // The finger moves in fifths: a pull to x = 3 passes 0.6, 1.2, 1.8 and 2.4 before it
        // arrives.
        for (int i = 1; i <= 5; ++i) {
            Move(to * (i / 5.0f));
            app->Step();
        }
    }
};

TEST_F(SmileyTest, TheMeshIsAFanOf72RimVerticesAroundTheCentre) {
    const Mesh& m = Find("Ball")->GetComponent<MeshRenderer>()->mesh;
    ASSERT_EQ(m.vertices.size(), 73u);
    EXPECT_EQ(m.triangles.size(), 72u * 3);
    // The last triangle closes the fan by joining rim vertex 72 back to rim vertex 1.
    EXPECT_EQ((std::vector<int>(m.triangles.end() - 3, m.triangles.end())), (std::vector<int>{0, 1, 72}));
    EXPECT_NEAR(m.vertices[1].x, 1.1f, 1e-5f);
    // Rim vertices are 360 / 72 = 5 degrees apart and start at index 1, so index 19 lies at 18 * 5
    // = 90 degrees.
    EXPECT_NEAR(m.uv[19].y, 1.0f, 1e-5f);  // the rim vertex at 90 degrees maps to the texture's top
}

TEST_F(SmileyTest, AFingerInsideTheBallLeavesItRoundAndIdle) {
    // The finger is about 0.85 from home, within the radius of 1.1.
    Down({0.8f, 0.3f});
    app->Step(3);
    EXPECT_EQ(ball()->mStatus, Status::Idle);
    EXPECT_TRUE(Circular());
}

TEST_F(SmileyTest, ALittlePullStretchesItAndLettingGoSnapsItBackWithoutAFling) {
    Pull({1.5f, 0});
    EXPECT_EQ(ball()->mStatus, Status::Darg);
    EXPECT_FALSE(Circular());
    // GetBoomForce gives 0 until the status is DragBreak, so a pull of 1.5 makes no stretching
    // sound.
    EXPECT_FLOAT_EQ(Root()->GetComponent<AudioSource>()->volume(), 0);
    Up({1.5f, 0});
    app->Step(2);
    EXPECT_EQ(ball()->mStatus, Status::Idle);
    EXPECT_TRUE(Circular());
    EXPECT_NEAR(body()->speed(), 0, 1e-4f);
}

TEST_F(SmileyTest, APullOfThreeChangesTheFaceSoundsThreeSeventhsAndFlingsAtNinety) {
    Pull({3, 0});
    EXPECT_EQ(ball()->mStatus, Status::DragBreak);
    EXPECT_EQ(ball()->render->material, ball()->mat1);
    EXPECT_NEAR(Root()->GetComponent<AudioSource>()->volume(), 3.0f / 7, 1e-3f);
    Up({3, 0});
    app->Step();
    EXPECT_EQ(ball()->mStatus, Status::TanTan);
    EXPECT_TRUE(Circular());
    // The pull of 3 times kFlingPerUnit (30) gives 90, negative because the ball flies away from
    // the finger.
    EXPECT_NEAR(body()->velocity().x, -90, 0.5f);
    EXPECT_NEAR(body()->velocity().y, 0, 0.5f);
}

TEST_F(SmileyTest, ExactlyTwoIsStillALittlePull) {
    Pull({1, 0});
    GameObject* hand = Find("Hand");
    // The resting finger leaves the pull point alone, so it can be put exactly where wanted.
    for (float d : {2.0f, 2.001f}) {
        // 2.0f is exact in floating point, so this really tests the boundary itself.
        hand->transform().SetPosition({d, 0, 0});
        app->Step();
        EXPECT_EQ(ball()->mStatus, d > 2 ? Status::DragBreak : Status::Darg) << d;
    }
}

TEST_F(SmileyTest, TheTeardropsTipIsAtTheFingerAndItsBackOnTheRimOpposite) {
    Pull({0.6f, 2.5f});
    const Vec3 finger = ball()->mForce;
    const auto& v = Drawn();
    float nearest = 1e9f;
    // Index 0 is the centre of the fan, so the search covers the rim only.
    for (size_t i = 1; i < v.size(); ++i) nearest = std::min(nearest, Vec3::Distance(v[i], finger));
    EXPECT_LT(nearest, 1e-4f);
    const int k = ball()->GetVertiveIndex0();
    const Vec3 back = v[k];
    EXPECT_NEAR(back.Length(), 1.1f, 1e-4f);
    // The cross product is zero on either side of home; only the sign of the dot product below
    // tells the far side from the near one.
    EXPECT_NEAR(back.x * finger.y - back.y * finger.x, 0, 1e-3f);  // on the line through home
    EXPECT_LT(back.x * finger.x + back.y * finger.y, 0);           // on the far side
}

TEST_F(SmileyTest, FastHitsBounceOnAndTheFirstSlowHitGlidesItHome) {
    Pull({-2.4f, 0});
    Up({-2.4f, 0});
    app->Step();
    ASSERT_EQ(ball()->mStatus, Status::TanTan);  // 72 units a second to the right
    // The cap of 300 frames stops the loop if the ball never slows, and the status check after it
    // then fails.
    int frames = 0;
    while (ball()->mStatus == Status::TanTan && frames++ < 300) app->Step();
    ASSERT_EQ(ball()->mStatus, Status::Return);
    EXPECT_TRUE(body()->isKinematic());
    EXPECT_EQ(ball()->render->material, ball()->mat0);
    // Each frame takes about a sixth of the way that is left.
    const float before = body()->position().Length();
    app->Step();
    // kReturnRate 10 at 1/60 second a frame covers 10/60 of the distance, leaving 5/6.
    EXPECT_NEAR(body()->position().Length() / before, 5.0f / 6, 0.02f);
    app->StepSeconds(3);
    EXPECT_EQ(ball()->mStatus, Status::Idle);
    EXPECT_TRUE(body()->isDynamic());
    EXPECT_LT(body()->position().Length(), 0.02f);
    // At home it can be pulled again.
    Pull({0, 1.6f});
    EXPECT_EQ(ball()->mStatus, Status::Darg);
}

TEST(BezierUtilsTest, TheListLeavesOutTheStartAndEndsAtTheEnd) {
    using SmileyBoomBoom::BezierUtils;
    const Vec3 a{0, 0, 0}, b{1, 2, 0}, c{3, 2, 0}, d{4, 0, 0};
    const auto list = BezierUtils::GetThreePowerBeizerList(a, b, c, d, 4);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list.back().x, 4);
    const Vec3 mid = BezierUtils::CalculateThreePowerBezierPoint(0.5f, a, b, c, d);
    EXPECT_NEAR(mid.x, 2, 1e-5f);
    // The inner points weigh 3/8 each at t = 0.5, so y = 0.375 * 2 + 0.375 * 2 = 1.5.
    EXPECT_NEAR(mid.y, 1.5f, 1e-5f);
    // With four segments, list[1] is t = 2/4, the same midpoint, because list[0] is already t =
    // 1/4.
    EXPECT_NEAR(list[1].x, mid.x, 1e-5f);
}

}  // namespace
