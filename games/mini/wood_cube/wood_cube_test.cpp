// The wood cube toy through the real app: dragging the block, its shadows and its knocks.
#include "games/mini/wood_cube/wood_cube.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/target_joint_2d.h"
#include "games/mini/common/toy_test.h"
#include "games/mini/wood_cube/game.h"
#include "games/mini/wood_cube/scene.h"

using namespace engine;

namespace {

// Drags and throws the block in the running toy and checks what its shadows, its joint and its
// sound do in answer. Drags go in as finger events and reach the block through Game's drag, while
// the knocks are provoked by setting the body's velocity directly. SetUp looks up the block and
// its components once after booting, and the tests share those pointers.
class WoodCubeTest : public MiniCommon::testing::ToyTest {
  protected:
    void SetUp() override {
        ToyTest::SetUp();
        Boot(MiniWoodcube::kModule);
        block = Find("WoodCube");
        // A fatal failure here leaves SetUp before the null block is used, and the test body is
        // then not run.
        ASSERT_NE(block, nullptr);
        cube = block->GetComponent<MiniWoodcube::WoodCube>();
        body = block->GetComponent<Rigidbody2D>();
    }

    // shadow0 sits down-left of the block and shadow1 up-right, both behind it, both turned with it.
    void ExpectShadowsOnTheBlock() const {
        const Vec3 p = block->transform().position();
        const float s = cube->shadowSize;
        // With shadowSize at 0.06, shadow0 lies 0.03 left and 0.09 down, and shadow1 the same
        // distances right and up.
        const Vec3 expected[] = {{p.x - 0.5f * s, p.y - 1.5f * s, p.z + 0.8f},
                                 {p.x + 0.5f * s, p.y + 1.5f * s, p.z + 0.9f}};
        GameObject* shadows[] = {cube->shadow0, cube->shadow1};
        // The shadows are siblings of the block rather than its children, so they keep up only
        // because WoodCube copies its position and rotation to them.
        for (int i = 0; i < 2; ++i) {
            Vec3 q = shadows[i]->transform().position();
            EXPECT_NEAR(q.x, expected[i].x, 1e-4f) << "shadow" << i;
            EXPECT_NEAR(q.y, expected[i].y, 1e-4f) << "shadow" << i;
            EXPECT_NEAR(q.z, expected[i].z, 1e-4f) << "shadow" << i;
            EXPECT_NEAR(shadows[i]->transform().eulerZ(), block->transform().eulerZ(), 1e-3f)
                << "shadow" << i;
        }
    }

    GameObject* block = nullptr;
    MiniWoodcube::WoodCube* cube = nullptr;
    Rigidbody2D* body = nullptr;
};

TEST_F(WoodCubeTest, ShadowsFollowTheBlockWhileItIsDraggedAndTurns) {
    ASSERT_NE(cube->shadow0, nullptr);
    ASSERT_NE(cube->shadow1, nullptr);
    EXPECT_FLOAT_EQ(cube->shadowSize, 0.06f);
    ExpectShadowsOnTheBlock();
    const float startAngle = block->transform().eulerZ();
    // Held near a corner and pulled sideways, the block swings round as it goes.
    const Vec2 corner = body->GetRelativePoint({0.8f, 0.8f});
    Down(corner);
    for (int i = 1; i <= 30; ++i) {
        Move(corner + Vec2{2.0f, -2.5f} * (i / 30.0f));
        SCOPED_TRACE(::testing::Message() << "frame " << i);
        // Checking after every move catches a shadow that trails by a frame, which a single check
        // at rest would miss.
        ExpectShadowsOnTheBlock();
    }
    app->Step(20);
    ExpectShadowsOnTheBlock();
    // Without a real turn the rotation checks above would prove little, so the block must have
    // swung by more than 10 degrees.
    EXPECT_GT(std::fabs(block->transform().eulerZ() - startAngle), 10);
    Up(corner + Vec2{2.0f, -2.5f});
}

TEST_F(WoodCubeTest, TheBlockIsHeldWhereTouchedAndLetGoWhenTheFingerLifts) {
    auto* game = Root()->GetComponent<MiniWoodcube::Game>();
    // The point is given in the block's own axes and converted to world space. The block starts
    // off centre and turned by -8 degrees, so getting the same numbers back as the joint's anchor
    // shows that the grab was converted correctly.
    const Vec2 touch = body->GetRelativePoint({-0.6f, 0.4f});
    Down(touch);
    auto* joint = block->GetComponent<TargetJoint2D>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(game->mDrag.joint(), joint);
    EXPECT_NEAR(joint->anchor().x, -0.6f, 0.01f);
    EXPECT_NEAR(joint->anchor().y, 0.4f, 0.01f);
    const Vec2 to = touch + Vec2{1.0f, 1.5f};
    for (int i = 1; i <= 10; ++i) Move(Vec2::Lerp(touch, to, i / 10.0f));
    app->Step(60);
    // It is the held point that has to reach the finger, not the block's centre, and the 60 frames
    // give the joint time to pull it there.
    EXPECT_LT(Vec2::Distance(body->GetRelativePoint(joint->anchor()), to), 0.05f);
    Up(to);
    EXPECT_EQ(block->GetComponent<TargetJoint2D>(), nullptr);
    EXPECT_EQ(game->mDrag.joint(), nullptr);

    // A touch on the felt beside the block holds nothing.
    Down({-3, 4});
    // The held point ended near (0.46, 1.38), over 4 units from this touch, and no corner of the
    // block is more than 2.3 units from that point.
    EXPECT_EQ(block->GetComponent<TargetJoint2D>(), nullptr);
    EXPECT_EQ(game->mDrag.joint(), nullptr);
}

TEST_F(WoodCubeTest, KnocksOnTheFrameAboveSpeedFive) {
    struct Case {
        float speed;
        bool heard;
        // The expected volumes are a thirtieth of the speed: 9 / 30 is 0.3 and 21 / 30 is 0.7.
        float volume;
    } cases[] = {{4, false, 0}, {9, true, 0.3f}, {21, true, 0.7f}};
    auto* audio = cube->audio1;
    ASSERT_EQ(audio, block->GetComponent<AudioSource>());
    body->SetLinearDamping(0);  // so it meets the frame at the speed it was given
    body->SetAngularDamping(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "speed " << c.speed);
        audio->Stop();
        // No case expects this volume, so a match later on must come from the new hit and not from
        // the one before.
        audio->SetVolume(0.123f);
        // Square to the frame, sliding right into it.
        body->SetRotation(0);
        body->SetAngularVelocity(0);
        // From the centre the block's side has 3.9 - 1.1 = 2.8 units to slide before it meets the
        // frame.
        body->SetPosition({0, 0});
        body->SetVelocity({c.speed, 0});
        ExpectHit(audio, c.heard, c.volume, "knock");
        body->SetVelocity({});
    }
}

}  // namespace
