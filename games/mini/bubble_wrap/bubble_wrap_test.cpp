// The bubble wrap toy through the real app: the sheet, pops under the finger, the counter, the refill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/utils.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "games/mini/bubble_wrap/bubble.h"
#include "games/mini/bubble_wrap/game.h"
#include "games/mini/bubble_wrap/scene.h"
#include "games/mini/common/toy_test.h"

using namespace engine;
using MiniBubbleWrap::Bubble;
using MiniBubbleWrap::Game;

namespace {

class BubbleWrapTest : public MiniCommon::testing::ToyTest {
  protected:
    void SetUp() override {
        ToyTest::SetUp();
        Boot(MiniBubbleWrap::kModule);
    }
    Game* TheGame() const { return Root()->GetComponent<Game>(); }
    std::vector<Bubble*> Bubbles() const {
        std::vector<Bubble*> out;
        GameObject* box = Find("Box");
        for (int i = 0; i < box->childCount(); ++i) out.push_back(box->GetChild(i)->GetComponent<Bubble>());
        return out;
    }
    // Bubble j of row i, as laid out (rows of 8 and 7 alternating).
    Bubble* At(int row, int column) const {
        int index = 0;
        for (int i = 0; i < row; ++i) index += TheGame()->mW - i % 2;
        return Bubbles()[index + column];
    }
    static Vec2 Where(const Bubble* b) { return b->gameObject()->transform().position().xy(); }
    int Broken() const {
        int n = 0;
        for (Bubble* b : Bubbles()) n += b->isBroken;
        return n;
    }
    std::string Counter() const { return Find("Canvas/Counter/Number")->GetComponent<Text>()->text; }
    // The toy's pop player, held at pitch 0 so that its sounds hold still instead of running out
    // in real time (the null audio device plays on a wall clock).
    AudioSource* HeldAudio() const {
        auto* audio = Root()->GetComponent<AudioSource>();
        audio->SetPitch(0);
        return audio;
    }
    Vec2 FingerAt() const { return TheGame()->mTrigger->transform().position().xy(); }
    // A finger put down at `p`, given the frames for the physics step that notices it.
    void Press(Vec2 p) {
        Down(p);
        app->Step(2);
    }
    static void ExpectNear(Vec2 a, Vec2 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
    }
    // A finger along row `row`, from beyond its left end to beyond its right, lifted after.
    void SlideRow(int row, float toX = 5.2f) {
        const float y = Where(At(row, 0)).y;
        Down({-5.2f, y});
        for (float x = -4.0f; x < toX; x += 1.2f) Move({x, y});
        Move({toX, y});
        Up({toX, y});
    }
};

TEST_F(BubbleWrapTest, TheSheetIsRowsOfEightAndSevenEachCentredSoOddRowsSitBetween) {
    struct Case {
        const char* device;
        int w, h, total;
    } cases[] = {{"PhonePortrait", 8, 11, 83}, {"PhoneLandscape", 13, 7, 88}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        if (std::string(c.device) != "PhonePortrait") Boot(MiniBubbleWrap::kModule, 1, c.device);
        Game* game = TheGame();
        EXPECT_EQ(game->mW, c.w);
        EXPECT_EQ(game->mH, c.h);
        EXPECT_EQ(game->mTotal, c.total);
        ASSERT_EQ((int)Bubbles().size(), c.total);
        const float left = -(c.w - 1) * 0.625f, bottom = -(c.h - 1) * 0.54f - 0.1f;
        ExpectNear(Where(At(0, 0)), {left, bottom});
        ExpectNear(Where(At(1, 0)), {left + 0.625f, bottom + 1.08f});
        ExpectNear(Where(At(c.h - 1, c.w - 1)), {-left, -bottom - 0.2f});
        // The whole sheet is on screen.
        const Camera* camera = ToyCamera();
        const float halfH = camera->orthographicSize, halfW = halfH * camera->aspect();
        const Vec2 centre = camera->transform().position().xy();
        for (Bubble* b : Bubbles()) {
            EXPECT_LT(std::abs(Where(b).x - centre.x) + MiniBubbleWrap::kBubbleRadius, halfW);
            EXPECT_LT(std::abs(Where(b).y - centre.y) + MiniBubbleWrap::kBubbleRadius, halfH);
            EXPECT_FALSE(b->isBroken);
        }
        EXPECT_EQ(Counter(), "0");
    }
}

TEST_F(BubbleWrapTest, TheLastPopRefillsTheSheetAfterAPauseAndTheCounterGoesOn) {
    Game* game = TheGame();
    for (int row = 0; row + 1 < game->mH; ++row) SlideRow(row);
    // The last row but its last bubble.
    SlideRow(game->mH - 1, 3.2f);
    EXPECT_EQ(Counter(), "82");
    EXPECT_EQ(Broken(), 82);
    EXPECT_FALSE(game->IsInvoking("ResetAllBubbles"));

    // The 83rd, with a finger that then rests on it.
    Bubble* last = At(game->mH - 1, game->mW - 1);
    Down(Where(last));
    for (int f = 0; f < 3 && Counter() != "83"; ++f) app->Step();
    EXPECT_EQ(Counter(), "83");
    EXPECT_TRUE(game->IsInvoking("ResetAllBubbles"));
    int frames = 0;
    while (Broken() > 0 && frames < 120) {
        app->Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 1.2f, 1.5f / 60);
    EXPECT_EQ(game->mBrokenScreen, 0);
    // Refilled under the resting finger: nothing new pops, and the counter keeps its total.
    app->Step(10);
    EXPECT_FALSE(last->isBroken);
    EXPECT_EQ(Counter(), "83");
    // Lifted and pressed again, that same bubble pops: the counter goes on at 84.
    Up(Where(last));
    app->Step(2);
    Press(Where(last));
    EXPECT_TRUE(last->isBroken);
    EXPECT_EQ(Counter(), "84");
    EXPECT_EQ(game->mBrokenTotal, 84);
    EXPECT_EQ(game->mBrokenScreen, 1);
}

TEST_F(BubbleWrapTest, ATouchedBubbleCountsOnceAndANewTouchJumpsWithoutSweeping) {
    Bubble* a = At(2, 1);
    Press(Where(a));
    EXPECT_TRUE(a->isBroken);
    app->Step(20);  // resting
    Move(Where(a) + Vec2{0.2f, 0.1f});
    app->Step(5);
    Up(Where(a));
    app->Step(2);
    Press(Where(a));  // touched again
    app->Step(3);
    Up(Where(a));
    EXPECT_TRUE(a->isBroken);
    EXPECT_EQ(Counter(), "1");

    // A touch across the sheet: the finger object is there in one step, and of the bubbles on
    // the way only the one touched pops.
    Bubble* far = At(8, 6);
    Down(Where(far));
    ExpectNear(FingerAt(), Where(far));
    app->Step(2);
    EXPECT_TRUE(far->isBroken);
    EXPECT_EQ(Broken(), 2);
    EXPECT_EQ(Counter(), "2");
    Up(Where(far));
    app->Step();
    EXPECT_EQ(FingerAt(), MiniBubbleWrap::kFingerPark);  // lifted, it waits off the sheet
}

TEST_F(BubbleWrapTest, EachPopDrawsALookAndASoundAndQuickPopsOverlap) {
    AudioSource* audio = HeldAudio();
    Random::Seed(5);
    Game* game = TheGame();
    // A quick flick along a row: all eight pop within a few frames, their sounds overlapping.
    const float y = Where(At(4, 0)).y;
    Down({-5.2f, y});
    for (int i = 1; i <= 4; ++i) Move({-5.2f + 2.6f * i, y});
    app->Step(2);
    EXPECT_EQ(Counter(), "8");
    const std::vector<std::shared_ptr<AudioClip>> clips = audio->oneShotClips();
    ASSERT_EQ(clips.size(), 8u);

    // Every pop drew its popped look, then its sound, from the seeded source, left to right.
    Random::Seed(5);
    for (int j = 0; j < game->mW; ++j) {
        SCOPED_TRACE(j);
        const int look = App::Utils::GetRandomInt(MiniBubbleWrap::kPoppedLooks);
        const int take = App::Utils::GetRandomInt(MiniBubbleWrap::kPopTakes);
        Bubble* b = At(4, j);
        EXPECT_EQ(b->GetComponent<MeshRenderer>()->material, b->mBrokenList[look]);
        EXPECT_EQ(clips[j]->name(), "Audio/Synth/bubble_pop#" + std::to_string(take));
    }
    Up({5.2f, y});
}

}  // namespace
