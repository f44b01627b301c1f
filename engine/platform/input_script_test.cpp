// Input scripts: frames at the edges of their range, and the line that is refused.
#include "engine/platform/input_script.h"

#include <gtest/gtest.h>

#include <climits>

using namespace engine;

namespace {

// Checks the script parser at the limits of its frame range and in how it maps verbs to events.
// Refused scripts must name the offending line at the start of the message, while accepted ones
// are compared event by event after sorting.
TEST(InputScriptRangeTest, FramesOutsideTheRangeAreRefusedWithTheirLine) {
    const std::string far = std::to_string(kMaxScriptFrame + 1);
    const std::string lmax = std::to_string(LONG_MAX);
    const std::string lmin = std::to_string(LONG_MIN);
    struct Case {
        std::string script;
        const char* line;
    };
    const Case bad[] = {
        {"1 tap 5 5\n" + lmax + " tap 1 2\n", "line 2:"},  // its release would be frame LONG_MAX + 1
        {"# x\n\n" + lmax + " down 1 2\n", "line 3:"},
        {far + " key return\n", "line 1:"},
        {lmin + " tap 1 2\n", "line 1:"},
        {"-1 pad 1\n", "line 1:"},
        {"99999999999999999999999 tap 1 2\n", "line 1:"},  // beyond long itself
    };
    for (const Case& c : bad) {
        std::vector<ScriptEvent> out;
        std::string err;
        EXPECT_FALSE(ParseInputScript(c.script, out, err)) << c.script;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // check.
        EXPECT_EQ(err.rfind(c.line, 0), 0u) << c.script << " -> " << err;
    }

    // The last frame itself is fine; its tap releases one frame later.
    std::vector<ScriptEvent> out;
    std::string err;
    ASSERT_TRUE(ParseInputScript(std::to_string(kMaxScriptFrame) + " tap 1 2\n0 key up\n", out, err)) << err;
    ASSERT_EQ(out.size(), 3u);
    // The key line comes second in the script but sorts first, leaving the tap's press at index 1
    // and its release at index 2.
    EXPECT_EQ(out[0].frame, 0);
    EXPECT_EQ(out[2].frame, kMaxScriptFrame + 1);
    EXPECT_EQ(out[2].kind, ScriptEvent::Kind::Up);
}

TEST(InputScriptVerbTest, EachVerbBecomesItsEvent) {
    std::vector<ScriptEvent> out;
    std::string err;
    ASSERT_TRUE(ParseInputScript("3 down 1 2\n4 move 3 4\n5 cancel 5 6\n6 up 7 8\n", out, err)) << err;
    const ScriptEvent::Kind kinds[] = {ScriptEvent::Kind::Down, ScriptEvent::Kind::Move,
                                       ScriptEvent::Kind::Cancel, ScriptEvent::Kind::Up};
    ASSERT_EQ(out.size(), 4u);
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i].kind, kinds[i]) << i;
        // The script is laid out so that index gives frame and point: i = 2 is frame 5 at (5, 6).
        EXPECT_EQ(out[i].frame, (long)i + 3);
        EXPECT_EQ(out[i].point, (Vec2{2.0f * i + 1, 2.0f * i + 2}));
    }
    // With Y missing the line fails before anything is appended, so reusing out does no harm here.
    EXPECT_FALSE(ParseInputScript("1 cancel 5\n", out, err));
    EXPECT_EQ(err.rfind("line 1:", 0), 0u) << err;
}

}  // namespace
