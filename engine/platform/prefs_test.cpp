// The preferences file on disk: round trip, atomic replace, broken files kept aside, the
// directory lock, and every failing step of a save.
#include "engine/platform/prefs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "engine/core/log.h"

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
        Prefs::SetFileOps({});
        Log::SetSink(nullptr);
        Prefs::Open((dir / "released" / "prefs.json").string());  // lets go of this test's lock
        fs::remove_all(dir);
    }
    void Write(const std::string& text, const std::string& name = "prefs.json") {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(fs::path(path).parent_path() / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name = "prefs.json") {
        std::ifstream in(fs::path(path).parent_path() / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    // The directory's files, without the lock file (it stays for the whole run).
    std::vector<std::string> Files() {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(fs::path(path).parent_path()))
            if (e.path().filename() != "prefs.json.lock") out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<std::string> AsideFiles() {
        std::vector<std::string> out;
        for (auto& f : Files())
            if (f.rfind("prefs.json.corrupt-", 0) == 0) out.push_back(f);
        return out;
    }
    fs::path dir;
    std::string path;
    std::vector<std::string> errors;
};

TEST_F(PrefsTest, ValuesSurviveAReopen) {
    EXPECT_TRUE(Prefs::Open(path));  // creates the directory; no file yet
    EXPECT_FALSE(Prefs::HasKey("Zorvi_Gold"));
    EXPECT_EQ(Prefs::GetInt("Zorvi_Gold", 7), 7);
    Prefs::SetInt("Zorvi_Gold", 80);
    Prefs::SetInt("Big", INT32_MIN);
    Prefs::SetInt("Top", INT32_MAX);
    Prefs::SetString("Zorvi_LanguageRegion_Select", "CN");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetInt("Zorvi_Gold"), 80);
    EXPECT_EQ(Prefs::GetInt("Big"), INT32_MIN);
    EXPECT_EQ(Prefs::GetInt("Top"), INT32_MAX);
    EXPECT_EQ(Prefs::GetString("Zorvi_LanguageRegion_Select"), "CN");
    // Reading a key as the other type gives the fallback, never garbage.
    EXPECT_EQ(Prefs::GetInt("Zorvi_LanguageRegion_Select", -1), -1);
    EXPECT_EQ(Files(), (std::vector<std::string>{"prefs.json"}));  // no temporary left behind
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
    for (const std::string& bad :
         std::vector<std::string>{"{\"Zorvi_Gold\": 8", "[1,2,3]", std::string("\0\0\xff", 3), ""}) {
        errors.clear();
        fs::remove_all(fs::path(path).parent_path());
        Write(bad);
        Prefs::Open(path);
        EXPECT_FALSE(Prefs::HasKey("Zorvi_Gold"));
        ASSERT_EQ(errors.size(), 1u) << "input: " << bad;
        EXPECT_NE(errors[0].find(path), std::string::npos);
        auto files = Files();
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].rfind("prefs.json.corrupt-", 0), 0u);
        EXPECT_EQ(Read(files[0]), bad);  // the broken copy is still there with its bytes
        EXPECT_TRUE(Prefs::Save()) << "the store works from defaults";
    }
}

TEST_F(PrefsTest, BrokenFilesInQuickSuccessionEachKeepTheirOwnCopy) {
    // Three broken files within one second: no set-aside copy replaces an earlier one.
    const std::vector<std::string> bad = {"{1", "{2", "{3"};
    for (const std::string& text : bad) {
        Write(text);
        Prefs::Open(path);
    }
    std::vector<std::string> kept;
    for (const std::string& f : AsideFiles()) kept.push_back(Read(f));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, bad);
}

TEST_F(PrefsTest, ValuesOfTheWrongTypeOrOutOfRangeAreLeftOutWithOneLineAndACopy) {
    // 18446744073709551615 is 2^64 - 1: read as a signed number it would be -1.
    const std::string text =
        R"({"Zorvi_Gold": 30, "Name": "x", "Wrap": 18446744073709551615, "Huge": 99999999999,
        "Low": -2147483649, "High": 2147483648, "Real": 1.5, "Flag": true, "None": null, "List": [1], "Map": {},
        "Top": 2147483647, "Bottom": -2147483648})";
    Write(text);
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetInt("Zorvi_Gold"), 30);
    EXPECT_EQ(Prefs::GetString("Name"), "x");
    EXPECT_EQ(Prefs::GetInt("Top"), INT32_MAX);
    EXPECT_EQ(Prefs::GetInt("Bottom"), INT32_MIN);
    for (const char* key : {"Wrap", "Huge", "Low", "High", "Real", "Flag", "None", "List", "Map"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key << " = " << Prefs::GetInt(key);
    ASSERT_EQ(errors.size(), 1u) << "one summary line, not one per key";
    EXPECT_NE(errors[0].find("9 keys"), std::string::npos) << errors[0];

    // The save that follows drops those keys; the file as it was is kept aside first.
    ASSERT_TRUE(Prefs::Save());
    auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Read(aside[0]), text);
    EXPECT_NE(errors[0].find(aside[0]), std::string::npos) << "the line names the copy";
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetInt("Zorvi_Gold"), 30);
    EXPECT_EQ(errors.size(), 1u) << "the saved file is clean";
}

TEST_F(PrefsTest, LeftoverTemporaryFilesAreNeverReadAndAreRemovedAtOpen) {
    Write(R"({"A": 1})");
    Write(R"({"A": 2})", "prefs.json.tmp");  // the name older runs used
    Write(R"({"A": 3)", "prefs.json.tmp-4242-7");
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetInt("A"), 1);
    EXPECT_EQ(Files(), (std::vector<std::string>{"prefs.json"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsTest, ASecondOpenerOfTheDirectoryReadsButNeverSaves) {
    Write(R"({"Zorvi_Gold": 5})");
    // Another running instance holds the directory's lock (a separate open file, as a second
    // process would have).
    fs::path lockPath = path + ".lock";
    int other = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

    EXPECT_FALSE(Prefs::Open(path));
    EXPECT_TRUE(Prefs::ReadOnly());
    EXPECT_EQ(Prefs::GetInt("Zorvi_Gold"), 5);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("in use by another running Zorvi"), std::string::npos) << errors[0];
    Prefs::SetInt("Zorvi_Gold", 0);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(Read(), R"({"Zorvi_Gold": 5})");

    // Once the other one has quit, the directory is ours.
    ::close(other);
    EXPECT_TRUE(Prefs::Open(path));
    EXPECT_FALSE(Prefs::ReadOnly());
    Prefs::SetInt("Zorvi_Gold", 6);
    EXPECT_TRUE(Prefs::Save());
}

TEST_F(PrefsTest, AStringThatIsNotUtf8FailsTheSaveAndKeepsTheOldFile) {
    Prefs::Open(path);
    Prefs::SetInt("A", 1);
    ASSERT_TRUE(Prefs::Save());
    const std::string old = Read();
    Prefs::SetString("Name", "caf\xe9");  // Latin-1, not UTF-8
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(Read(), old);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"Name\""), std::string::npos) << errors[0];
    EXPECT_EQ(Files(), (std::vector<std::string>{"prefs.json"}));
    Prefs::DeleteKey("Name");
    EXPECT_TRUE(Prefs::Save());
}

// Fails the n-th call of one step of the save with an error number; the other calls are real.
struct Failure {
    const char* step;  // "open", "write", "fsync", "close", "rename"
    int call;          // 1: the first call of that step in the save
    int err;
    bool shortWrite = false;  // the failing write first writes half of what it is given
};

Prefs::FileOps Failing(const Failure& f, std::map<std::string, int>& calls) {
    Prefs::FileOps real = Prefs::RealFileOps();
    auto hit = [&calls, f](const char* step) {
        return std::string(step) == f.step && ++calls[step] == f.call;
    };
    Prefs::FileOps ops;
    ops.open = [=](const char* p, int flags, mode_t mode) {
        if (hit("open")) return errno = f.err, -1;
        return real.open(p, flags, mode);
    };
    auto halfWritten = std::make_shared<bool>(false);
    ops.write = [=](int fd, const void* d, size_t n) -> ssize_t {
        if (f.shortWrite && std::string(f.step) == "write" && !*halfWritten && n > 1) {
            *halfWritten = true;  // half goes through; the write of the rest fails
            return real.write(fd, d, n / 2);
        }
        if (hit("write")) return errno = f.err, -1;
        return real.write(fd, d, n);
    };
    ops.fsync = [=](int fd) {
        if (hit("fsync")) return errno = f.err, -1;
        return real.fsync(fd);
    };
    ops.close = [=](int fd) {
        if (hit("close")) {
            real.close(fd);
            return errno = f.err, -1;
        }
        return real.close(fd);
    };
    ops.rename = [=](const char* a, const char* b) {
        if (hit("rename")) return errno = f.err, -1;
        return real.rename(a, b);
    };
    return ops;
}

TEST_F(PrefsTest, AFailureAtAnyStepOfASaveIsReportedAndLeavesTheOldFileAlone) {
    const Failure cases[] = {
        {"open", 1, ENOSPC},        {"open", 1, EIO},      {"write", 1, ENOSPC}, {"write", 1, EIO},
        {"write", 1, ENOSPC, true}, {"fsync", 1, EIO},     {"fsync", 1, ENOSPC}, {"close", 1, EIO},
        {"rename", 1, EIO},         {"rename", 1, ENOSPC},
    };
    for (const Failure& f : cases) {
        SCOPED_TRACE(::testing::Message() << f.step << " " << std::strerror(f.err)
                                          << (f.shortWrite ? " after a short write" : ""));
        fs::remove_all(dir);
        Prefs::Open(path);
        Prefs::SetInt("A", 1);
        Prefs::SetString("Pad", std::string(5000, 'x'));
        ASSERT_TRUE(Prefs::Save());
        const std::string old = Read();
        errors.clear();

        std::map<std::string, int> calls;
        Prefs::SetFileOps(Failing(f, calls));
        Prefs::SetInt("A", 2);
        EXPECT_FALSE(Prefs::Save());
        Prefs::SetFileOps({});
        EXPECT_EQ(Read(), old);
        EXPECT_EQ(Files(), (std::vector<std::string>{"prefs.json"})) << "the temporary file is gone";
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(std::strerror(f.err)), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("the old file is kept"), std::string::npos) << errors[0];

        // The next save, with the disk back, goes through.
        EXPECT_TRUE(Prefs::Save());
        Prefs::Open(path);
        EXPECT_EQ(Prefs::GetInt("A"), 2);
    }
}

TEST_F(PrefsTest, ADirectoryThatCannotBeSyncedIsReportedAsAFailedSave) {
    Prefs::Open(path);
    std::map<std::string, int> calls;
    Prefs::SetFileOps(Failing({"fsync", 2, EIO}, calls));  // the file's sync passes, the directory's fails
    Prefs::SetInt("A", 1);
    EXPECT_FALSE(Prefs::Save());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("directory could not be synced"), std::string::npos) << errors[0];
}

}  // namespace
