// Test support: boots the real shell headless with a build configuration, as
// `zorvi --entry ... --device ...` would, and tears it down again.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/games_data.h"
#include "app/shell.h"
#include "engine/platform/input.h"
#include "engine/testing/harness.h"

namespace App::testing {

inline std::unique_ptr<engine::testing::Harness> BootShell(const std::string& device,
                                                           const std::string& entry = "*",
                                                           engine::testing::HarnessOptions opt = {}) {
    Zorvi::GamesData::ResetForTests();
    CommandLine cl;
    auto slash = entry.find('/');
    cl.entryType = slash == std::string::npos ? entry : entry.substr(0, slash);
    cl.entryName = slash == std::string::npos ? "" : entry.substr(slash + 1);
    cl.device = device;
    ApplyBuildOverrides(cl);
    opt.size = DesignSize();
    return std::make_unique<engine::testing::Harness>([](engine::AppRunner& r) { BuildShell(r); }, opt);
}

// A shell past its launcher, for each test; the device class is the test's to choose.
class ShellScreenTest : public ::testing::Test {
  protected:
    void Boot(const std::string& device) {
        app = BootShell(device);
        app->StepSeconds(1);  // the launcher has given way to the main phase
    }
    void TearDown() override {
        app.reset();
        ShutdownShell();
        Zorvi::GamesData::ResetForTests();
    }
    std::unique_ptr<engine::testing::Harness> app;
};

}  // namespace App::testing
