// Tic-tac-toe through the real app: crosses by finger, the opponent's rule, draws and wins.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "games/mini/common/toy_test.h"
#include "games/mini/tic_tac_toe/game.h"
#include "games/mini/tic_tac_toe/place.h"
#include "games/mini/tic_tac_toe/scene.h"

using namespace engine;
using MiniTicTacToe::Game;
using MiniTicTacToe::Place;

namespace {

// Drives the booted toy with simulated touches and stepped frames, then reads the state of Game
// and its cells directly. Positions that would take several moves are written straight into both,
// after which a touch or a direct call to AITurn supplies the move under test. Boards are nine
// characters, row by row from the top left, so a position read back compares with one laid out as
// plain text. Timed results, such as the opponent's answer and the restarts, are checked around
// the moment they fall due.
class TicTacToeTest : public MiniCommon::testing::ToyTest {
  protected:
    void SetUp() override {
        ToyTest::SetUp();
        Boot(MiniTicTacToe::kModule);
    }
    Game* game() const { return Root()->GetComponent<Game>(); }
    Place* Cell(int i) const { return Find("Cells/Cell" + std::to_string(i))->GetComponent<Place>(); }
    Vec2 Centre(int i) const { return Cell(i)->transform().position().xy(); }

    // Lays out a board without playing it: "X" the player's cross, "O" the opponent's nought.
    void SetBoard(const std::string& cells) {
        for (int i = 0; i < 9; ++i) {
            const int v = cells[i] == 'X' ? 1 : cells[i] == 'O' ? 2 : 0;
            // The mark is kept twice, and both copies have to agree: PlaceVal refuses a taken cell
            // by mVal alone, so a cell filled only in the game's list would still accept a touch.
            game()->mNumList[i] = v;
            Cell(i)->mVal = v;
        }
    }
    int Noughts() const { return (int)std::count(game()->mNumList.begin(), game()->mNumList.end(), 2); }
    std::string Board() const {
        std::string s;
        // The cell's number picks the character: 0 gives a dot, 1 an X and 2 an O.
        for (int i = 0; i < 9; ++i) s += ".XO"[game()->mNumList[i]];
        return s;
    }
    void TouchCell(int i) {
        Down(Centre(i));
        // The mark comes from the cell's trigger, not from the touch itself, so the finger rests
        // for a few frames to let the contact be reported.
        app->Step(3);
        Up(Centre(i));
        app->Step();
    }
    int Count(const std::string& fragment) const {
        const auto& lines = app->logLines();
        return (int)std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(fragment) != std::string::npos;
        });
    }
};

TEST_F(TicTacToeTest, ATouchPlacesACrossAndTheOpponentAnswers1Point2SecondsLater) {
    TouchCell(4);
    EXPECT_EQ(Board(), "....X....");
    EXPECT_FALSE(game()->mUserTurn);
    EXPECT_TRUE(app->Logged("确定落子 index=4, val=1"));
    // The mark fades in over 20 frames.
    EXPECT_LT(Cell(4)->mSprite->color.a, 1);
    app->StepSeconds(0.5f);
    EXPECT_GE(Cell(4)->mSprite->color.a, 1);
    app->StepSeconds(0.5f);
    EXPECT_EQ(Noughts(), 0);  // not yet: 1.2 s
    // The waits add up to 1.3 s, just past kAITurnDelay, while the check before stood at about 1.0
    // s.
    app->StepSeconds(0.3f);
    EXPECT_EQ(Noughts(), 1);
    EXPECT_TRUE(game()->mUserTurn);
}

TEST_F(TicTacToeTest, AnOccupiedCellTakesNothingAndKeepsTheTurn) {
    SetBoard("O........");
    TouchCell(0);
    EXPECT_EQ(Board(), "O........");
    EXPECT_TRUE(game()->mUserTurn);
    EXPECT_FALSE(game()->IsInvoking("AITurn"));
    // PlaceVal logs only after its check for a taken cell, so a missing line shows that it
    // returned early and never reached FinishTurn.
    EXPECT_FALSE(app->Logged("确定落子"));
}

TEST_F(TicTacToeTest, TheOpponentWinsFirstThenBlocksInLineOrder) {
    // In the first board noughts at 0 and 1 win at 2, although crosses at 3 and 4 threaten 5. In
    // the second, 1 completes 0-1-2 while 6 would complete 2-4-6, so the order of the lines
    // decides.
    struct Case {
        const char* why;
        const char* board;
        int expected;
    } cases[] = {
        {"its own line before a block", "OO.XX....", 2},
        {"row 0-1-2 before diagonal 2-4-6", "O.OXOX.XX", 1},
        {"the centre between two of its own", "O.O.X..X.", 1},
        {"blocks the player's column", "X..X..O..", 6},
        {"blocks at the end of the player's row", ".XX......", 0},
    };
    for (const Case& c : cases) {
        // The cases share one booted game, and SetBoard rewrites the cells but not the bar a
        // winning move brings up.
        game()->RestartGame();
        SetBoard(c.board);
        game()->mUserTurn = false;
        game()->AITurn();
        EXPECT_EQ(game()->mNumList[c.expected], 2) << c.why << ": " << Board();
    }
}

TEST_F(TicTacToeTest, WithNothingToWinOrBlockTheOpponentPlaysARandomEmptyCell) {
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Boot(MiniTicTacToe::kModule, seed);
        // One mark each leaves no pair to complete or block, so the choice falls to the seven
        // empty cells, 1 to 7.
        SetBoard("X.......O");
        game()->AITurn();
        const std::string b = Board();
        EXPECT_EQ(std::count(b.begin(), b.end(), 'O'), 2) << b;
        EXPECT_EQ(b[0], 'X');
        for (int i = 1; i < 8; ++i)
            if (b[i] == 'O') seen.insert(i);
    }
    EXPECT_GE(seen.size(), 4u);  // spread over the empty cells, not one fixed answer
}

TEST_F(TicTacToeTest, AFullBoardWithoutALineRestartsTwoSecondsLater) {
    // A cross at 8 gives the rows XOX, XOO and OXX, which fill the board without a line in any
    // direction.
    SetBoard("XOXXOOOX.");
    TouchCell(8);
    EXPECT_EQ(Count("满重开"), 1);
    EXPECT_EQ(Board(), "XOXXOOOXX");
    EXPECT_FALSE(game()->IsInvoking("AITurn"));
    app->StepSeconds(1.8f);
    EXPECT_EQ(Board(), "XOXXOOOXX");
    app->StepSeconds(0.3f);
    EXPECT_EQ(Board(), ".........");
    EXPECT_TRUE(game()->mUserTurn);
    EXPECT_EQ(Count("满重开"), 1);
    // Laid-out marks fade in white too, since Place::Update looks only at mVal. The clear colour
    // therefore shows that the restart reset the cells themselves and not just the game's list.
    EXPECT_EQ(Cell(0)->mSprite->color, Color(0, 0, 0, 0));
}

TEST_F(TicTacToeTest, APlayersLineShowsABlueBarAndMovesAfterItCheckAgain) {
    SetBoard("XX..O.O..");
    TouchCell(2);
    auto* bar = Find("Match3")->GetComponent<SpriteRenderer>();
    EXPECT_TRUE(game()->mShowMatch3);
    EXPECT_EQ(game()->mMatchColor, Color(0.25f, 0.36f, 1.0f, 1));
    // The bar is centred on the line's middle cell, which is 1 for the row 0-1-2.
    EXPECT_NEAR(Find("Match3")->transform().position().y, Centre(1).y, 1e-4f);
    EXPECT_FALSE(game()->IsInvoking("AITurn"));
    EXPECT_TRUE(game()->mUserTurn);
    EXPECT_GT(bar->color.a, 0);
    // Another cross while the bar fades in: the line is found again, still no opponent move.
    TouchCell(8);
    EXPECT_EQ(Count("3连重开"), 2);
    EXPECT_FALSE(game()->IsInvoking("AITurn"));
    EXPECT_EQ(Board(), "XXX.O.O.X");
    // 80 frames of fading from the first line, then a fresh match.
    app->StepSeconds(1.4f);
    EXPECT_EQ(Board(), ".........");
    EXPECT_FALSE(game()->mShowMatch3);
    EXPECT_EQ(bar->color.a, 0);
}

TEST_F(TicTacToeTest, TheOpponentsLineIsRedAndKeepsTheTurnUntilTheRestart) {
    SetBoard("OO.XX.X..");
    // Calling AITurn directly skips the touch that normally passes the turn, so the flag is set by
    // hand.
    game()->mUserTurn = false;
    game()->AITurn();
    EXPECT_EQ(game()->mMatchColor, Color(1.0f, 0.22f, 0.28f, 1));
    EXPECT_FALSE(game()->mUserTurn);
    // The hand stays away meanwhile: touches place nothing.
    TouchCell(5);
    // Cell 5 is empty and would complete the player's row 3-4-5, so a touch that got through would
    // show here as a 1.
    EXPECT_EQ(game()->mNumList[5], 0);
    app->StepSeconds(1.5f);
    EXPECT_TRUE(game()->mUserTurn);
    EXPECT_EQ(Board(), ".........");
}

}  // namespace
