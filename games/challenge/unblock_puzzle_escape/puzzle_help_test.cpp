// The help hand and the undo control through the real app: the free tutorial, paid help, the moves counter.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "games/challenge/unblock_puzzle_escape/level_data.h"
#include "games/challenge/unblock_puzzle_escape/level_decoder.h"
#include "games/challenge/unblock_puzzle_escape/level_format.h"
#include "games/challenge/unblock_puzzle_escape/level_help.h"
#include "games/challenge/unblock_puzzle_escape/puzzle_test.h"

using namespace ChallengeUnblockPuzzleEscape;
using namespace ChallengeUnblockPuzzleEscape::testing;
using engine::Vec2;
using engine::Vec3;

namespace {

// Plays levels through the running app by finger drags and button clicks, then reads the game's
// help state, the hand's transform and the moves counter. The expected moves come from the stored
// solutions of the level table: level 1 shows them for free, the later levels used here after help
// is bought. A drop or undo in help mode has to bring up the move that fits the board it leaves,
// and passing a level ends both the hand and the undo.
class PuzzleHelpTest : public PuzzleTest {
  protected:
    engine::GameObject* Hand() const { return TheGame()->mHand; }
    Vec2 HandAt() const { return Hand()->transform().position().xy(); }
    bool HandShown() const { return Hand()->activeSelf(); }
    // Where the hand ends: 61 units above the centre of the target cell.
    static Vec2 HandTarget(int x, int y) { return CellCentre(x, y) + Vec2{0, 61}; }
    bool UndoOn() const { return TheGame()->mUndo->interactable(); }
    void BuyHelp() {
        // Exactly the price of one help, so a purchase ends with 0 gold.
        SetGold(50);
        ClickGame("Game/BtnGroup/Hint");
    }
};

TEST_F(PuzzleHelpTest, LevelOneGuidesForFreeFromBlockThreeTowardColumnOne) {
    BootPuzzle();
    PlayLevel(1);
    Game* game = TheGame();
    EXPECT_TRUE(game->mIsHelp);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(game->mHelpBlock, &BlockAt(3));
    EXPECT_EQ(game->mHelpFrom.xy(), CellCentre(2, 2));
    EXPECT_LE(Vec2::Distance(HandAt(), CellCentre(2, 2)), 2.01f);  // the start, and a frame on
    EXPECT_EQ(game->mHelpTo.xy(), HandTarget(1, 2));
    // Pointing left: the picture as drawn.
    EXPECT_NEAR(Hand()->transform().localEulerZ(), 0, 1e-3f);
    EXPECT_EQ(Hand()->transform().localScale().x, 1);
    app->Step();
    EXPECT_TRUE(HandShown());
}

TEST_F(PuzzleHelpTest, TheHandSlidesToItsTargetAndStartsOverAtTheBlock) {
    BootPuzzle();
    PlayLevel(1);
    const Vec2 from = CellCentre(2, 2), to = HandTarget(1, 2);
    const float length = Vec2::Distance(from, to);
    app->Step();
    const Vec2 start = HandAt();
    app->StepSeconds(0.5f);
    // 120 units a second along the line to the target.
    EXPECT_NEAR(Vec2::Distance(start, HandAt()), 60, 0.5f);
    // The two distances add up to the whole length only while the hand is on the straight line to
    // its target.
    EXPECT_NEAR(Vec2::Distance(from, HandAt()) + Vec2::Distance(HandAt(), to), length, 0.01f);
    // Arriving (closer than 1 unit), it jumps back to the block and slides again: the frame before,
    // it was at most a frame's slide (2 units) and that 1 unit away.
    float before = 0;
    bool wrapped = false;
    // One trip is about 120.6 units (104 across, 61 up), some 60 frames at 2 units each, so 120
    // frames are enough to see it start over.
    for (int f = 0; f < 120 && !wrapped; ++f) {
        before = Vec2::Distance(HandAt(), to);
        app->Step();
        wrapped = HandAt() == from;
    }
    EXPECT_TRUE(wrapped);
    EXPECT_LE(before, 3.01f);
    app->Step();
    EXPECT_NEAR(Vec2::Distance(HandAt(), from), 2, 0.01f);
}

TEST_F(PuzzleHelpTest, TouchingHidesTheHandAndLiftingLetsItGoOnFromWhereItStopped) {
    BootPuzzle();
    PlayLevel(1);
    app->StepSeconds(0.3f);
    ASSERT_TRUE(HandShown());
    // A finger on an empty cell picks nothing but still hides the hand.
    Down(CellCentre(0, 2));
    EXPECT_FALSE(HandShown());
    // Kept to show below that the hidden hand neither moves on under the finger nor goes back to
    // the block.
    const Vec2 stopped = HandAt();
    app->StepSeconds(0.5f);
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(HandAt(), stopped);
    Up(CellCentre(0, 2));
    app->Step();
    EXPECT_TRUE(HandShown());
    EXPECT_NEAR(Vec2::Distance(HandAt(), stopped), 2, 0.01f);  // one frame on at 120 a second
    EXPECT_EQ(BlockAt(3).pos, (GridPos{2, 2}));
}

TEST_F(PuzzleHelpTest, TheHandTurnsToEveryDirectionOfMove) {
    BootPuzzle();
    // For each direction code the first level whose stored solution starts that way.
    std::map<int, int> levelOf;
    for (int level = 1; level <= kLevelCount && levelOf.size() < 4; ++level) {
        const std::string_view text = LevelData::data[level - 1];
        // The first move is copied, as the parsed list is gone after this line.
        const StoredMove m = ParseSolution(SplitLevel(text).solution)->front();
        const BlockData board = DecodeLevel(text);
        const Block& b = *board.blocks[m.block];
        const int x = m.cell % 6, y = m.cell / 6;
        // Level 1 opens with block 3 going from (2, 2) to (1, 2), which is left; level 2 with
        // block 2 going from (0, 2) to (0, 4), which is down.
        const int dir = y > b.pos.y   ? kHelpDown
                        : y < b.pos.y ? kHelpUp
                        : x > b.pos.x ? kHelpRight
                                      : kHelpLeft;
        // emplace keeps the entry already there, so the lowest level of each direction stays.
        levelOf.emplace(dir, level);
    }
    ASSERT_EQ(levelOf.size(), 4u);
    // One picture serves all four directions: the turn of 90 picks the vertical pair, and the sign
    // of the scale picks the way along it.
    const struct {
        int dir;
        float angle, scaleX;
    } poses[] = {{kHelpLeft, 0, 1}, {kHelpRight, 0, -1}, {kHelpUp, 90, -1}, {kHelpDown, 90, 1}};
    for (const auto& p : poses) {
        const int level = levelOf[p.dir];
        PlayLevel(level);
        if (level != 1) BuyHelp();
        const StoredMove m = ParseSolution(SplitLevel(LevelData::data[level - 1]).solution)->front();
        EXPECT_EQ(TheGame()->mHelpBlock, &BlockAt(m.block)) << level;
        EXPECT_EQ(TheGame()->mHelpTo.xy(), HandTarget(m.cell % 6, m.cell / 6)) << level;
        EXPECT_NEAR(Hand()->transform().localEulerZ(), p.angle, 1e-3f) << level;
        EXPECT_EQ(Hand()->transform().localScale().x, p.scaleX) << level;
        engine::GameObject* child = Hand()->GetChild(0);
        EXPECT_NEAR(child->transform().localEulerZ(), 0, 1e-3f) << level;
        // The child carries the same flip as the hand, and -1 times -1 is 1, so its content is not
        // mirrored.
        EXPECT_EQ(child->transform().localScale().x, p.scaleX) << level;
    }
}

TEST_F(PuzzleHelpTest, HelpFollowsEveryDropAndStopsAtThePass) {
    BootPuzzle();
    PlayLevel(1);
    DragBlock(3, 1, 2);
    EXPECT_EQ(TheGame()->mHelpBlock, &BlockAt(5));
    EXPECT_EQ(TheGame()->mHelpTo.xy(), HandTarget(4, 4));
    EXPECT_EQ(Hand()->transform().localScale().x, -1);  // pointing right
    DragBlock(5, 4, 4);
    // Block 5 now covers columns 4 and 5, which opens the bee's column 3. The level counts as
    // passed without the third stored move, the bee's own.
    ASSERT_TRUE(TheGame()->mIsPass);
    app->StepSeconds(0.5f);
    EXPECT_FALSE(HandShown());
}

TEST_F(PuzzleHelpTest, HelpBoughtMidLevelResetsTheBoardFirstAndWithFortyNineGoldNothingChanges) {
    BootPuzzle();
    PlayLevel(2);
    EXPECT_FALSE(TheGame()->mIsHelp);
    // Two moves away from the start, so that a reset can be told from an untouched board.
    DragBlock(2, 0, 4);
    DragBlock(4, 0, 3);
    ASSERT_EQ(BlockAt(4).pos, (GridPos{0, 3}));

    SetGold(49);
    ClickGame("Game/BtnGroup/Hint");
    EXPECT_EQ(Gold(), 49);
    EXPECT_TRUE(Active(kConfirm));  // the shell's not-enough-gold dialog
    EXPECT_FALSE(TheGame()->mIsHelp);
    EXPECT_EQ(BlockAt(4).pos, (GridPos{0, 3}));
    EXPECT_EQ(TheGame()->MoveCount(), 2);
    App::AppManager::instance->HideConfirm();
    app->Step();

    BuyHelp();
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(TheGame()->mIsHelp);
    // The reset also forgets the two moves made before the purchase, so the count starts again
    // with the board.
    EXPECT_EQ(TheGame()->MoveCount(), 0);
    const BlockData start = DecodeLevel(LevelData::data[1]);
    for (size_t i = 0; i < start.blocks.size(); ++i)
        EXPECT_EQ(BlockAt((int)i).pos, start.blocks[i]->pos) << i;
    // The first stored move from the start: block 2 down to row 4.
    EXPECT_EQ(TheGame()->mHelpBlock, &BlockAt(2));
    EXPECT_EQ(TheGame()->mHelpFrom.xy(), CellCentre(0, 2));
    EXPECT_LE(Vec2::Distance(HandAt(), CellCentre(0, 2)), 2.01f);
    EXPECT_EQ(TheGame()->mHelpTo.xy(), HandTarget(0, 4));
    EXPECT_NEAR(Hand()->transform().localEulerZ(), 90, 1e-3f);
}

TEST_F(PuzzleHelpTest, UndoPutsTheLastDroppedBlockBackAndTheCounterFollows) {
    BootPuzzle();
    PlayLevel(2);
    // Level 2 stores five moves; the counter leaves out the last, which is the bee's.
    EXPECT_EQ(Moves(), "0 / 4");
    EXPECT_FALSE(UndoOn());
    DragBlock(2, 0, 4);
    DragBlock(4, 0, 3);
    EXPECT_EQ(Moves(), "2 / 4");
    // A block picked up and put back on its own cell is no move.
    DragBlock(7, 2, 4);
    EXPECT_EQ(Moves(), "2 / 4");
    EXPECT_TRUE(UndoOn());

    // Newest first is the only order that works here: block 2 at home covers (0, 3), where block 4
    // stands until its own move is undone.
    ClickGame("Game/BtnGroup/Undo");
    EXPECT_EQ(BlockAt(4).pos, (GridPos{1, 3}));
    EXPECT_EQ(Moves(), "1 / 4");
    app->StepSeconds(0.3f);  // the piece slides home quickly
    EXPECT_EQ(Piece(4)->transform().localPosition().xy(), CellCentre(1, 3));
    ClickGame("Game/BtnGroup/Undo");
    EXPECT_EQ(BlockAt(2).pos, (GridPos{0, 2}));
    EXPECT_EQ(Moves(), "0 / 4");
    EXPECT_FALSE(UndoOn());
    ClickGame("Game/BtnGroup/Undo");  // nothing left to take back
    EXPECT_EQ(BlockAt(2).pos, (GridPos{0, 2}));
    EXPECT_EQ(Moves(), "0 / 4");
}

TEST_F(PuzzleHelpTest, UndoInHelpModeShowsTheMoveForTheBoardAsItIsAgain) {
    BootPuzzle();
    PlayLevel(2);
    BuyHelp();
    DragBlock(2, 0, 4);
    EXPECT_EQ(TheGame()->mHelpBlock, &BlockAt(4));  // the second stored move
    ClickGame("Game/BtnGroup/Undo");
    // Back at the start, the help returns to the first stored move instead of going on to the
    // third.
    EXPECT_EQ(TheGame()->mHelpBlock, &BlockAt(2));
    EXPECT_EQ(TheGame()->mHelpFrom.xy(), CellCentre(0, 2));
    EXPECT_LE(Vec2::Distance(HandAt(), CellCentre(0, 2)), 2.01f);
    EXPECT_EQ(TheGame()->mHelpTo.xy(), HandTarget(0, 4));
}

TEST_F(PuzzleHelpTest, UndoIsOffInTheFreeTutorialAndAfterThePass) {
    BootPuzzle();
    PlayLevel(1);
    DragBlock(3, 1, 2);
    EXPECT_EQ(Moves(), "1 / 2");
    EXPECT_FALSE(UndoOn());
    // Called directly, past the disabled control, so the handler itself has to refuse too.
    TheGame()->OnUndo();
    EXPECT_EQ(BlockAt(3).pos, (GridPos{1, 2}));

    PlayLevel(2);
    // Each move frees a cell for the next: block 2 leaves (0, 3) to block 4, block 4 leaves (2, 3)
    // to block 7, and block 7 leaves (2, 5) to block 9, which then clears column 3.
    DragBlock(2, 0, 4);
    DragBlock(4, 0, 3);
    DragBlock(7, 2, 3);
    DragBlock(9, 1, 5);
    ASSERT_TRUE(TheGame()->mIsPass);
    EXPECT_FALSE(UndoOn());
    TheGame()->OnUndo();
    EXPECT_EQ(BlockAt(9).pos, (GridPos{1, 5}));
    EXPECT_EQ(Moves(), "4 / 4");
}

}  // namespace
