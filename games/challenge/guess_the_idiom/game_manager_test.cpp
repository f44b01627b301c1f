// The idiom game's rules on the real table and a real save store: offers, answers, progress.
#include "games/challenge/guess_the_idiom/game_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "app/save_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"

using engine::Prefs;
using GuessTheIdiom::GameManager;
using GuessTheIdiom::IdiomData;
namespace fs = std::filesystem;

namespace {

// The tests write and read this key directly, so they can plant a stored level before the rules
// object exists and check later what was kept.
const std::string kLevelKey = "ChallengeGuessTheIdiom_LevelNum";
using Chars = std::vector<std::string>;
using Counts = std::map<std::string, int>;

// Empty fields are kept: "a," gives "a" and an empty string, and an empty list gives one empty
// string. The search result is capped at the list's size, so the last field ends there and the
// next start, size + 1, ends the loop.
Chars Split(std::string_view list) {
    Chars out;
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = std::min(list.find(',', start), list.size());
        out.emplace_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

// Two counts are equal when both lists hold the same characters equally often, whatever their
// order, which is how the shuffled offers are compared below.
Counts Count(const Chars& chars) {
    Counts c;
    for (const std::string& s : chars) ++c[s];
    return c;
}

// The preferences, the log sink and the GameManager instance are shared by the whole process, so
// SetUp and TearDown bracket each test with a fresh state. A test must call Start or
// StartAtStoredLevel before it uses the rules object.
class GameManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run side by side out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("zorvi-idiom-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        path = (dir / "prefs.json").string();
        Prefs::Open(path);
        // A fixed seed makes the shuffles the same on every run, so a check such as "differs from
        // the previous one" cannot fail now and then.
        engine::Random::Seed(2024);
        // Only errors are collected, so a test can count the complaints about levels outside the
        // table. The sink captures this fixture, which is why TearDown detaches it before the
        // fixture goes away.
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
        // Without this the instance of the previous test would live on with its old level, because
        // the constructor reads the store just once.
        GameManager::ResetForTests();
    }
    void TearDown() override {
        GameManager::ResetForTests();
        scene.reset();
        engine::Log::SetSink(nullptr);
        fs::remove_all(dir);
    }
    // The shell's save store, then the game's rules object, as at a start of the app.
    GameManager* Start() {
        // The order matters: the GameManager constructor looks for the save store, and without one
        // it logs an error and begins at level 1.
        scene = std::make_unique<engine::Scene>();
        scene->MakeCurrent();
        scene->CreateObject("SaveManager")->AddComponent<App::SaveManager>();
        return GameManager::GetInstance();
    }
    // The level goes into the store before Start, since a change made after the constructor has
    // run would not reach levelNum or levelNumMax.
    GameManager* StartAtStoredLevel(int32_t level) {
        Prefs::SetInt(kLevelKey, level);
        Prefs::Save();
        return Start();
    }
    // Leaves the game at the asked level. The result is a new shuffle at each call, so callers
    // compare counts or sizes and not positions.
    Chars Offered(int level) {
        GameManager* gm = GameManager::GetInstance();
        gm->ForceSetLevelNum(level);
        return gm->GetLevelChars();
    }
    // Opens the file again, so the answer comes from what was saved and not from values still held
    // in memory; -1 means the key is missing.
    int32_t StoredLevelOnDisk() {
        Prefs::Open(path);
        return Prefs::GetInt(kLevelKey, -1);
    }

    fs::path dir;
    std::string path;
    std::vector<std::string> errors;
    std::unique_ptr<engine::Scene> scene;
};

TEST_F(GameManagerTest, AFreshInstallStartsAtLevelOneAndStoresIt) {
    GameManager* gm = Start();
    EXPECT_EQ(gm->levelNum, 1);
    EXPECT_EQ(gm->levelNumMax, 1);
    // The GameManager constructor only reads, so the 1 found here was put there by the save store
    // when it was asked for a level it did not have.
    EXPECT_EQ(Prefs::GetInt(kLevelKey, -1), 1);
    EXPECT_EQ(gm->GetLevelCount(), 161);
    EXPECT_EQ(gm->mKey(), "ChallengeGuessTheIdiom");
    EXPECT_EQ(GameManager::GetInstance(), gm) << "one instance for the whole run";
}

TEST_F(GameManagerTest, StartsAtTheStoredLevelAndKeepsItsLevelAcrossReloads) {
    GameManager* gm = StartAtStoredLevel(7);
    EXPECT_EQ(gm->levelNum, 7);
    EXPECT_EQ(gm->levelNumMax, 7);
    // This moves levelNum alone. levelNumMax stays at 7, and that is the value ForceResetLevelNum
    // brings back.
    gm->ForceSetLevelNum(3);
    EXPECT_EQ(GameManager::GetInstance()->GetLevelNum(), 3) << "reloading the game keeps the instance";
    gm->ForceResetLevelNum();
    EXPECT_EQ(gm->GetLevelNum(), 7);
}

TEST_F(GameManagerTest, LevelsOutsideTheTableAreKeptInsideIt) {
    GameManager* gm = StartAtStoredLevel(500);
    EXPECT_EQ(gm->levelNumMax, 161);
    EXPECT_EQ(Prefs::GetInt(kLevelKey), 500) << "the store is left as it is";
    gm->ForceSetLevelNum(0);
    EXPECT_EQ(gm->levelNum, 1);
    gm->ForceSetLevelNum(162);
    EXPECT_EQ(gm->levelNum, 161);
    // One error for each correction: 500 to 161 in the constructor, then 0 to 1 and 162 to 161 in
    // ForceSetLevelNum.
    EXPECT_EQ(errors.size(), 3u);
    // The last level has difficulty 1, so it offers 20 + 4 * 1 = 24 characters.
    EXPECT_EQ(gm->GetLevelChars().size(), 24u);
}

TEST_F(GameManagerTest, EachLevelShowsItsOwnRow) {
    struct Case {
        int level;
        std::string label;
        int diff;
        std::string idiom;
    };
    GameManager* gm = Start();
    // The cases cover the three difficulty labels, and the first and last rows, where an index
    // that is off by one would show.
    for (const Case& c : {Case{1, "简单", 1, "一刀两断"}, Case{6, "一般", 2, "七手八脚"},
                          Case{12, "困难", 3, "六亲不认"}, Case{161, "简单", 1, "骄兵必败"}}) {
        SCOPED_TRACE(c.level);
        gm->ForceSetLevelNum(c.level);
        EXPECT_EQ(gm->GetLevelDiffLabel(), c.label);
        EXPECT_EQ(gm->GetLevelDiffNumber(), c.diff);
        EXPECT_EQ(gm->GetIdiomResult(), c.idiom);
    }
    gm->ForceSetLevelNum(1);
    EXPECT_EQ(gm->GetLevelHint(), "比喻断绝关系。形容行事干脆爽快。");
}

TEST_F(GameManagerTest, ThePictureIsLoadedByTheLevelsPictureId) {
    std::vector<std::string> asked;
    engine::Resources::RegisterLoader<engine::Sprite>([&](const std::string& p) {
        asked.push_back(p);
        return std::shared_ptr<engine::Sprite>();
    });
    GameManager* gm = Start();
    gm->ForceSetLevelNum(2);
    EXPECT_EQ(gm->GetLevelImage(), nullptr) << "no pictures in this test: nothing, and no crash";
    // The picture id of level 2 is 026, so a path built from the level number would not match. The
    // single entry also shows that one call asks the loader once.
    EXPECT_EQ(asked, std::vector<std::string>{"Games/Challenge/GuessTheIdiom/idiomsImages/026"});
    engine::Resources::ClearCache();
}

TEST_F(GameManagerTest, OfferedSetsOfTheTellingLevels) {
    Start();
    // Levels count from 1 and rows from 0, hence the minus one.
    auto own = [](int level) {
        return Split(IdiomData::getIdiomList()[level - 1][GuessTheIdiom::ColCandidates]);
    };
    auto plus = [](Chars a, const Chars& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Level 1 has no overlap: its answer and exactly its own 20, nothing from level 2.
    EXPECT_EQ(Count(Offered(1)), Count(plus({"一", "刀", "两", "断"}, own(1))));
    // Level 6 (28 slots) borrows from level 7, skipping its own answer's 手 and offering 怪 again.
    EXPECT_EQ(Count(Offered(6)),
              Count(plus(plus({"七", "手", "八", "脚"}, own(6)), {"多", "怪", "物", "佛"})));
    // Level 12 (32 slots) drops its 亲 and 不, keeps both 至, then borrows ten from level 13.
    Chars twelve = own(12);
    // Both characters are already in the answer 六亲不认. The list shrinks from 20 to 18, and 4 answer
    // characters + 18 + 10 borrowed ones fill the 32 slots.
    std::erase_if(twelve, [](const std::string& c) { return c == "亲" || c == "不"; });
    ASSERT_EQ(twelve.size(), 18u);
    EXPECT_EQ(Count(Offered(12)), Count(plus(plus({"六", "亲", "不", "认"}, twelve),
                                             {"射", "开", "心", "胆", "略", "斑", "倾", "轻", "箭", "爱"})));
}

TEST_F(GameManagerTest, RepeatsInAnswersAndListsAreOfferedAsOftenAsTheyOccur) {
    Start();
    const Counts two = Count(Offered(2));
    EXPECT_EQ(two.at("十"), 2) << "both answer positions of 十全十美";
    const Counts twelve = Count(Offered(12));
    EXPECT_EQ(twelve.at("至"), 2);
    EXPECT_EQ(twelve.at("亲"), 1) << "an answer character is not offered again from the list";
    EXPECT_EQ(twelve.at("不"), 1);
    const Counts last = Count(Offered(161));
    EXPECT_EQ(last.at("屡"), 2);
    EXPECT_EQ(last.at("败"), 1);
}

TEST_F(GameManagerTest, TheLastLevelFillsItsMissingSlotFromTheFirstLevel) {
    Start();
    const Chars last = Offered(161);
    ASSERT_EQ(last.size(), 24u);
    Chars own = Split(IdiomData::getIdiomList()[160][GuessTheIdiom::ColCandidates]);
    // 败 belongs to the answer, so it is dropped from the list and leaves 19. With the 4 answer
    // characters that makes 23, one short of 24, and 剑, the first candidate of level 1, fills the
    // gap.
    std::erase(own, "败");
    Chars expected = {"骄", "兵", "必", "败"};
    expected.insert(expected.end(), own.begin(), own.end());
    expected.push_back("剑");
    EXPECT_EQ(Count(last), Count(expected));
}

TEST_F(GameManagerTest, EveryLevelIsFullAndOffersItsAnswerExactlyAsOftenAsItIsUsed) {
    GameManager* gm = Start();
    for (int level = 1; level <= gm->GetLevelCount(); ++level) {
        SCOPED_TRACE(level);
        const Chars offered = Offered(level);
        // Difficulties 1, 2 and 3 give 24, 28 and 32 slots.
        EXPECT_EQ(offered.size(), 20u + 4u * static_cast<size_t>(gm->GetLevelDiffNumber()));
        const Counts counts = Count(offered);
        // Here uses is how often the answer needs the character: 2 for 十 in 十全十美. An equal count
        // in the offer also proves that no distractor repeats an answer character.
        for (const auto& [c, uses] :
             Count(Split(IdiomData::getIdiomList()[level - 1][GuessTheIdiom::ColAnswer]))) {
            ASSERT_TRUE(counts.count(c)) << c;
            EXPECT_EQ(counts.at(c), uses) << c;
        }
    }
}

TEST_F(GameManagerTest, EveryShuffleIsANewArrangementThatMovesEveryCharacter) {
    GameManager* gm = Start();
    gm->ForceSetLevelNum(1);
    // Level 1's 24 characters are all different, so the order before the shuffle is known.
    Chars unshuffled = {"一", "刀", "两", "断"};
    for (const std::string& c : Split(IdiomData::getIdiomList()[0][GuessTheIdiom::ColCandidates]))
        unshuffled.push_back(c);
    // The slot check below needs this: with a repeated character, a moved one could land where its
    // twin began and look as if it had not moved.
    ASSERT_EQ(Count(unshuffled).size(), 24u);

    Chars previous;
    for (int round = 0; round < 50; ++round) {
        const Chars offered = gm->GetLevelChars();
        ASSERT_EQ(Count(offered), Count(unshuffled));
        // In the first round previous is still empty, so the comparison starts to tell something
        // from the second round on.
        EXPECT_NE(offered, previous);
        // Drawing each swap partner strictly below k leaves no character where it started.
        for (size_t i = 0; i < offered.size(); ++i) EXPECT_NE(offered[i], unshuffled[i]) << "slot " << i;
        previous = offered;
    }
    engine::Random::Seed(5);
    const Chars first = gm->GetLevelChars();
    engine::Random::Seed(5);
    EXPECT_EQ(gm->GetLevelChars(), first) << "a fixed seed fixes the arrangement";
}

TEST_F(GameManagerTest, OnlyTheFullAnswerInOrderPasses) {
    GameManager* gm = Start();
    gm->ForceSetLevelNum(2);
    struct Case {
        Chars result;
        bool pass;
    };
    // The wrong answers are the right characters in another order, one empty slot, four empty
    // slots, one entry too few, one too many, and none at all.
    for (const Case& c :
         {Case{{"十", "全", "十", "美"}, true}, Case{{"十", "十", "全", "美"}, false},
          Case{{"十", "全", "十", ""}, false}, Case{{"", "", "", ""}, false}, Case{{"十", "全", "十"}, false},
          Case{{"十", "全", "十", "美", "美"}, false}, Case{{}, false}}) {
        // Brackets make empty slots visible in a failure message, as in [十][全][十][].
        std::string shown;
        for (auto& s : c.result) shown += "[" + s + "]";
        SCOPED_TRACE(shown);
        EXPECT_EQ(gm->CheckPass(c.result), c.pass);
    }
}

TEST_F(GameManagerTest, NextLevelStoresProgressOnlyWhenLeavingTheFrontier) {
    GameManager* gm = StartAtStoredLevel(10);
    // Level 3 moves to 4, which is below the stored 10, so NextLevel changes levelNum and leaves
    // the store alone.
    gm->ForceSetLevelNum(3);
    gm->NextLevel();
    EXPECT_EQ(gm->levelNum, 4);
    EXPECT_EQ(gm->levelNumMax, 10);
    EXPECT_EQ(StoredLevelOnDisk(), 10);
    gm->ForceSetLevelNum(9);
    gm->NextLevel();
    EXPECT_EQ(gm->levelNum, 10) << "arriving at the frontier is still a replay";
    EXPECT_EQ(StoredLevelOnDisk(), 10);

    // Now 11 is greater than levelNumMax, 10, so this step goes through the save store, and both
    // numbers take the level it returns.
    gm->NextLevel();
    EXPECT_EQ(gm->levelNum, 11);
    EXPECT_EQ(gm->levelNumMax, 11);
    EXPECT_EQ(StoredLevelOnDisk(), 11);

    // The skip raises levelNum past levelNumMax, a state that NextLevel itself does not produce.
    gm->TestNextLevel();
    EXPECT_EQ(gm->levelNum, 12);
    EXPECT_EQ(gm->levelNumMax, 11);
    EXPECT_EQ(StoredLevelOnDisk(), 11) << "the developer's skip stores nothing";
}

TEST_F(GameManagerTest, NothingLiesBeyondTheLastLevel) {
    GameManager* gm = StartAtStoredLevel(161);
    EXPECT_TRUE(gm->IsLastLevel());
    // Both calls return early because IsLastLevel already holds at 161.
    gm->NextLevel();
    gm->TestNextLevel();
    EXPECT_EQ(gm->levelNum, 161);
    EXPECT_EQ(gm->levelNumMax, 161);
    EXPECT_EQ(StoredLevelOnDisk(), 161);
    gm->ForceSetLevelNum(160);
    EXPECT_FALSE(gm->IsLastLevel());
}

TEST_F(GameManagerTest, BonusStarRecordsThreeStarsOnceAndReportsThemEveryTime) {
    GameManager* gm = Start();
    gm->ForceSetLevelNum(5);
    // The second and third numbers follow the star total before and after the call: 0 to 3 here, 3
    // to 3 for the repeat, and 3 to 6 once level 6 is passed.
    EXPECT_EQ(gm->BonusStar(), (App::LevelResult{3, 0, 3, 0}));
    EXPECT_EQ(gm->BonusStar(), (App::LevelResult{3, 3, 3, 0})) << "a level that holds 3 stars adds nothing";
    gm->ForceSetLevelNum(6);
    EXPECT_EQ(gm->BonusStar(), (App::LevelResult{3, 3, 6, 0}));
    // Opening the file again shows that the stars were saved without a separate call to Save here.
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetInt("ChallengeGuessTheIdiom_StarLevel_5"), 3);
    EXPECT_EQ(Prefs::GetInt("ChallengeGuessTheIdiom_StarTotal"), 6);
    EXPECT_EQ(gm->GetBonusNum(), 0);
}

}  // namespace
