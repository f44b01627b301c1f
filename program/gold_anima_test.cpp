// The gold change label in the running shell with the real entry game: wherever it shows (menu,
// play screen, result screen, dashboard) and on every device class, it covers no other control
// and no label, and it draws above the shared screens.
#include <gtest/gtest.h>

#include "app/app_manager.h"
#include "app/shell_test_support.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/modules.h"

using namespace engine;

namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every visible button and label on screen, with its path, the gold change's own parts aside.
void Collect(GameObject* o, const std::string& path, std::vector<std::pair<std::string, Rect>>& out) {
    if (!o->activeSelf() || o->name() == "GoldAnima") return;
    const std::string here = path + "/" + o->name();
    auto* rt = o->GetComponent<RectTransform>();
    auto* text = o->GetComponent<Text>();
    if (rt && (o->GetComponent<Button>() || (text && !text->text.empty())))
        out.push_back({here, rt->ScreenRect()});
    for (int i = 0; i < o->childCount(); ++i) Collect(o->GetChild(i), here, out);
}

class GoldAnimaTest : public ::testing::Test {
  protected:
    void SetUp() override { Games::RegisterModules(); }
    void TearDown() override { App::testing::StopShell(app); }
    App::AppManager* am() const { return App::AppManager::instance; }
    void ExpectClear(const std::string& where) {
        SCOPED_TRACE(where);
        app->Step(2);
        GameObject* anima = app->Find("/Canvas/GoldAnima");
        ASSERT_TRUE(anima->activeInHierarchy());
        const Rect a = anima->GetComponent<RectTransform>()->ScreenRect();
        std::vector<std::pair<std::string, Rect>> others;
        for (const char* root : {"/Canvas", "/GameContainer"}) Collect(app->Find(root), "", others);
        ASSERT_GT(others.size(), 3u);
        for (auto& [path, r] : others) EXPECT_FALSE(Overlap(a, r)) << path << " under the gold change";
        // Later siblings draw over earlier ones: the overlays come first.
        GameObject* canvas = app->Find("/Canvas");
        bool animaSeen = false;
        for (int i = 0; i < canvas->childCount(); ++i) {
            const std::string& name = canvas->GetChild(i)->name();
            animaSeen |= name == "GoldAnima";
            if (name == "CommonGameResult" || name == "Confirm" || name == "CommonLevelSelector") {
                EXPECT_FALSE(animaSeen) << name << " draws over the gold change";
            }
        }
    }
    std::unique_ptr<engine::testing::Harness> app;
};

TEST_F(GoldAnimaTest, TheGoldChangeCoversNoControlOnAnyDevice) {
    for (const char* device : {"PhonePortrait", "PhoneLandscape", "TV"}) {
        SCOPED_TRACE(device);
        app = App::testing::BootShell({.entry = "Challenge/GuessTheIdiom", .device = device});
        app->StepSeconds(1.2f);
        am()->ChangeGold(150);
        ExpectClear("main menu");
        ASSERT_TRUE(app->Click("/GameContainer/Game(Clone)/Canvas/MainMenu/BtnStart")) << app->lastError;
        app->StepSeconds(0.5f);
        am()->ChangeGold(-50);
        ExpectClear("play screen");
        am()->ShowCommonGameResult(
            {3, 17, 20, 0}, [] {}, [] {}, "答案: 一心一意");
        app->StepSeconds(1.3f);
        am()->ChangeGold(30);
        ExpectClear("result screen");
        App::testing::StopShell(app);

        app = App::testing::BootShell({.entry = "*", .device = device});
        app->StepSeconds(1.2f);
        am()->ChangeGold(10);
        ExpectClear("dashboard");
        App::testing::StopShell(app);
    }
}

}  // namespace
