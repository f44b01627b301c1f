// Puzzle progress on the real save store: frontier, replays, stars, help from the current board.
#include "games/challenge/unblock_puzzle_escape/level_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/save_manager.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"

using namespace ChallengeUnblockPuzzleEscape;
namespace fs = std::filesystem;

namespace {

// Exercises the level manager against a real preferences file in a directory named after the
// process. Each test starts from an emptied directory, and Restart reopens the same file under a
// fresh scene and save component, so a second manager sees only what was stored. The scene has to
// be set up before a manager is built, because the constructor is where progress is read.
class LevelManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("zorvi-puzzle-" + std::to_string(::getpid()));
        // Leftovers under the same process id could make the first manager start above level 1.
        fs::remove_all(dir);
        engine::Prefs::Open((dir / "prefs.json").string());
        Restart();
    }
    void TearDown() override { fs::remove_all(dir); }
    // A new run of the app on the same preferences file.
    void Restart() {
        // The new scene is built before the assignment destroys the old one, and is made current
        // after that.
        scene = std::make_unique<engine::Scene>();
        scene->MakeCurrent();
        engine::Prefs::Open((dir / "prefs.json").string());
        scene->CreateObject("Save")->AddComponent<App::SaveManager>();
    }
    fs::path dir;
    std::unique_ptr<engine::Scene> scene;
};

TEST_F(LevelManagerTest, FrontierIsStoredReplaysAreNot) {
    LevelManager lm;
    EXPECT_EQ(lm.GetLevelNum(), 1);
    EXPECT_EQ(engine::Prefs::GetInt("ChallengeUnblockPuzzleEscape_LevelNum"), 1);
    lm.NextLevel();
    lm.NextLevel();
    EXPECT_EQ(lm.GetLevelNum(), 3);
    EXPECT_EQ(lm.GetLevelMax(), 3);
    lm.SetLevelNum(1);  // replaying level 1
    lm.NextLevel();
    EXPECT_EQ(lm.GetLevelNum(), 2);
    EXPECT_EQ(lm.GetLevelMax(), 3);
    Restart();
    LevelManager again;
    EXPECT_EQ(again.GetLevelNum(), 3);  // progress survives the restart
    again.ResetLevelNum2Max();
    EXPECT_EQ(again.GetLevelNum(), 3);
}

TEST_F(LevelManagerTest, BonusStarRecordsThreeStars) {
    LevelManager lm;
    auto first = lm.BonusStar();
    EXPECT_EQ(first, (std::array<int, 4>{3, 0, 3, 0}));
    auto replay = lm.BonusStar();  // the level already holds 3 stars: nothing more
    EXPECT_EQ(replay, (std::array<int, 4>{3, 3, 3, 0}));
}

TEST_F(LevelManagerTest, HelpFollowsTheBoardTheHandShows) {
    LevelManager lm;
    BlockData board = lm.GetLevelData();
    ASSERT_EQ(board.blocks.size(), 6u);
    EXPECT_EQ(board.bee, board.blocks[1].get());
    // Level 1 stores its first move as 3d: d is 13 in base 36, so column 13 % 6 = 1 and row 13 / 6
    // = 2.
    EXPECT_EQ(lm.GetLevelHelp(board), (std::vector<int>{3, 1, 2, 0}));
    board.blocks[3]->pos = {1, 2};
    EXPECT_EQ(lm.GetLevelHelp(board), (std::vector<int>{5, 4, 4, 1}));
    board.blocks[5]->pos = {4, 4};
    // From column 4 the block covers 4 and 5, clear of the bee's column 3.
    EXPECT_FALSE(LevelManager::CheckIsBlockBee(*board.blocks[5], *board.bee));
    EXPECT_EQ(LevelManager::Convert36ToInt('r'), 27);
}

TEST_F(LevelManagerTest, TheLastLevelIsNeverPassedBy) {
    LevelManager lm;
    lm.SetLevelNum(lm.GetLevelCount());
    lm.NextLevel();
    EXPECT_EQ(lm.GetLevelNum(), 997);
    EXPECT_FALSE(lm.GetLevelData().blocks.empty());
    lm.SetLevelNum(5000);  // a number from a damaged file still gives a real board
    EXPECT_FALSE(lm.GetLevelData().blocks.empty());
}

}  // namespace
