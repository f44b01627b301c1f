// The save store on a real preferences file: defaults, gold, switches, progress and level results.
#include "app/save_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "app/games_data.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"

using App::LevelResult;
using App::SaveManager;
using engine::Prefs;
namespace fs = std::filesystem;

namespace {

// Runs SaveManager inside a real scene over a preferences file in a temporary directory, and
// checks three views of each change: the returned value, the in-memory preferences and the JSON on
// disk. The fixture opens an empty store and gathers error lines. Start then adds the component,
// whose Awake loads gold and the switches. Prefs::SetInt alone leaves the disk as it was until
// Prefs::Save runs, so tests about flushing read OnDisk, while tests about the next run call
// Reopen first. Table-driven tests begin each case with StartOn, which wipes the store so that no
// value carries over.
const std::string kGame = "ChallengeGuessTheIdiom";

class SaveManagerTest : public ::testing::Test {
  protected:
    // The process id and the test name make the directory unique, so parallel runs do not share a
    // file. Anything left there is removed before Prefs opens the path, because a leftover value
    // would hide the defaults.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("zorvi-save-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        path = (dir / "prefs.json").string();
        Prefs::Open(path);
        Zorvi::GamesData::ResetForTests();
        // The sink captures this fixture, so TearDown has to detach it before the fixture goes
        // away. It keeps error lines alone, which lets tests count clamping reports exactly.
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
        scene = std::make_unique<engine::Scene>();
        scene->MakeCurrent();
    }
    // The scene goes first, while the log sink and the preferences directory its components may
    // use are still in place.
    void TearDown() override {
        scene.reset();
        engine::Log::SetSink(nullptr);
        fs::remove_all(dir);
    }

    // Starts a store the way the shell's scene does: a component on an object.
    SaveManager* Start() {
        engine::GameObject* obj = scene->CreateObject("SaveManager");
        // Tests read the gold and the switches straight after this call, so they rely on Awake
        // having run by the time AddComponent returns.
        return obj->AddComponent<SaveManager>();
    }
    // Reads the file back as a new run would see it.
    void Reopen() { Prefs::Open(path); }
    // A new run on a file that holds exactly these values.
    SaveManager* StartOn(std::initializer_list<std::pair<std::string, int32_t>> values) {
        // The values must be saved before Reopen, which is meant to load them from disk, and the
        // component must start last, because Awake copies gold and the switches once and would
        // miss later edits to the store.
        Prefs::DeleteAll();
        Stored(values);
        Reopen();
        // The new scene is built before the assignment destroys the old one, so MakeCurrent comes
        // afterwards to leave the new scene as the current one. A store pointer from the earlier
        // scene must not be used past this point.
        scene = std::make_unique<engine::Scene>();
        scene->MakeCurrent();
        return Start();
    }
    // What is on disk right now.
    nlohmann::json OnDisk() const {
        std::ifstream in(path);
        // Before the first flush there may be no file, and that counts as an empty object. A file
        // that exists but is malformed makes parse throw, which fails the test.
        if (!in) return nlohmann::json::object();
        return nlohmann::json::parse(in);
    }
    // Stores values as an earlier run would have left them on disk.
    void Stored(std::initializer_list<std::pair<std::string, int32_t>> values) {
        for (auto& [key, value] : values) Prefs::SetInt(key, value);
        Prefs::Save();
    }

    fs::path dir;
    std::string path;
    std::vector<std::string> errors;
    std::unique_ptr<engine::Scene> scene;
};

TEST_F(SaveManagerTest, FirstStartWritesTheDefaultsAndFlushesThemWithTheNextChange) {
    SaveManager* save = Start();
    EXPECT_EQ(SaveManager::instance, save);
    EXPECT_EQ(save->GetGold(), 0);
    EXPECT_TRUE(save->GetMusic());
    EXPECT_TRUE(save->GetSound());
    EXPECT_EQ(Prefs::GetInt("Zorvi_Gold", -1), 0);
    EXPECT_EQ(Prefs::GetInt("Zorvi_Music", -1), 1);
    EXPECT_EQ(Prefs::GetInt("Zorvi_Sound", -1), 1);
    EXPECT_TRUE(OnDisk().empty()) << "the start-up defaults are not flushed on their own";

    // Saving gold writes out every pending value, so the two switch defaults reach the disk along
    // with the 10.
    ASSERT_TRUE(save->ChangeGold(10));
    EXPECT_EQ(OnDisk(), (nlohmann::json{{"Zorvi_Gold", 10}, {"Zorvi_Music", 1}, {"Zorvi_Sound", 1}}));
}

TEST_F(SaveManagerTest, StoredValuesAreMirroredAndOnlyOneMeansOn) {
    Stored({{"Zorvi_Gold", 77}, {"Zorvi_Music", 0}, {"Zorvi_Sound", 5}});
    // The switches are compared with 1 directly and bypass ReadStored, so an odd value such as 5
    // is neither clamped nor reported.
    Reopen();
    SaveManager* save = Start();
    EXPECT_EQ(save->GetGold(), 77);
    EXPECT_FALSE(save->GetMusic());
    EXPECT_FALSE(save->GetSound()) << "a stored 5 is not 1, so it reads as off";
    EXPECT_EQ(Prefs::GetInt("Zorvi_Sound"), 5) << "stored values are not rewritten";
}

TEST_F(SaveManagerTest, InstanceIsClearedWhenTheStoreGoesAway) {
    SaveManager* save = Start();
    ASSERT_EQ(SaveManager::instance, save);
    engine::Destroy(save->gameObject());
    // A frame runs before the check so that a removal left until the end of the frame is complete.
    // OnDestroy clears the pointer if it still names this component.
    scene->Tick(1.0f / 60.0f);
    EXPECT_EQ(SaveManager::instance, nullptr);
}

TEST_F(SaveManagerTest, ChangeGoldAppliesOrRefusesAndPersists) {
    struct Case {
        int32_t balance, change;
        bool ok;
        int32_t after;
    };
    // The refusal tests for a total below zero: 30 - 50 = -20 is refused and leaves 30, while 30 -
    // 30 = 0 is allowed, so the whole balance can be spent.
    for (const Case& c : {Case{80, -50, true, 30}, Case{30, -50, false, 30}, Case{30, -30, true, 0},
                          Case{0, -1, false, 0}, Case{5, 10, true, 15}}) {
        SCOPED_TRACE(testing::Message() << c.balance << " + " << c.change);
        SaveManager* save = StartOn({{"Zorvi_Gold", c.balance}});
        EXPECT_EQ(save->ChangeGold(c.change), c.ok);
        EXPECT_EQ(save->GetGold(), c.after);
        Reopen();
        EXPECT_EQ(Prefs::GetInt("Zorvi_Gold"), c.after);
    }
}

TEST_F(SaveManagerTest, ZeroGoldSucceedsWithoutWritingAnything) {
    Stored({{"Zorvi_Gold", 30}});
    Reopen();
    SaveManager* save = Start();
    Prefs::SetInt("Probe", 1);  // unflushed: it reaches the disk only if something flushes
    // A zero change returns before SetInt and Save. Had it saved, the pending Probe value would
    // have been written out too.
    EXPECT_TRUE(save->ChangeGold(0));
    EXPECT_EQ(save->GetGold(), 30);
    EXPECT_FALSE(OnDisk().contains("Probe"));
}

TEST_F(SaveManagerTest, GoldStopsAtTheLargestBalanceInsteadOfWrapping) {
    const int32_t max = std::numeric_limits<int32_t>::max();
    Stored({{"Zorvi_Gold", max - 5}});
    Reopen();
    SaveManager* save = Start();
    // The sum is taken in 64 bits, giving max + 5, and then cut to max. The excess is dropped and
    // not remembered, so spending 50 afterwards leaves max - 50.
    EXPECT_TRUE(save->ChangeGold(10));
    EXPECT_EQ(save->GetGold(), max);
    EXPECT_TRUE(save->ChangeGold(max));
    EXPECT_EQ(save->GetGold(), max);
    EXPECT_TRUE(save->ChangeGold(-50));
    EXPECT_EQ(save->GetGold(), max - 50);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Zorvi_Gold"), max - 50);
}

TEST_F(SaveManagerTest, SwitchesAreStoredAndReadBackByTheNextRun) {
    SaveManager* save = Start();
    save->SetMusic(false);
    save->SetSound(false);
    EXPECT_FALSE(save->GetMusic());
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Zorvi_Music", -1), 0);
    EXPECT_EQ(Prefs::GetInt("Zorvi_Sound", -1), 0);
    scene = std::make_unique<engine::Scene>();
    scene->MakeCurrent();
    // Awake has to read the switches again here: they are mirrored in memory, so the first
    // component would answer from its own copy whatever the file holds.
    save = Start();
    EXPECT_FALSE(save->GetMusic());
    EXPECT_FALSE(save->GetSound());
    save->SetSound(true);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Zorvi_Sound", -1), 1);
}

TEST_F(SaveManagerTest, FirstPassOfALevelMovesTheStarProgressTowardABonus) {
    struct Case {
        int32_t progress, bonuses;
        LevelResult record;
        int32_t bonusesAfter;
    };
    // The record holds the stars counted, the progress before, the progress after and the bonus
    // flag. A bonus needs progress above 20: 17 + 3 = 20 earns none, while 20 + 3 = 23 earns one
    // and leaves 3. Level 7 has no stored best in these cases, so all three stars count.
    for (const Case& c : {Case{17, 0, {3, 17, 20, 0}, 0}, Case{20, 2, {3, 20, 3, 1}, 3},
                          Case{18, 0, {3, 18, 1, 1}, 1}, Case{0, 0, {3, 0, 3, 0}, 0}}) {
        SCOPED_TRACE(testing::Message() << "progress " << c.progress);
        SaveManager* save = StartOn({{kGame + "_StarTotal", c.progress}, {kGame + "_BonusTotal", c.bonuses}});
        EXPECT_EQ(save->SetGameLevelStarBonus(kGame, 7, 3), c.record);
        Reopen();
        EXPECT_EQ(Prefs::GetInt(kGame + "_StarTotal", -1), c.record[2]);
        EXPECT_EQ(Prefs::GetInt(kGame + "_BonusTotal", -1), c.bonusesAfter);
        EXPECT_EQ(Prefs::GetInt(kGame + "_StarLevel_7", -1), 3);
        // The component started before Reopen can still answer, since per-game values are read
        // from the preferences on each call and not mirrored.
        EXPECT_EQ(save->GetGameBonusNum(kGame), c.bonusesAfter);
    }
}

TEST_F(SaveManagerTest, ReplaysCountOnlyStarsAboveTheLevelsBest) {
    SaveManager* save = Start();
    EXPECT_EQ(save->SetGameLevelStarBonus(kGame, 4, 1), (LevelResult{1, 0, 1, 0}));
    EXPECT_EQ(save->SetGameLevelStarBonus(kGame, 4, 3), (LevelResult{3, 1, 3, 0})) << "1 then 3 adds 2";
    EXPECT_EQ(save->SetGameLevelStarBonus(kGame, 4, 3), (LevelResult{3, 3, 3, 0}))
        << "no improvement adds nothing";
    // The first field reports this attempt's 2 stars, not the stored best of 3, and the progress
    // stays at 3.
    EXPECT_EQ(save->SetGameLevelStarBonus(kGame, 4, 2), (LevelResult{2, 3, 3, 0}));
    EXPECT_EQ(save->GetGameStarCount(kGame, 4), 3) << "a worse replay keeps the best";
    EXPECT_EQ(save->GetGameStarCount(kGame, 5), 0);
    // Progress is per game: another game's key starts from nothing.
    EXPECT_EQ(save->SetGameLevelStarBonus("ChallengeUnblockPuzzleEscape", 4, 3), (LevelResult{3, 0, 3, 0}));
}

TEST_F(SaveManagerTest, AStarCountOutsideZeroToThreeIsClampedWithAnError) {
    SaveManager* save = Start();
    // Each bad count uses its own level, so neither is measured against the other's best: 40
    // counts as 3 and moves progress from 0 to 3, then -2 counts as 0 and leaves it there.
    EXPECT_EQ(save->SetGameLevelStarBonus(kGame, 1, 40), (LevelResult{3, 0, 3, 0}));
    EXPECT_EQ(save->SetGameLevelStarBonus(kGame, 2, -2), (LevelResult{0, 3, 3, 0}));
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(save->GetGameStarCount(kGame, 2), 0);
}

TEST_F(SaveManagerTest, LevelNumberStartsAtOneAndAdvancesDurably) {
    SaveManager* save = Start();
    EXPECT_EQ(save->GetGameLevelNum(kGame), 1);
    EXPECT_EQ(Prefs::GetInt(kGame + "_LevelNum", -1), 1) << "the first read creates the key";
    // This has to be checked before SetGameNextLevel, whose save would also flush the key created
    // by the read.
    EXPECT_FALSE(OnDisk().contains(kGame + "_LevelNum")) << "...without flushing";
    EXPECT_EQ(save->SetGameNextLevel(kGame), 2);
    EXPECT_EQ(save->SetGameNextLevel(kGame), 3);
    Reopen();
    EXPECT_EQ(save->GetGameLevelNum(kGame), 3);
}

TEST_F(SaveManagerTest, ReadsCreateOnlyTheKeysTheyShould) {
    SaveManager* save = Start();
    // A star count is read with a fallback of 0 and creates nothing, so asking about unplayed
    // levels does not fill the file with keys. The bonus getter does create its key.
    save->GetGameStarCount(kGame, 9);
    EXPECT_FALSE(Prefs::HasKey(kGame + "_StarLevel_9"));
    EXPECT_EQ(save->GetGameBonusNum(kGame), 0);
    EXPECT_TRUE(Prefs::HasKey(kGame + "_BonusTotal"));
    EXPECT_FALSE(Prefs::HasKey(kGame + "_StarTotal"));
}

TEST_F(SaveManagerTest, EveryStoredKeyHasItsExactName) {
    SaveManager* save = Start();
    save->GetGameLevelNum(kGame);
    save->SetGameNextLevel(kGame);
    save->SetGameLevelStarBonus(kGame, 12, 3);
    save->ChangeGold(5);
    const nlohmann::json disk = OnDisk();
    std::set<std::string> keys;
    for (auto& [key, value] : disk.items()) keys.insert(key);
    // The names are spelled out instead of built with the key helpers, so a changed helper fails
    // here. Renaming a key would leave players' existing progress unread. Comparing the whole set
    // also catches an unexpected extra key.
    EXPECT_EQ(keys, (std::set<std::string>{
                        "Zorvi_Gold", "Zorvi_Music", "Zorvi_Sound", "ChallengeGuessTheIdiom_LevelNum",
                        "ChallengeGuessTheIdiom_StarLevel_12", "ChallengeGuessTheIdiom_StarTotal",
                        "ChallengeGuessTheIdiom_BonusTotal"}));
    EXPECT_EQ(SaveManager::StarLevelKey("ChallengeUnblockPuzzleEscape", 12),
              "ChallengeUnblockPuzzleEscape_StarLevel_12");
}

TEST_F(SaveManagerTest, StoredNumbersOutOfRangeAreClampedWrittenBackAndLoggedOnce) {
    const int32_t min = std::numeric_limits<int32_t>::min(), max = std::numeric_limits<int32_t>::max();
    struct Case {
        std::string key;
        int32_t stored;
        std::function<int32_t(SaveManager*)> read;
        int32_t expected;
    };
    const std::string levelNum = kGame + "_LevelNum";
    const Case cases[] = {
        {levelNum, 0, [](SaveManager* s) { return s->GetGameLevelNum(kGame); }, 1},
        {levelNum, min, [](SaveManager* s) { return s->GetGameLevelNum(kGame); }, 1},
        {kGame + "_StarLevel_5", 7, [](SaveManager* s) { return s->GetGameStarCount(kGame, 5); }, 3},
        {kGame + "_StarLevel_5", -4, [](SaveManager* s) { return s->GetGameStarCount(kGame, 5); }, 0},
        {kGame + "_BonusTotal", -3, [](SaveManager* s) { return s->GetGameBonusNum(kGame); }, 0},
        {"Zorvi_Gold", -10, [](SaveManager* s) { return s->GetGold(); }, 0},
        {"Zorvi_Gold", max, [](SaveManager* s) { return s->GetGold(); }, max},  // in range: untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " = " << c.stored);
        // Cleared before StartOn because gold is read during Awake: its error line is logged while
        // the store starts, not when the case calls GetGold.
        errors.clear();
        SaveManager* save = StartOn({{c.key, c.stored}});
        EXPECT_EQ(c.read(save), c.expected);
        // The second read finds the corrected value in the store, so it must return the same
        // number without adding an error line.
        EXPECT_EQ(c.read(save), c.expected);
        EXPECT_EQ(errors.size(), c.stored == c.expected ? 0u : 1u) << "one line, on the first read only";
        EXPECT_EQ(OnDisk()[c.key], c.expected) << "the clamped value is written back";
    }
}

TEST_F(SaveManagerTest, AStoredLevelOfZeroOrBelowStillAdvances) {
    // The game plays level 1 for a stored 0; the next level must then be 2, not 1 again.
    for (int32_t stored : {0, -5, std::numeric_limits<int32_t>::min()}) {
        SaveManager* save = StartOn({{kGame + "_LevelNum", stored}});
        // A stored 0 is first clamped to 1 and then advanced to 2. Adding 1 to the raw value would
        // give 1 and repeat the level.
        EXPECT_EQ(save->SetGameNextLevel(kGame), 2) << stored;
        EXPECT_EQ(save->SetGameNextLevel(kGame), 3) << stored;
    }
    // At the top of the range the level stays where it is instead of wrapping negative.
    const int32_t max = std::numeric_limits<int32_t>::max();
    // The store is changed without a reopen or a fresh scene, which is enough because the level
    // number is read from the preferences at each call. Adding 1 to max saturates at max.
    Stored({{kGame + "_LevelNum", max}});
    EXPECT_EQ(Start()->SetGameNextLevel(kGame), max);
}

TEST_F(SaveManagerTest, StarArithmeticWithStoredValuesAtTheLimitsStaysInRange) {
    const int32_t min = std::numeric_limits<int32_t>::min(), max = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t progress, bonuses, best;
        LevelResult record;
        int32_t bonusesAfter;
    };
    // Each input is clamped before the arithmetic. In the first case progress becomes 20 and best
    // 0, so 23 wraps to 3 and the bonus count stays at max. In the second best becomes 3, so
    // nothing is added. In the third best is 1, so 20 + 2 = 22 leaves 2, and the bonus count goes
    // from 0 to 1.
    for (const Case& c : {Case{max, max, min, {3, 20, 3, 1}, max}, Case{min, 4, max, {3, 0, 0, 0}, 4},
                          Case{max, min, 1, {3, 20, 2, 1}, 1}}) {
        SCOPED_TRACE(testing::Message()
                     << "progress " << c.progress << ", bonuses " << c.bonuses << ", best " << c.best);
        SaveManager* save = StartOn({{kGame + "_StarTotal", c.progress},
                                     {kGame + "_BonusTotal", c.bonuses},
                                     {kGame + "_StarLevel_7", c.best}});
        EXPECT_EQ(save->SetGameLevelStarBonus(kGame, 7, 3), c.record);
        Reopen();
        EXPECT_EQ(Prefs::GetInt(kGame + "_StarTotal"), c.record[2]);
        EXPECT_EQ(Prefs::GetInt(kGame + "_BonusTotal"), c.bonusesAfter);
        EXPECT_EQ(Prefs::GetInt(kGame + "_StarLevel_7"), 3);
    }
}

}  // namespace
