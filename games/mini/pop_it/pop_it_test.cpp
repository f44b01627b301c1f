// The pop-it toy through the real app: pops under the finger, their sounds, and the next board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_shell.h"
#include "app/utils.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/random.h"
#include "games/mini/common/toy_test.h"
#include "games/mini/pop_it/game.h"
#include "games/mini/pop_it/pop.h"
#include "games/mini/pop_it/scene.h"

using namespace engine;
using MiniPopIt::Game;

namespace {

class PopItTest : public MiniCommon::testing::ToyTest {
  protected:
    void SetUp() override {
        ToyTest::SetUp();
        Boot(MiniPopIt::kModule);
    }
    Game* TheGame() const { return Root()->GetComponent<Game>(); }
    static GameObject* Bubble(GameObject* board, int i) {
        return board->FindChild("Bubble" + std::to_string(i));
    }
    static bool Popped(GameObject* board, int i) {
        return Bubble(board, i)->GetComponent<MiniPopIt::Pop>()->isPop;
    }
    static int PoppedCount(GameObject* board) {
        int n = 0;
        for (int i = 0; i < Game::kPopsPerBoard; ++i) n += Popped(board, i);
        return n;
    }
    // The toy's pop player, held at pitch 0: its sounds then hold still instead of running out in
    // real time (the null audio device plays on a wall clock), so a test sees every one of them.
    AudioSource* Audio() const { return Root()->GetComponent<AudioSource>(); }
    void HoldSounds() { Audio()->SetPitch(0); }
    Vec2 HandAt() const { return TheGame()->mHand->transform().position().xy(); }
    // A finger sliding from `from` to `to` in steps of at most `stride`, then lifted.
    void Slide(Vec2 from, Vec2 to, float stride = 0.4f) {
        Down(from);
        const int n = std::max(1, (int)std::ceil(Vec2::Distance(from, to) / stride));
        for (int i = 1; i <= n; ++i) Move(Vec2::Lerp(from, to, (float)i / n));
        app->Step(2);
        Up(to);
    }
    // Steps until `done` holds (at most `limit` frames); the frames it took.
    template <typename F>
    int StepUntil(F done, int limit = 120) {
        int frames = 0;
        while (!done() && frames < limit) {
            app->Step();
            ++frames;
        }
        return frames;
    }
    // Slides along row `row` of the tall board, from beyond its left end to beyond its right.
    void SlideRow(int row) {
        const float y = MiniPopIt::BubblePosition(row * MiniPopIt::kPerBand).y;
        Slide({-2.6f, y}, {2.6f, y});
    }
};

TEST_F(PopItTest, ABubblePopsOnceSwitchingToItsPoppedLook) {
    GameObject* board = TheGame()->mToy;
    ASSERT_NE(board, nullptr);
    const Vec2 at = MiniPopIt::BubblePosition(9);
    auto* animator = Bubble(board, 9)->GetComponent<Animator>();
    EXPECT_EQ(animator->currentStateName(), "Idle");
    HoldSounds();
    Down(at);
    app->Step(2);
    EXPECT_TRUE(Popped(board, 9));
    EXPECT_TRUE(animator->GetBool("IsPop"));
    EXPECT_EQ(animator->currentStateName(), "Popped");
    EXPECT_EQ(TheGame()->mPopCount, 1);
    EXPECT_EQ(Audio()->oneShotsPlaying(), 1);

    // Resting, wiggling inside it, lifting and pressing it again: silence, and no count.
    Move(at + Vec2{0.1f, -0.1f});
    app->Step(3);
    Up(at);
    Audio()->Stop();
    for (Vec2 press : {at, at + Vec2{0.2f, 0.1f}}) {
        Down(press);
        app->Step(3);
        Up(press);
        app->Step();
    }
    EXPECT_EQ(Audio()->oneShotsPlaying(), 0);
    EXPECT_EQ(TheGame()->mPopCount, 1);
    EXPECT_EQ(PoppedCount(board), 1);
}

TEST_F(PopItTest, AFingerSlidAcrossARowPopsEachBubbleOnceWithItsOwnRandomClip) {
    Game* game = TheGame();
    GameObject* board = game->mToy;
    HoldSounds();
    Random::Seed(77);
    // There and back along the top row.
    const float y = MiniPopIt::BubblePosition(0).y;
    Down({-2.6f, y});
    for (int i = 1; i <= 14; ++i) Move({-2.6f + 0.4f * i, y});
    app->Step(3);
    for (int i = 1; i <= 14; ++i) Move({3 - 0.4f * i, y});
    Up({-2.6f, y});
    app->Step(2);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Popped(board, i)) << i;
    EXPECT_FALSE(Popped(board, 4));  // the row below is untouched
    EXPECT_EQ(game->mPopCount, 4);

    // Each pop drew its own take, in turn, from the seeded source every game draw comes from.
    std::vector<std::string> played, drawn;
    for (const auto& clip : Audio()->oneShotClips()) played.push_back(clip->name());
    Random::Seed(77);
    for (int i = 0; i < 4; ++i)
        drawn.push_back("Audio/Synth/pop#" + std::to_string(App::Utils::GetRandomInt(MiniPopIt::kPopTakes)));
    EXPECT_EQ(played, drawn);

    // A flick across the next row, two bubbles a frame, misses none of them.
    const float y1 = MiniPopIt::BubblePosition(MiniPopIt::kPerBand).y;
    Down({-2.6f, y1});
    for (int i = 1; i <= 3; ++i) Move({-2.6f + 1.8f * i, y1});
    app->Step(2);
    Up({2.8f, y1});
    for (int i = 4; i < 8; ++i) EXPECT_TRUE(Popped(board, i)) << i;
    EXPECT_EQ(game->mPopCount, 8);
}

TEST_F(PopItTest, TheTwentyEighthPopSendsTheNextBoardASecondLaterSlidingInForAFifthOfASecond) {
    Game* game = TheGame();
    GameObject* used = game->mToy;
    for (int row = 0; row + 1 < MiniPopIt::kBands; ++row) SlideRow(row);
    // The last row but its last bubble: 27 pops send nothing yet.
    const float y = MiniPopIt::BubblePosition(Game::kPopsPerBoard - 1).y;
    Slide({-2.6f, y}, {0.9f, y});
    EXPECT_EQ(game->mPopCount, 27);
    EXPECT_FALSE(game->IsInvoking("SendNewToy"));
    Down(MiniPopIt::BubblePosition(Game::kPopsPerBoard - 1));
    StepUntil([&] { return game->mPopCount == 28; }, 5);
    ASSERT_EQ(PoppedCount(used), 28);
    EXPECT_TRUE(game->IsInvoking("SendNewToy"));

    // One second later the next board appears at the far left; the count restarts at once.
    const int pause = StepUntil([&] { return game->mNewToy != nullptr; });
    EXPECT_NEAR(pause / 60.0f, 1.0f, 1.5f / 60);
    GameObject* next = game->mNewToy;
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(game->mPopCount, 0);
    EXPECT_EQ(next->transform().localPosition(), (Vec3{-10, 0, 0}));
    EXPECT_EQ(PoppedCount(next), 0);

    // Both boards slide right together at 50 units a second, the used one pushed out ahead.
    int frames = 0;
    while (game->mNewToy && frames < 30) {
        app->Step();
        ++frames;
        if (game->mNewToy) {
            EXPECT_NEAR(next->transform().localPosition().x, -10 + 50 * frames / 60.0f, 1e-3f);
            EXPECT_NEAR(used->transform().localPosition().x - next->transform().localPosition().x, 10, 1e-3f);
        }
    }
    EXPECT_NEAR(frames / 60.0f, 0.2f, 1.5f / 60);
    EXPECT_EQ(game->mToy, next);
    EXPECT_EQ(next->transform().localPosition(), (Vec3{0, 0, 0}));
    app->Step();
    EXPECT_EQ(Find("Toy(Clone)"), next);  // the used board is gone, only the new one is left
    EXPECT_EQ(Root()->childCount(), 3);   // camera, hand, board
    EXPECT_FALSE(game->IsInvoking("SendNewToy"));
    Up(MiniPopIt::BubblePosition(Game::kPopsPerBoard - 1));
}

TEST_F(PopItTest, TheNewBoardCanBePoppedWhileItSlidesInAndCountsFromZero) {
    Game* game = TheGame();
    for (int row = 0; row < MiniPopIt::kBands; ++row) SlideRow(row);
    ASSERT_TRUE(game->IsInvoking("SendNewToy"));
    // A finger rests where the top row's first bubble will stop: the top row of the incoming
    // board runs under it.
    Down(MiniPopIt::BubblePosition(0));
    int poppedDuringSlide = 0;
    for (int f = 0; f < 120 && (game->mNewToy || poppedDuringSlide == 0); ++f) {
        app->Step();
        if (game->mNewToy) {
            poppedDuringSlide = PoppedCount(game->mNewToy);
            EXPECT_EQ(game->mPopCount, poppedDuringSlide);
        }
    }
    EXPECT_GT(poppedDuringSlide, 0);
    app->Step(3);
    GameObject* board = game->mToy;
    EXPECT_TRUE(Popped(board, 0));  // the one it came to rest under
    EXPECT_EQ(game->mPopCount, PoppedCount(board));
    for (int i = 4; i < Game::kPopsPerBoard; ++i) EXPECT_FALSE(Popped(board, i)) << i;
    Up(MiniPopIt::BubblePosition(0));
}

TEST_F(PopItTest, WithNoFingerDownTheHandWaitsFarRightOfEveryBoard) {
    app->Step();
    EXPECT_EQ(HandAt(), (Vec2{20, 0}));
    const Vec2 at = MiniPopIt::BubblePosition(14);
    Down(at);
    app->Step();
    EXPECT_LT(Vec2::Distance(HandAt(), at), 1e-3f);
    Up(at);
    app->Step();
    EXPECT_EQ(HandAt(), (Vec2{20, 0}));
    // Parked, it sets off nothing, not even the used board when it is pushed out to x = 10.
    GameObject* board = TheGame()->mToy;
    board->transform().SetLocalPosition({10, 0, 0});
    app->Step(10);
    EXPECT_EQ(TheGame()->mPopCount, 1);
    EXPECT_EQ(PoppedCount(board), 1);
}

TEST_F(PopItTest, OnBothScreensTheBoardIsInViewAndBoardsAtTenUnitsAreOutOfSight) {
    for (const char* device : {"PhonePortrait", "PhoneLandscape"}) {
        SCOPED_TRACE(device);
        if (std::string(device) != "PhonePortrait") Boot(MiniPopIt::kModule, 1, device);
        const Camera* camera = ToyCamera();
        const float halfH = camera->orthographicSize, halfW = halfH * camera->aspect();
        const Vec2 centre = camera->transform().position().xy();
        const float band = App::TopBandPixels() * engine::Screen::height() / App::DesignSize().y;
        float boardHalfWidth = 0;
        for (int i = 0; i < Game::kPopsPerBoard; ++i) {
            const Vec2 p = MiniPopIt::BubblePosition(i);
            EXPECT_EQ(Bubble(TheGame()->mToy, i)->transform().position().xy(), p);
            // Whole on screen, and clear of the shell's top band.
            EXPECT_LT(std::abs(p.x - centre.x) + MiniPopIt::kBubbleRadius, halfW);
            EXPECT_GT(p.y - MiniPopIt::kBubbleRadius, centre.y - halfH);
            EXPECT_GT(Screen(p + Vec2{0, MiniPopIt::kBubbleRadius}).y, band);
            boardHalfWidth =
                std::max(boardHalfWidth, std::abs(p.x) + 0.5f * MiniPopIt::kPitch + MiniPopIt::kBoardMargin);
        }
        // A board waiting at x = -10 or pushed out to x = 10 is wholly off the screen.
        EXPECT_GE(10 - boardHalfWidth, centre.x + halfW);
        EXPECT_LE(-10 + boardHalfWidth, centre.x - halfW);
    }
}

}  // namespace
