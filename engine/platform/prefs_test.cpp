// The preferences file on disk: round trip, atomic replace, corrupt files kept aside.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("zorvi-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        path = (dir / "zorvi" / "prefs.json").string();
        Log::SetSink([this](LogLevel l, const std::string& line) {
            if (l == LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        Log::SetSink(nullptr);
        fs::remove_all(dir);
    }
    void Write(const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << text;
    }
    std::vector<fs::path> Files() {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(fs::path(path).parent_path())) out.push_back(e.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }
    fs::path dir;
    std::string path;
    std::vector<std::string> errors;
};

TEST_F(PrefsTest, ValuesSurviveAReopen) {
    Prefs::Open(path);  // creates the directory; no file yet
    EXPECT_FALSE(Prefs::HasKey("Zorvi_Gold"));
    EXPECT_EQ(Prefs::GetInt("Zorvi_Gold", 7), 7);
    Prefs::SetInt("Zorvi_Gold", 80);
    Prefs::SetInt("Big", INT32_MIN);
    Prefs::SetString("Zorvi_LanguageRegion_Select", "CN");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetInt("Zorvi_Gold"), 80);
    EXPECT_EQ(Prefs::GetInt("Big"), INT32_MIN);
    EXPECT_EQ(Prefs::GetString("Zorvi_LanguageRegion_Select"), "CN");
    // Reading a key as the other type gives the fallback, never garbage.
    EXPECT_EQ(Prefs::GetInt("Zorvi_LanguageRegion_Select", -1), -1);
    EXPECT_EQ(Files(), (std::vector<fs::path>{"prefs.json"}));  // no temporary left behind
    EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsTest, UnsavedChangesAreNotWritten) {
    Prefs::Open(path);
    Prefs::SetInt("A", 1);
    Prefs::Save();
    Prefs::SetInt("A", 2);
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetInt("A"), 1);
}

TEST_F(PrefsTest, CorruptFilesAreKeptAsideAndTheStoreStartsEmpty) {
    for (const std::string& bad : std::vector<std::string>{"{\"Zorvi_Gold\": 8", "[1,2,3]", std::string("\0\0\xff", 3), ""}) {
        errors.clear();
        fs::remove_all(fs::path(path).parent_path());
        Write(bad);
        Prefs::Open(path);
        EXPECT_FALSE(Prefs::HasKey("Zorvi_Gold"));
        ASSERT_EQ(errors.size(), 1u) << "input: " << bad;
        EXPECT_NE(errors[0].find(path), std::string::npos);
        auto files = Files();
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].string().rfind("prefs.json.corrupt-", 0), 0u);
        // The broken copy is still there with its bytes.
        std::ifstream in(fs::path(path).parent_path() / files[0], std::ios::binary);
        std::string kept((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(kept, bad);
    }
}

TEST_F(PrefsTest, ValuesOfTheWrongTypeAreSkippedNotFatal) {
    Write(R"({"Zorvi_Gold": 30, "Huge": 99999999999, "List": [1], "Name": "x"})");
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetInt("Zorvi_Gold"), 30);
    EXPECT_EQ(Prefs::GetString("Name"), "x");
    EXPECT_FALSE(Prefs::HasKey("Huge"));
    EXPECT_FALSE(Prefs::HasKey("List"));
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(PrefsTest, AFailedSaveLeavesTheOldFileAlone) {
    Prefs::Open(path);
    Prefs::SetInt("A", 1);
    ASSERT_TRUE(Prefs::Save());
    // A directory where the temporary file must go: the write fails, even for root.
    fs::create_directories(path + ".tmp/blocker");
    Prefs::SetInt("A", 2);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_FALSE(errors.empty());
    fs::remove_all(path + ".tmp");
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetInt("A"), 1);
}

}  // namespace
