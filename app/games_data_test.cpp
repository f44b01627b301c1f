// The catalog and build configuration: shipped values, entry lookup, device classes, overrides.
#include "app/games_data.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

using Zorvi::Game;
using Zorvi::GamesData;

namespace {

// Checks the configuration through its public functions, with the fixture restoring the
// compiled-in values around each test because that state is global. Error lines are collected
// through a log sink, so a refused override shows both as one error and as unchanged values. A
// getter call closes the configuration to overrides, so tests apply an override first and read
// afterwards, and the table-driven ones reset before each row.
class GamesDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GamesData::ResetForTests();
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            // Other levels are dropped, so ordinary log output can't disturb the error counts.
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture is destroyed; a later
        // log line would otherwise reach a dead object.
        engine::Log::SetSink(nullptr);
        GamesData::ResetForTests();
    }
    std::vector<std::string> errors;
};

// These hold for a build configured with the default options, which is the shipped build.
TEST_F(GamesDataTest, ShippedConfiguration) {
    EXPECT_EQ(GamesData::GameVersion(), "1.0.2");
    EXPECT_EQ(GamesData::EntryType(), "Challenge");
    EXPECT_EQ(GamesData::EntryName(), "GuessTheIdiom");
    EXPECT_EQ(GamesData::EntryDevice(), "PhonePortrait");
    EXPECT_EQ(GamesData::GameType(), "APP");
    EXPECT_FALSE(GamesData::ShowPrivacy());
    EXPECT_TRUE(GamesData::ShowUserAgreementLink());
    EXPECT_TRUE(GamesData::ShowChallenge());
    EXPECT_TRUE(GamesData::ShowMini());
    EXPECT_TRUE(GamesData::DefaultMusicOn());
    EXPECT_TRUE(GamesData::LockLanguage());
    EXPECT_FALSE(GamesData::isLandscape());
    EXPECT_FALSE(GamesData::isTV());
    EXPECT_FALSE(GamesData::isGameType());

    const Game* entry = GamesData::FindEntryGame();
    ASSERT_NE(entry, nullptr);
    // Compares addresses, not contents: the entry must be the catalog's own element and not a
    // copy.
    EXPECT_EQ(entry, &GamesData::ChallengeGames()[0]);
    EXPECT_EQ(entry->GetTypeName(), "Challenge");
    EXPECT_EQ(entry->GetName(), "GuessTheIdiom");
}

TEST_F(GamesDataTest, CatalogListsEveryGameInDisplayOrderAndFree) {
    std::vector<std::string> challenge, mini;
    for (const Game& g : GamesData::ChallengeGames()) {
        EXPECT_EQ(g.mType, "Challenge");
        EXPECT_TRUE(g.mIsFree);
        challenge.push_back(g.mName);
    }
    for (const Game& g : GamesData::MiniGames()) {
        EXPECT_EQ(g.mType, "Mini");
        EXPECT_TRUE(g.mIsFree);
        mini.push_back(g.mName);
    }
    // Comparing whole lists pins both order and length, so adding, dropping or moving a game fails
    // here. A build with ZORVI_EXTRA_CHALLENGES has three entries and fails too.
    EXPECT_EQ(challenge, std::vector<std::string>{"GuessTheIdiom"});
    EXPECT_EQ(mini,
              (std::vector<std::string>{"SteelBall", "BambooWindChimes", "PsychedelicSwing", "WoodCube",
                                        "Lotus", "BubbleWrap", "Balance", "PingPongCup", "SmileyBoomBoom",
                                        "Pool", "TicTacToe", "PopIt", "FidgetSpinner", "SwitchesAndButtons",
                                        "Pea", "FindLoveLetters", "Xylophone", "Firework", "WeighingScale"}));
}

TEST_F(GamesDataTest, EntryGameFollowsTypeAndNameExactly) {
    struct Case {
        std::string type, name;
        const Game* expected;
    };
    // The pointer survives the resets in the loop, because ResetForTests() leaves the game lists
    // alone.
    const Game* pool = &GamesData::MiniGames()[9];
    // Stops at once if a reordered catalog puts another game at index 9, before the rows below
    // compare against the wrong one.
    ASSERT_EQ(pool->GetName(), "Pool");
    // The failing rows cover an unknown name, the dashboard type, wrong case in the type, and a
    // real name looked up under the other type.
    for (const Case& c : {Case{"Mini", "Pool", pool}, Case{"Challenge", "NoSuchGame", nullptr},
                          Case{"*", "GuessTheIdiom", nullptr}, Case{"mini", "Pool", nullptr},
                          Case{"Challenge", "Pool", nullptr}, Case{"Mini", "GuessTheIdiom", nullptr}}) {
        SCOPED_TRACE(c.type + "/" + c.name);
        // Without this, the row before would have used up the override, and this row would be
        // checked against the old values.
        GamesData::ResetForTests();
        GamesData::ApplyOverrides({c.type, c.name, std::nullopt});
        EXPECT_EQ(GamesData::FindEntryGame(), c.expected);
    }
}

TEST_F(GamesDataTest, DeviceClassesAreExactAndCaseSensitive) {
    struct Case {
        std::string device;
        bool landscape, tv;
    };
    for (const Case& c :
         {Case{"TV", true, true}, Case{"PhoneLandscape", true, false}, Case{"PhonePortrait", false, false},
          Case{"tv", false, false}, Case{"", false, false}}) {
        SCOPED_TRACE(c.device);
        // Needed for each row, as the getters below mark the configuration as read.
        GamesData::ResetForTests();
        GamesData::ApplyOverrides({std::nullopt, std::nullopt, c.device});
        EXPECT_EQ(GamesData::isLandscape(), c.landscape);
        EXPECT_EQ(GamesData::isTV(), c.tv);
    }
}

TEST_F(GamesDataTest, OverridesReplaceOnlyWhatTheyName) {
    GamesData::ApplyOverrides({"*", std::nullopt, std::nullopt});
    EXPECT_EQ(GamesData::EntryType(), "*");
    EXPECT_EQ(GamesData::EntryName(), "GuessTheIdiom");
    EXPECT_EQ(GamesData::EntryDevice(), "PhonePortrait");
    EXPECT_TRUE(errors.empty());
}

TEST_F(GamesDataTest, ASecondOverrideIsRefusedAndChangesNothing) {
    GamesData::ApplyOverrides({"Mini", "Pool", std::nullopt});
    // No getter has run yet, so it is the used-up override that causes the refusal. All three
    // values differ from the ones in force, so a partly applied override would show below.
    GamesData::ApplyOverrides({"Challenge", "GuessTheIdiom", "TV"});
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(GamesData::EntryType(), "Mini");
    EXPECT_EQ(GamesData::EntryName(), "Pool");
    EXPECT_FALSE(GamesData::isTV());
}

TEST_F(GamesDataTest, AnOverrideAfterTheFirstReadIsRefused) {
    // This read is what closes the configuration; no override has been used at this point, so the
    // refusal below can only come from the read.
    EXPECT_FALSE(GamesData::isTV());
    GamesData::ApplyOverrides({std::nullopt, std::nullopt, "TV"});
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(GamesData::isTV()) << "a reader must never see the configuration change";
}

}  // namespace
