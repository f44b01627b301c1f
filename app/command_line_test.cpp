// Command-line flags: accepted forms and clear refusals.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include "engine/platform/system.h"

using App::CommandLine;
using App::ParseCommandLine;

// Checks the flag parser from both sides: typical command lines must fill the expected fields, and
// malformed ones must be refused with a non-empty reason. A further test pins the version text.
// The parser is called directly with argument vectors, so no file or window named in them is
// opened.
TEST(CommandLineTest, ReadsEveryFlag) {
    CommandLine cl;
    std::string err;
    ASSERT_TRUE(
        ParseCommandLine({"--headless",   "--frames",      "30",       "--screenshot",   "20:/tmp/x.png",
                          "--screenshot", "20:/tmp/y.png", "--entry",  "Mini/SteelBall", "--device",
                          "TV",           "--size",        "1334x750", "--seed",         "42",
                          "--data-dir",   "/tmp/d",        "--fps",    "--input",        "in.txt"},
                         cl, err))
        << err;
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.frames, 30);
    // The same frame is given twice on purpose: both files must survive, in order.
    EXPECT_EQ(cl.screenshots[20], (std::vector<std::string>{"/tmp/x.png", "/tmp/y.png"}));
    EXPECT_EQ(*cl.entryType, "Mini");
    EXPECT_EQ(*cl.entryName, "SteelBall");
    EXPECT_EQ(*cl.device, "TV");
    EXPECT_EQ(cl.width, 1334);
    EXPECT_EQ(*cl.seed, 42u);
    EXPECT_TRUE(cl.showFps);

    CommandLine dash;
    ASSERT_TRUE(ParseCommandLine({"--entry", "*"}, dash, err));
    EXPECT_EQ(*dash.entryType, "*");
}

TEST(CommandLineTest, VersionNamesTheBuildAndTheGame) {
    CommandLine cl;
    std::string err;
    ASSERT_TRUE(ParseCommandLine({"--version"}, cl, err)) << err;
    EXPECT_TRUE(cl.version);
    // The game version is written out here, so raising it means updating this line too.
    EXPECT_EQ(App::VersionText(), "zorvi " + engine::System::VersionName() + "@1.0.2");
}

TEST(CommandLineTest, RefusesBadInputWithAReason) {
    // Each row trips a different check: "-3" is a valid number but out of range, "12x" has
    // leftover text, and "/Pool" has an empty type.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--frames"},
        {"--frames", "-3"},
        {"--frames", "12x"},
        {"--screenshot", "x.png"},
        {"--screenshot", "0:x.png"},
        {"--entry", "Mini"},
        {"--entry", "/Pool"},
        {"--device", "Tablet"},
        {"--size", "100"},
        {"--size", "10x10"},
        {"--seed", "abc"},
        {"--demo", "nope"},
    };
    for (auto& args : bad) {
        // Fresh objects for each row, so a reason left by an earlier one cannot satisfy the check
        // below.
        CommandLine cl;
        std::string err;
        EXPECT_FALSE(ParseCommandLine(args, cl, err)) << args[0];
        EXPECT_FALSE(err.empty()) << args[0];
    }
}
