// The language manager: region detection and storage, the text lookup, flags and listeners.
#include "i18n/language_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system.h"

using engine::Prefs;
using engine::System;
using Zorvi::LanguageManager;
namespace fs = std::filesystem;

namespace {

// Exercises LanguageManager inside a real scene, with a temporary preferences file, a chosen
// system language and a captured log. A test prepares the stored region or the system language
// first, then starts a manager, because Init reads both while the component wakes. Starting again
// over the same preferences plays the part of the next app run. The key is spelled out here since
// it must be written before a manager exists to ask for it.
const std::string kKey = "Zorvi_LanguageRegion_Select";
using Args = std::vector<std::string>;
using Calls = std::vector<std::string>;

class LanguageManagerTest : public ::testing::Test {
  protected:
    // The order matters for the tests: preferences and system language are in place before a
    // manager can wake and read them.
    void SetUp() override {
        // Process id and test name together keep parallel runs and different tests out of each
        // other's files.
        dir = fs::temp_directory_path() / ("zorvi-lang-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        path = (dir / "prefs.json").string();
        Prefs::Open(path);
        System::OverrideLanguage({"en", "US"});
        // The sink captures the fixture itself, so TearDown has to detach it before the fixture
        // goes away.
        engine::Log::SetSink([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
        scene = std::make_unique<engine::Scene>();
        scene->MakeCurrent();
    }
    void TearDown() override {
        // The scene goes first, while the preferences, language override and log sink its
        // components may use are still set up.
        scene.reset();
        System::ClearLanguageOverride();
        engine::Log::SetSink(nullptr);
        fs::remove_all(dir);
    }
    // A new run: a fresh scene with a manager on an object, as the shell builds it.
    LanguageManager* Start() {
        // The assignment drops the previous scene, so a manager pointer from an earlier Start()
        // must not be used after this.
        scene = std::make_unique<engine::Scene>();
        scene->MakeCurrent();
        return scene->CreateObject("LanguageManager")->AddComponent<LanguageManager>();
    }
    // With the region already stored, Init finds the key and skips detection, so codes that
    // detection cannot produce, such as "UK" or "XX", can be tested too.
    LanguageManager* StartIn(const std::string& region) {
        Prefs::SetString(kKey, region);
        return Start();
    }

    fs::path dir;
    std::string path;
    std::vector<std::string> log;
    std::unique_ptr<engine::Scene> scene;
};

TEST_F(LanguageManagerTest, LookupSubstitutesParametersInIndexOrder) {
    struct Case {
        std::string region, key;
        Args args;
        std::string expected;
    };
    // Args are applied one index at a time over the whole text, which is why a value brought in by
    // parameter 0 is still open to the step for parameter 1.
    const Case cases[] = {
        {"CN", "Level{0}", {"7"}, "第7关"},
        {"US", "Level{0}", {"7"}, "Level 7"},
        {"FR", "Current:{0},Need:{1}", {"30", "50"}, "Courant: 30, Besoin: 50"},
        {"JP", "NextLevel", {}, "次のレベル"},
        {"KR", "Hint", {}, "힌트"},
        {"UK", "NextLevel", {}, "Next Level"},
        // Parameter 0 brings a "{1}" that the next step replaces.
        {"US", "Current:{0},Need:{1}", {"{1}", "50"}, "Current: 50, Need: 50"},
        // A parameter is not expanded again by its own step.
        {"US", "Level{0}", {"{0}"}, "Level {0}"},
        // Surplus placeholders stay; surplus parameters change nothing.
        {"US", "Current:{0},Need:{1}", {"30"}, "Current: 30, Need: {1}"},
        {"US", "Level{0}", {"7", "8", "9"}, "Level 7"},
        {"US", "Level{0}", {"", "", ""}, "Level "},
        {"US", "Level{0}", {}, "Level {0}"},
        // An unknown key comes back as it is, braces and all; an empty key is empty.
        {"US", "Missing{0}", {"x"}, "Missing{0}"},
        {"CN", "level{0}", {"7"}, "level{0}"},
        {"US", "", {"x"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region + " " + c.key);
        LanguageManager* lang = StartIn(c.region);
        EXPECT_EQ(lang->GetTransText(c.key, c.args), c.expected);
    }
}

// The US fallback works per region, not per key: a key missing from the chosen table is returned
// before any substitution, so parameters have no effect on it.
TEST_F(LanguageManagerTest, AKeyWithoutARowIsItselfInEveryRegion) {
    for (const char* region : {"US", "UK", "FR", "CN", "JP", "KR", "ES", "IT", "RU", "XX"}) {
        SCOPED_TRACE(region);
        LanguageManager* lang = StartIn(region);
        EXPECT_EQ(lang->GetTransText("WeighingScale"), "WeighingScale");
        EXPECT_EQ(lang->GetTransText("WeighingScale", {"1", "2", "3"}), "WeighingScale");
    }
}

TEST_F(LanguageManagerTest, RegionsWithoutTextsReadTheUSTexts) {
    // Lower-case "cn" belongs here because region codes are compared exactly; it is not taken for
    // "CN".
    for (const char* region : {"ES", "IT", "RU", "XX", "cn"}) {
        SCOPED_TRACE(region);
        LanguageManager* lang = StartIn(region);
        EXPECT_EQ(lang->GetRegion(), region) << "the stored code is used unchanged";
        EXPECT_EQ(lang->GetTransText("Level{0}", {"3"}), "Level 3");
    }
}

TEST_F(LanguageManagerTest, FirstStartDetectsTheRegionFromTheSystemLanguage) {
    struct Case {
        System::Locale locale;
        std::string region;
    };
    // Only the language part decides, after lower-casing and cutting at the first "_" or "-":
    // "zh-Hant" becomes "zh" and gives "CN". "ChineseTraditional" has no separator and matches by
    // its prefix "chinese" instead. Spanish gives "US" although an "ES" flag exists, since
    // detection knows four languages.
    const Case cases[] = {
        {{"zh", "TW"}, "CN"},
        {{"zh", "CN"}, "CN"},
        {{"zh_TW", ""}, "CN"},
        {{"zh-Hant", ""}, "CN"},
        {{"ChineseTraditional", ""}, "CN"},
        {{"fr", "CA"}, "FR"},
        {{"ja", "JP"}, "JP"},
        {{"ko", "KR"}, "KR"},
        {{"de", "DE"}, "US"},
        {{"es", "ES"}, "US"},
        {{"en", "GB"}, "US"},
        {{"", ""}, "US"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.language + "_" + c.locale.country);
        // The previous case stored its region, and detection runs only while the key is absent.
        Prefs::DeleteAll();
        log.clear();
        System::OverrideLanguage(c.locale);
        LanguageManager* lang = Start();
        EXPECT_EQ(lang->GetRegion(), c.region);
        EXPECT_EQ(Prefs::GetString(kKey), c.region);
        EXPECT_EQ(log, std::vector<std::string>{"LanguageManager.Region = " + c.region});
    }
}

TEST_F(LanguageManagerTest, TheSystemLanguageCountsOnlyAtTheFirstStart) {
    System::OverrideLanguage({"zh", "TW"});
    LanguageManager* lang = Start();
    EXPECT_EQ(lang->GetTransText("NextLevel"), "下一关");
    Prefs::Save();  // any later flush keeps the detected region
    // Reopening reads the file back, so the check below covers what was flushed and not just what
    // was in memory.
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetString(kKey), "CN");

    System::OverrideLanguage({"de", "DE"});
    // The stored "CN" wins over the German system language, which would otherwise give "US".
    lang = Start();
    EXPECT_EQ(lang->GetRegion(), "CN");
}

TEST_F(LanguageManagerTest, FlagsFollowTheRegionAndUnknownCodesShowTheUSFlag) {
    LanguageManager* lang = StartIn("UK");
    EXPECT_EQ(lang->GetRegionSprite(), lang->mLangUK);
    const std::pair<const char*, const std::string*> flags[] = {
        {"US", &lang->mLangUS}, {"UK", &lang->mLangUK}, {"FR", &lang->mLangFR}, {"CN", &lang->mLangCN},
        {"JP", &lang->mLangJP}, {"KR", &lang->mLangKR}, {"ES", &lang->mLangES}, {"IT", &lang->mLangIT},
        {"RU", &lang->mLangRU}, {"XX", &lang->mLangUS}, {"us", &lang->mLangUS}};
    for (const auto& [region, flag] : flags) {
        SCOPED_TRACE(region);
        lang->SetRegion(region);
        EXPECT_EQ(lang->GetRegionSprite(), *flag);
    }
    // The loop compares against the manager's own fields, so one literal path is pinned here as
    // well.
    EXPECT_EQ(lang->mLangCN, "Shell/Flags/CN");
}

TEST_F(LanguageManagerTest, SetRegionStoresDurablyThenTellsListenersInRegistrationOrder) {
    LanguageManager* lang = Start();
    Calls calls;
    // Only the addresses are used, as listener owners; the values are never read.
    int a, b;
    lang->AddListener(
        &a, [&] { calls.push_back("a:" + lang->GetTransText("NextLevel")); }, false);
    EXPECT_TRUE(calls.empty());
    lang->AddListener(
        &b, [&] { calls.push_back("b:" + lang->GetTransText("NextLevel")); }, true);
    EXPECT_EQ(calls, Calls{"b:Next Level"}) << "autoExec calls only the new listener, at once";

    calls.clear();
    lang->SetRegion("CN");
    EXPECT_EQ(calls, (Calls{"a:下一关", "b:下一关"})) << "listeners see the new texts, in order";
    // No Prefs::Save() in this test: SetRegion must have flushed the region itself, unlike
    // detection at first start.
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetString(kKey), "CN");
}

TEST_F(LanguageManagerTest, RemoveListenerTakesTheLastEntryOfItsOwner) {
    LanguageManager* lang = Start();
    Calls calls;
    int label, other, never;
    lang->AddListener(
        &label, [&] { calls.push_back("first"); }, false);
    lang->AddListener(
        &other, [&] { calls.push_back("other"); }, false);
    lang->AddListener(
        &label, [&] { calls.push_back("second"); }, false);
    lang->RemoveListener(&never);
    EXPECT_EQ(lang->ListenerCount(), 3u) << "an owner never added changes nothing";
    // The search runs from the newest entry backwards, so "second" goes and "first" stays
    // registered.
    lang->RemoveListener(&label);
    lang->SetRegion("FR");
    EXPECT_EQ(calls, (Calls{"first", "other"}));
}

TEST_F(LanguageManagerTest, ListenersMayChangeTheListWhileTheyAreCalled) {
    LanguageManager* lang = Start();
    Calls calls;
    int a, b, c;
    lang->AddListener(
        &a,
        [&] {
            calls.push_back("a");
            lang->RemoveListener(&b);  // a screen closing takes its labels away
            lang->AddListener(
                &c, [&] { calls.push_back("c"); }, false);
        },
        false);
    lang->AddListener(
        &b, [&] { calls.push_back("b"); }, false);
    // SetRegion walks the serials noted before the first call, here 1 for a and 2 for b. When a
    // has run, 2 is no longer found and is skipped, while c holds serial 3 and is not on the list.
    lang->SetRegion("JP");
    EXPECT_EQ(calls, Calls{"a"}) << "a removed listener is not called; a new one waits for the next change";
    calls.clear();
    // Were a still registered, it would run again and add another c.
    lang->RemoveListener(&a);
    lang->SetRegion("KR");
    EXPECT_EQ(calls, Calls{"c"});
}

TEST_F(LanguageManagerTest, AListenerWithoutAnOwnerIsRefused) {
    LanguageManager* lang = Start();
    // Drops the region line logged at start, so the count below is the refusal alone.
    log.clear();
    bool called = false;
    lang->AddListener(
        nullptr, [&] { called = true; }, true);
    EXPECT_FALSE(called);
    EXPECT_EQ(lang->ListenerCount(), 0u);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(LanguageManagerTest, PublishedWhileItLives) {
    LanguageManager* lang = Start();
    EXPECT_EQ(LanguageManager::instance, lang);
    engine::Destroy(lang->gameObject());
    // Destruction gets a frame to take effect before the instance pointer is checked; OnDestroy is
    // what clears it.
    scene->Tick(1.0f / 60.0f);
    EXPECT_EQ(LanguageManager::instance, nullptr);
}

}  // namespace
