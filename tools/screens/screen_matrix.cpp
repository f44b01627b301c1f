// zorvi_screens: boots the real shell with the idiom game headless at several window sizes, device
// classes and languages, plays through its screens with real taps and keys, and writes a
// screenshot of each, so every layout can be looked at side by side.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "app/save_manager.h"
#include "app/shell_test_support.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "games/challenge/guess_the_idiom/game_manager.h"
#include "games/modules.h"

using namespace engine;

namespace {

struct Config {
    std::string device;
    int w, h;
};

const std::vector<Config> kConfigs = {
    {"PhonePortrait", 750, 1334},  {"PhonePortrait", 1080, 2400},  {"PhonePortrait", 1536, 2048},
    {"PhoneLandscape", 1334, 750}, {"PhoneLandscape", 2520, 1080}, {"TV", 1920, 1080},
};
const std::vector<std::string> kRegions = {"CN", "US"};
// Ends in a slash, so callers append a path relative to the game's canvas.
const std::string kGame = "/GameContainer/Game(Clone)/Canvas/";

// Splits by the lead byte of each character: below 0x80 is one byte, below 0xe0 two, below 0xf0
// three, otherwise four. "一a" is E4 B8 80 61, so it yields a piece of three bytes, then one. The
// input has to be valid UTF-8, since continuation bytes are not checked.
std::vector<std::string> Utf8Chars(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = (unsigned char)s[i];
        const size_t n = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// One booted shell with a temporary data directory of its own. The constructor boots it and the
// destructor tears it down, so a Run's scope is the lifetime of the app.
class Run {
  public:
    Run(const Config& c, const std::string& region, const std::string& dir, bool unlockLanguage)
        : mDir(dir),
          mPrefix(c.device + "_" + std::to_string(c.w) + "x" + std::to_string(c.h) + "_" + region) {
        // A writable array, because mkdtemp replaces the X's in place.
        char tmpl[] = "/tmp/zorvi_screens-XXXXXX";
        const char* made = mkdtemp(tmpl);
        mData = made ? made : "";
        // The unnamed stream below closes at the end of its statement, so prefs.json is fully
        // written before BootShell is given the directory.
        const std::string& data = mData;
        // The language as a first start would have stored it, and gold for a few hints.
        std::ofstream(data + "/prefs.json")
            << "{\"Zorvi_LanguageRegion_Select\": \"" << region << "\", \"Zorvi_Gold\": 500}";
        // All runs share one process, so the game's manager is reset before each boot and again
        // after each shutdown.
        GuessTheIdiom::GameManager::ResetForTests();
        App::testing::BootOptions o{.entry = "Challenge/GuessTheIdiom",
                                    .device = c.device,
                                    .dataDir = data,
                                    .keepDataDir = false,
                                    .size = Vec2{(float)c.w, (float)c.h}};
        // Set only on request; otherwise the default of BootOptions stands.
        if (unlockLanguage) o.lockLanguage = false;
        app = App::testing::BootShell(o);
    }
    ~Run() {
        // The shell stops first, while its data directory still exists; only then is the directory
        // deleted. The error code overload keeps a failed delete from throwing out of the
        // destructor.
        App::testing::StopShell(app);
        std::error_code ec;
        if (!mData.empty()) std::filesystem::remove_all(mData, ec);
        GuessTheIdiom::GameManager::ResetForTests();
    }

    // Steps a moment before capturing, so the picture follows the latest input. A failed write is
    // reported and the run goes on.
    void Shot(const std::string& name) {
        app->StepSeconds(0.05f);
        const std::string path = mDir + "/" + mPrefix + "_" + name + ".png";
        if (!app->Screenshot(path))
            std::fprintf(stderr, "zorvi_screens: could not write %s\n", path.c_str());
        else
            std::printf("%s\n", path.c_str());
    }
    // Returns false without stepping time when the click fails, which lets Matrix skip the shots
    // that depend on the screen it would have opened.
    bool Tap(const std::string& path, float settle = 0.6f) {
        if (!app->Click(path)) {
            std::fprintf(stderr, "zorvi_screens: %s: %s\n", mPrefix.c_str(), app->lastError.c_str());
            return false;
        }
        app->StepSeconds(settle);
        return true;
    }
    void Back(float settle = 0.5f) {
        app->PressKey(Key::Escape);
        app->StepSeconds(settle);
    }
    // Taps the answer's characters on the grid, in order.
    void Solve() {
        GameObject* box = app->Find(kGame + "Game/IdiomPanel/CharBox");
        // Marks tiles by index, since an answer can repeat a character: 一心一意 needs two different 一
        // tiles, and without the marks the second 一 would tap the first tile again. With no
        // CharBox the list is empty and nothing is tapped.
        std::vector<bool> used(box ? box->childCount() : 0, false);
        for (const std::string& ch : Utf8Chars(GuessTheIdiom::GameManager::GetInstance()->GetIdiomResult())) {
            for (int i = 0; box && i < box->childCount(); ++i) {
                GameObject* b = box->GetChild(i);
                if (used[i] || !b->activeSelf() || app->Label(b->Path()) != ch) continue;
                used[i] = true;
                Tap(b->Path(), 0.35f);
                break;
            }
        }
    }

    std::unique_ptr<engine::testing::Harness> app;

  private:
    std::string mDir, mPrefix, mData;
};

// Uses two boots, because the language lock is chosen at boot. The inner braces end the first Run
// before the second one starts, so two shells never overlap.
void Matrix(const Config& c, const std::string& region, const std::string& dir) {
    {
        Run r(c, region, dir, false);
        r.app->StepSeconds(0.5f);
        r.Shot("01_launcher");
        r.app->StepSeconds(1.0f);
        r.Shot("02_menu");
        // Back belongs inside the branch: if the selector did not open, Escape would go to
        // whatever screen is showing instead.
        if (r.Tap(kGame + "MainMenu/BtnSelect")) {
            r.Shot("03_selector");
            r.Back();
        }
        if (r.Tap("/Canvas/RTBtnGroup/Setting")) {
            r.Shot("04_settings");
            r.Back();
        }
        if (r.Tap(kGame + "MainMenu/BtnStart")) r.Shot("05_play");
        if (r.Tap(kGame + "Game/BtnGroup/Hint")) {
            r.Shot("06_hint_dialog");
            r.Back();
        }
        r.Solve();
        r.app->StepSeconds(1.6f);  // the stars are in and the buttons unlocked
        r.Shot("07_result");
        if (r.Tap("/Canvas/CommonGameResult/Panel/BtnGroup/NextLevel")) r.Shot("08_play_level2");
        // Changing the gold by minus the current balance brings it to zero, 500 less any hints
        // paid for, so the next Hint tap meets an empty purse.
        App::AppManager::instance->ChangeGold(-App::SaveManager::instance->GetGold());
        r.app->StepSeconds(1.0f);
        if (r.Tap(kGame + "Game/BtnGroup/Hint")) r.Shot("09_no_gold_dialog");
    }
    // The language screen, in a build that lets the player change the language.
    Run r(c, region, dir, true);
    r.app->StepSeconds(1.5f);
    if (r.Tap("/Canvas/RTBtnGroup/Setting")) {
        r.Shot("10_settings_unlocked");
        if (r.Tap("/Canvas/Setting/Panel/Language")) r.Shot("11_language");
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "screens";
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given last, without its value, fails this test and ends in the usage text with
        // exit code 2.
        if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--only" && i + 1 < argc)
            only = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: zorvi_screens [--out DIR] [--only TEXT]\n"
                         "Writes DIR/DEVICE_WxH_REGION_NN_screen.png for every window size, device class\n"
                         "and language; --only keeps the runs whose DEVICE_WxH_REGION contains TEXT.\n");
            return 2;
        }
    }
    std::filesystem::create_directories(out);
    // Done once, ahead of the first boot, for all runs.
    Games::RegisterModules();
    for (const Config& c : kConfigs)
        for (const std::string& region : kRegions) {
            // Must stay the same as the prefix Run builds, as --only is matched against it and the
            // usage text promises that form. "--only TV" keeps TV_1920x1080_CN and
            // TV_1920x1080_US, 2 of the 12 runs.
            const std::string name =
                c.device + "_" + std::to_string(c.w) + "x" + std::to_string(c.h) + "_" + region;
            if (!only.empty() && name.find(only) == std::string::npos) continue;
            Matrix(c, region, out);
        }
    return 0;
}
