// The puzzle played through the real app: menu, board, the pass and the bee's flight, result, next level.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/platform/prefs.h"
#include "games/challenge/unblock_puzzle_escape/level_data.h"
#include "games/challenge/unblock_puzzle_escape/level_format.h"
#include "games/challenge/unblock_puzzle_escape/puzzle_test.h"

using namespace ChallengeUnblockPuzzleEscape;
using namespace ChallengeUnblockPuzzleEscape::testing;
using engine::GameObject;

namespace {

class PuzzlePlayTest : public PuzzleTest {
  protected:
    // Level 1's two drops that free the bee.
    void SolveLevelOne() {
        DragBlock(3, 1, 2);
        ASSERT_FALSE(TheGame()->mIsPass);
        DragBlock(5, 4, 4);
    }
    // Plays every stored move but the bee's own flight, each as one real drag.
    void ReplayStoredSolution(int level) {
        const auto moves = ParseSolution(SplitLevel(LevelData::data[level - 1]).solution);
        ASSERT_TRUE(moves);
        for (size_t k = 0; k + 1 < moves->size(); ++k) {
            const StoredMove m = (*moves)[k];
            DragBlock(m.block, m.cell % 6, m.cell / 6);
            ASSERT_EQ(BlockAt(m.block).pos, (GridPos{m.cell % 6, m.cell / 6}))
                << "level " << level << " move " << k;
        }
    }
};

TEST_F(PuzzlePlayTest, TheEntryFlagOpensThePuzzleOnItsMenuAndStartLaysOutLevelOne) {
    BootPuzzle();
    const std::string root = MiniCommon::testing::kRoot + "/Canvas/";
    EXPECT_TRUE(Active(root + "MainMenu"));
    EXPECT_FALSE(Active(root + "Game"));
    EXPECT_EQ(app->Label(root + "MainMenu/Progress/Value"), "<color=#ffe14d>1</color> / 997");

    PlayLevel(1);
    EXPECT_FALSE(Active(root + "MainMenu"));
    EXPECT_TRUE(Active(root + "Game"));
    EXPECT_EQ(app->Label(root + "Game/Ribbon"), "Level 1");
    EXPECT_EQ(Moves(), "0 / 2");  // three stored moves, the last being the bee's own flight

    // One piece per block, named after its type and first cell, resting on its cell.
    const struct {
        const char* name;
        engine::Vec2 at;
    } pieces[] = {{"H2(Clone)0", {-260, 342}}, {"BEE(Clone)3", {52, 342}},  {"H2(Clone)10", {156, 238}},
                  {"H2(Clone)14", {-52, 134}}, {"V3(Clone)19", {-156, 30}}, {"H2(Clone)27", {52, -74}}};
    GameObject* container = Find("Board/Blocks");
    ASSERT_EQ(container->childCount(), 7);  // the six pieces and the hand
    for (size_t i = 0; i < std::size(pieces); ++i) {
        GameObject* piece = container->FindChild(pieces[i].name);
        ASSERT_TRUE(piece) << pieces[i].name;
        EXPECT_EQ(piece->transform().localPosition().xy(), pieces[i].at) << pieces[i].name;
        EXPECT_EQ(Piece((int)i)->gameObject(), piece);
        EXPECT_TRUE(Piece((int)i)->mBody->isKinematic());
    }
    EXPECT_EQ(Board().bee, &BlockAt(1));
}

TEST_F(PuzzlePlayTest, TwoDropsFreeTheBeeWhichFliesOffAndTheResultFollowsAfterAMoment) {
    BootPuzzle();
    PlayLevel(1);
    EXPECT_EQ(Gold(), 0);
    DragBlock(3, 1, 2);
    EXPECT_EQ(BlockAt(3).pos, (GridPos{1, 2}));

    // The second drop frees the bee's column: it starts falling in the very frame of the drop.
    const GridPos to{4, 4};
    Down(CellCentre(3, 4));
    for (int i = 1; i <= 12; ++i)
        Move(engine::Vec2::Lerp(CellCentre(3, 4), CellCentre(to.x, to.y), i / 12.0f));
    app->Step(24);
    BlockUnit* bee = Piece(1);
    const float restY = bee->transform().localPosition().y;
    EXPECT_FALSE(bee->mEscape);
    Up(CellCentre(to.x, to.y));
    EXPECT_TRUE(TheGame()->mIsPass);
    EXPECT_TRUE(bee->mEscape);
    app->Step();
    const float first = bee->transform().localPosition().y;
    EXPECT_LT(first, restY);
    // Then 1500 units a second, less the snap glide that still pulls it toward its cell at 200.
    app->Step();
    EXPECT_NEAR(bee->transform().localPosition().y, first - 1300 / 60.0f, 0.01f);
    EXPECT_EQ(BlockAt(1).pos, (GridPos{3, 0}));  // the bee itself never moved on the grid
    EXPECT_TRUE(bee->mBody->isKinematic());

    app->StepSeconds(1.1f);
    EXPECT_FALSE(Active(kResult));
    EXPECT_LT(bee->transform().position().y, -300);  // out through the exit, below the board
    EXPECT_EQ(Gold(), 0);
    app->StepSeconds(0.15f);
    ASSERT_TRUE(Active(kResult));
    EXPECT_EQ(app->Label(kResult + "/Panel/Desc"), "");
    EXPECT_EQ(Gold(), 10);
    const nlohmann::json prefs = app->PrefsFile();
    EXPECT_EQ(prefs.value("ChallengeUnblockPuzzleEscape_StarLevel_1", 0), 3);
    app->StepSeconds(1);
    for (const char* star : {"Star0", "Star1", "Star2"})
        EXPECT_TRUE(Active(kResult + "/Dai/" + star)) << star;
}

TEST_F(PuzzlePlayTest, AfterThePassTouchesPickNothing) {
    BootPuzzle();
    PlayLevel(1);
    SolveLevelOne();
    ASSERT_TRUE(TheGame()->mIsPass);
    const engine::Vec2 rest = Piece(0)->transform().localPosition().xy();
    Down(CellCentre(0, 0));
    Move(CellCentre(2, 0));
    app->Step(10);
    EXPECT_EQ(Piece(0)->GetComponent<engine::TargetJoint2D>(), nullptr);
    EXPECT_TRUE(Piece(0)->mBody->isKinematic());
    Up(CellCentre(2, 0));
    EXPECT_EQ(Piece(0)->transform().localPosition().xy(), rest);
    EXPECT_EQ(BlockAt(0).pos, (GridPos{0, 0}));
}

TEST_F(PuzzlePlayTest, AHorizontalBlockBelowTheBeeInItsColumnNeverPasses) {
    BootPuzzle();
    PlayLevel(1);
    // Level 1's bee stands in column 3, rows 0-1; block 3 (row 2) and block 5 (row 4) bar it.
    const struct {
        int block;
        GridPos to;
    } drops[] = {
        {5, {4, 4}},  // the lower bar is gone, the upper one stays
        {3, {3, 2}},  // still across column 3
        {3, {2, 2}},  // back where it was
        {0, {1, 0}},  // a block above the bee's foot, not below it
        {4, {1, 1}},  // a vertical block moving does not count
    };
    for (const auto& d : drops) {
        DragBlock(d.block, d.to.x, d.to.y);
        EXPECT_EQ(BlockAt(d.block).pos, d.to) << d.block;
        EXPECT_FALSE(TheGame()->mIsPass) << d.block;
        EXPECT_FALSE(Piece(1)->mEscape) << d.block;
    }
    app->StepSeconds(1.5f);
    EXPECT_FALSE(Active(kResult));
    EXPECT_EQ(Gold(), 0);
}

TEST_F(PuzzlePlayTest, NextLevelReportsToTheHostOnceTheNewBoardIsBuiltAndRestartSendsNothing) {
    BootPuzzle();
    PlayLevel(1);
    SolveLevelOne();
    PressResult("Restart");
    EXPECT_FALSE(Active(kResult));
    EXPECT_EQ(recorder.Count("Challenge_NextLevel:UnblockPuzzleEscape"), 0);
    EXPECT_EQ(app->Label(MiniCommon::testing::kRoot + "/Canvas/Game/Ribbon"), "Level 1");
    EXPECT_EQ(BlockAt(3).pos, (GridPos{2, 2}));  // a fresh board
    EXPECT_FALSE(TheGame()->mIsPass);
    EXPECT_EQ(Moves(), "0 / 2");

    SolveLevelOne();
    PressResult("NextLevel");
    EXPECT_FALSE(Active(kResult));
    ASSERT_EQ(recorder.Count("Challenge_NextLevel:UnblockPuzzleEscape"), 1);
    for (size_t i = 0; i < recorder.calls.size(); ++i)
        if (recorder.calls[i] == "Challenge_NextLevel:UnblockPuzzleEscape") {
            EXPECT_EQ(recorder.levelAtCall[i], "Level 2");
        }
    EXPECT_EQ(Board().blocks.size(), 10u);
    EXPECT_EQ(engine::Prefs::GetInt("ChallengeUnblockPuzzleEscape_LevelNum", 0), 2);
    EXPECT_FALSE(TheGame()->mIsHelp);  // only level 1 guides for free
}

TEST_F(PuzzlePlayTest, TheStoredSolutionPlayedByDragsPassesInTheFewestMoves) {
    BootPuzzle();
    for (int level : {2, 997}) {
        PlayLevel(level);
        const int best = TheGame()->BestMoves();
        ReplayStoredSolution(level);
        EXPECT_TRUE(TheGame()->mIsPass) << level;
        EXPECT_EQ(TheGame()->MoveCount(), best) << level;
        EXPECT_EQ(Moves(), std::to_string(best) + " / " + std::to_string(best));
        app->StepSeconds(1.3f);
        ASSERT_TRUE(Active(kResult)) << level;
        if (level != 997) App::AppManager::instance->HideCommonGameResult();
    }
    // There is no level after the last: the player is told so and plays the last one again.
    PressResult("NextLevel");
    EXPECT_FALSE(Active(kResult));
    EXPECT_TRUE(Active(kConfirm));
    EXPECT_EQ(app->Label(kConfirm + "/Panel/Title"), "All levels cleared!");
    EXPECT_EQ(recorder.Count("Challenge_NextLevel:UnblockPuzzleEscape"), 0);
    EXPECT_EQ(TheGame()->mLvMgr->GetLevelNum(), 997);
    EXPECT_EQ(app->Label(MiniCommon::testing::kRoot + "/Canvas/Game/Ribbon"), "Level 997");
    EXPECT_FALSE(TheGame()->mIsPass);
    EXPECT_EQ(Board().blocks.size(), 11u);
}

TEST_F(PuzzlePlayTest, AMissingBlockTemplateIsLoggedAndItsBlockHasNoPiece) {
    BootPuzzle();
    PlayLevel(1);
    TheGame()->mBlockPrefabList[4] = "";  // the bee's
    ClickGame("Game/BtnGroup/Restart");
    EXPECT_TRUE(app->Logged("缺少block prefab = BEE"));
    EXPECT_EQ(BlockAt(1).blockUnit, nullptr);
    EXPECT_EQ(Find("Board/Blocks")->childCount(), 6);  // five pieces and the hand
    // The board still plays; freeing the missing bee's column still passes.
    DragBlock(3, 1, 2);
    DragBlock(5, 4, 4);
    EXPECT_TRUE(TheGame()->mIsPass);
}

TEST_F(PuzzlePlayTest, QuitGoesBackToTheMenuWhichShowsTheLevelReached) {
    BootPuzzle();
    PlayLevel(1);
    SolveLevelOne();
    PressResult("NextLevel");
    ClickGame("Game/BtnGroup/Quit");
    const std::string root = MiniCommon::testing::kRoot + "/Canvas/";
    EXPECT_TRUE(Active(root + "MainMenu"));
    EXPECT_FALSE(Active(root + "Game"));
    EXPECT_EQ(app->Label(root + "MainMenu/Progress/Value"), "<color=#ffe14d>2</color> / 997");
    // Start resumes at the highest level reached.
    ClickGame("MainMenu/BtnStart");
    EXPECT_EQ(app->Label(root + "Game/Ribbon"), "Level 2");
}

TEST_F(PuzzlePlayTest, TheLandscapeBoardPlaysAlike) {
    BootPuzzle("PhoneLandscape");
    PlayLevel(1);
    SolveLevelOne();
    EXPECT_TRUE(TheGame()->mIsPass);
    EXPECT_EQ(BlockAt(3).pos, (GridPos{1, 2}));
    EXPECT_EQ(BlockAt(5).pos, (GridPos{4, 4}));
}

}  // namespace
