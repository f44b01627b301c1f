// The module table against the catalog: every listed game that has a module opens, and every
// module is named as the shell looks it up.
#include "games/modules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/games_data.h"
#include "app/native_handler.h"
#include "app/shell_test_support.h"
#include "engine/resources/resources.h"

namespace {

TEST(ModulesTest, EveryModuleIdIsATypeAndANameAndUnique) {
    // regex_match has to cover the whole id, so a second slash, a space or a lower case first
    // letter in the name fails.
    const std::regex id("(Challenge|Mini)/[A-Z][A-Za-z0-9]*");
    std::set<std::string> seen;
    for (const Games::Module* m : Games::AllModules()) {
        EXPECT_TRUE(std::regex_match(m->id, id)) << m->id;
        // insert reports false in second when the id is already in the set, which is how a
        // duplicate is caught.
        EXPECT_TRUE(seen.insert(m->id).second) << "listed twice: " << m->id;
        EXPECT_NE(m->build, nullptr) << m->id;
        EXPECT_EQ(m->TemplatePath(), "Games/" + std::string(m->id) + "/Prefab/Game");
    }
}

TEST(ModulesTest, EveryCatalogGameWithAModuleResolvesToItsTemplate) {
    Games::RegisterModules();
    std::set<std::string> modules;
    for (const Games::Module* m : Games::AllModules()) modules.insert(m->id);
    int found = 0;
    for (const auto* list : {&Zorvi::GamesData::ChallengeGames(), &Zorvi::GamesData::MiniGames()})
        for (const Zorvi::Game& g : *list) {
            const std::string id = g.GetTypeName() + "/" + g.GetName();
            const std::string path = "Games/" + id + "/Prefab/Game";
            // The comparison works both ways: a game with a module must have a template, and a
            // game without one must have none.
            EXPECT_EQ(engine::Resources::HasTemplate(path), modules.count(id) == 1) << id;
            found += modules.count(id);
        }
    // If the ids of the catalog and the table stopped matching altogether, every comparison above
    // could still hold with both sides false. This asks for at least one real match.
    EXPECT_GE(found, 1);
}

// Each module opens as the entry game: its tree is there and nothing logged an error.
class ModuleOpensTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override { App::NativeHandler::SetHost(&host); }
    void TearDown() override { App::NativeHandler::SetHost(nullptr); }
    struct SilentHost : App::Host {
        std::string HostCall(const std::string&, const std::string&) override { return ""; }
    } host;
};

TEST_P(ModuleOpensTest, OpensAsTheEntryGameWithoutAnError) {
    // Runs once for each module, and again after other tests in the same process, so registering
    // has to stand being repeated.
    Games::RegisterModules();
    auto app = App::testing::BootShell({.entry = GetParam()});
    app->StepSeconds(1.5f);
    EXPECT_NE(app->Find("/GameContainer/Game(Clone)"), nullptr);
    // No error line is excused here, whatever its source.
    for (const std::string& line : app->logLines())
        EXPECT_EQ(line.rfind("[error]", 0), std::string::npos) << line;
    App::testing::StopShell(app);
}

// gtest asks for the ids while it sets up the tests, before a test body has called
// RegisterModules, so AllModules must be complete without it.
std::vector<std::string> ModuleIds() {
    std::vector<std::string> ids;
    for (const Games::Module* m : Games::AllModules()) ids.push_back(m->id);
    return ids;
}

std::string ModuleName(const ::testing::TestParamInfo<std::string>& info) {
    std::string s = info.param;
    // gtest allows no slash in a test name, so Mini/SteelBall becomes MiniSteelBall.
    s.erase(std::remove(s.begin(), s.end(), '/'), s.end());
    return s;
}

INSTANTIATE_TEST_SUITE_P(AllModules, ModuleOpensTest, ::testing::ValuesIn(ModuleIds()), ModuleName);

}  // namespace
