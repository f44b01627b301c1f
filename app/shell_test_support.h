// Test support: boots the real shell headless with a build configuration, as
// `zorvi --entry ... --device ...` would, and tears it down again.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/command_line.h"
#include "app/games_data.h"
#include "app/shell.h"
#include "engine/testing/harness.h"

namespace App::testing {

struct BootOptions {
    std::string entry = "*";  // "Type/Name", or "*" for the dashboard
    std::optional<std::string> device = std::nullopt;
    std::string dataDir = {};  // empty: a fresh temporary one
    bool keepDataDir = false;  // for a second run on the same data (a restart)
    std::optional<bool> showPrivacy = std::nullopt;
    std::optional<bool> lockLanguage = std::nullopt;
    // The dashboard's sections, {ShowChallenge, ShowMini}; the shipped build shows both.
    std::optional<std::pair<bool, bool>> dashboardSections = std::nullopt;
    uint64_t seed = 1;
    // Viewport pixels; the design size when unset. A smaller one draws faster (the software
    // renderer's cost grows with the pixels) for tests that play many frames.
    std::optional<engine::Vec2> size;
};

inline std::unique_ptr<engine::testing::Harness> BootShell(const BootOptions& o) {
    Zorvi::GamesData::ResetForTests();
    CommandLine cl;
    auto slash = o.entry.find('/');
    cl.entryType = slash == std::string::npos ? o.entry : o.entry.substr(0, slash);
    cl.entryName = slash == std::string::npos ? "" : o.entry.substr(slash + 1);
    cl.device = o.device;
    ApplyBuildOverrides(cl);
    if (o.showPrivacy) Zorvi::GamesData::SetShowPrivacyForTests(*o.showPrivacy);
    if (o.lockLanguage) Zorvi::GamesData::SetLockLanguageForTests(*o.lockLanguage);
    if (o.dashboardSections)
        Zorvi::GamesData::SetDashboardSectionsForTests(o.dashboardSections->first,
                                                       o.dashboardSections->second);
    engine::testing::HarnessOptions opt;
    opt.size = o.size.value_or(DesignSize());
    opt.dataDir = o.dataDir;
    opt.keepDataDir = o.keepDataDir;
    opt.seed = o.seed;
    return std::make_unique<engine::testing::Harness>([](engine::AppRunner& r) { BuildShell(r); }, opt);
}

// Ends a run booted with BootShell (the app, then the audio device, then the configuration).
inline void StopShell(std::unique_ptr<engine::testing::Harness>& app) {
    app.reset();
    ShutdownShell();
    Zorvi::GamesData::ResetForTests();
}

// A shell past its launcher, for each test; the device class is the test's to choose.
class ShellScreenTest : public ::testing::Test {
  protected:
    void Boot(const std::string& device) {
        BootOptions options;
        options.device = device;
        app = BootShell(options);
        app->StepSeconds(1);  // the launcher has given way to the main phase
    }
    void TearDown() override { StopShell(app); }
    std::unique_ptr<engine::testing::Harness> app;
};

}  // namespace App::testing
