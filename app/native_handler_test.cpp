// The host bridge: calls reach the host in order, answers come back, failures stay inside.
#include "app/native_handler.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"

using App::Host;
using App::NativeHandler;

namespace {

using Lines = std::vector<std::string>;

// Tests the bridge with a fake host that records each call and can be made to throw, while the
// fixture turns log output into lines starting with "E " or "I ". Each test compares answers and
// lines, in order where order matters. The host and the sink are global, so both are cleared after
// each test.
class RecordingHost : public Host {
  public:
    std::string HostCall(const std::string& type, const std::string& param) override {
        calls.push_back(type + "|" + param);
        // Thrown after recording, so a failed call is still counted.
        if (fail) throw std::runtime_error("activity gone");
        return answer;
    }
    std::vector<std::string> calls;
    std::string answer = "ok";
    bool fail = false;
};

class NativeHandlerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            lines.push_back((level == engine::LogLevel::Error ? "E " : "I ") + line);
        });
    }
    void TearDown() override {
        // The hosts are locals of the tests and already destroyed by now, so the bridge must drop
        // its pointer before another call.
        NativeHandler::SetHost(nullptr);
        engine::Log::SetSink(nullptr);
    }
    Lines lines;
};

TEST_F(NativeHandlerTest, CallsReachTheHostInOrderAndItsAnswerComesBack) {
    RecordingHost host;
    NativeHandler::SetHost(&host);
    // What moving on from idiom level 12 sends.
    EXPECT_EQ(NativeHandler::CallNative("LevelNum", "13"), "ok");
    // An empty answer from a present host is a success: it logs a return line and no error.
    host.answer = "";
    EXPECT_EQ(NativeHandler::CallNative("Challenge_NextLevel", "GuessTheIdiom"), "");
    EXPECT_EQ(host.calls, (Lines{"LevelNum|13", "Challenge_NextLevel|GuessTheIdiom"}));
    EXPECT_EQ(lines, (Lines{"I CallNative, type = LevelNum, param=13", "I CallNative, return=ok",
                            "I CallNative, type = Challenge_NextLevel, param=GuessTheIdiom",
                            "I CallNative, return="}));
}

TEST_F(NativeHandlerTest, WithoutAHostEveryCallLogsTheErrorAndAnswersEmpty) {
    EXPECT_EQ(NativeHandler::CallNative("GameAppStart", ""), "");
    EXPECT_EQ(lines, (Lines{"I CallNative, type = GameAppStart, param=", "E CallNative, error"}));
}

TEST_F(NativeHandlerTest, AFailingHostIsContainedAndTheNextCallGoesThrough) {
    RecordingHost host;
    host.fail = true;
    NativeHandler::SetHost(&host);
    EXPECT_EQ(NativeHandler::CallNative("ShowDashboard", ""), "");
    // Stops the test here if lines are absent, as the indexing below would run past the end.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "I CallNative, type = ShowDashboard, param=");
    EXPECT_EQ(lines[1], "E CallNative, error");
    for (const std::string& l : lines) EXPECT_EQ(l.find("return="), std::string::npos) << l;

    host.fail = false;
    EXPECT_EQ(NativeHandler::CallNative("ShowDashboard", ""), "ok");
    // One failed call and one that succeeded: the failure did not uninstall the host.
    EXPECT_EQ(host.calls.size(), 2u);
}

}  // namespace
