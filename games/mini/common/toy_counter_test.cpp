// The toy counter through the real app: where it sits among the shell's controls on every screen.
#include "games/mini/common/toy_counter.h"

#include <gtest/gtest.h>

#include "app/game_shell.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/mini/common/toy_scene.h"
#include "games/mini/common/toy_test.h"

using namespace engine;

namespace {

void BuildProbe(GameObject* root) {
    MiniCommon::BuildToyStage(root, {0, 0}, Color::RGB(0xeeeeee), {-4, -6, 8, 12});
    MiniCommon::AddToyCounter(root, {"Shell/pill", "Shell/coin", Color::RGB(0x5b3a1e)});
}

const Games::Module kProbe{"Mini/CounterProbe", BuildProbe, nullptr};

// Strict comparisons, so rectangles that only share an edge do not overlap: spans 0 to 10 and 10
// to 20 fail on 10 < 10.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class ToyCounterTest : public MiniCommon::testing::ToyTest {
  protected:
    // Takes a full path, where Find() puts kRoot in front, so it reaches the shell's canvas as
    // well as the toy's.
    Rect ScreenRectOf(const std::string& path) const {
        return app->Find(path)->GetComponent<RectTransform>()->ScreenRect();
    }
};

TEST_F(ToyCounterTest, ItSitsInTheTopBandBetweenTheGoldAndTheButtonsOnEveryScreen) {
    for (const char* device : {"PhonePortrait", "PhoneLandscape", "TV"}) {
        SCOPED_TRACE(device);
        // Boot stops the app of the previous pass, so objects must be looked up afresh for each
        // device.
        Boot(kProbe, 1, device);
        const Rect counter = ScreenRectOf(MiniCommon::testing::kRoot + "/Canvas/Counter");
        // Design pixels scaled to screen pixels: a band of 100 on a design 1000 tall would be 200
        // on a screen 2000 tall.
        const float band = App::TopBandPixels() * engine::Screen::height() / App::DesignSize().y;
        EXPECT_GT(counter.y, 0);
        EXPECT_LE(counter.y + counter.h, band);
        EXPECT_NEAR(counter.x + counter.w / 2, engine::Screen::width() / 2.0f, 1);
        EXPECT_FALSE(Overlap(counter, ScreenRectOf("/Canvas/GoldGroup")));
        EXPECT_FALSE(Overlap(counter, ScreenRectOf("/Canvas/RTBtnGroup")));

        auto* number = Find("Canvas/Counter/Number")->GetComponent<Text>();
        EXPECT_EQ(number->text, "0");
        // A count of the most digits it is made for still fits its pill.
        number->SetText(std::string(MiniCommon::kCounterDigits, '8'));
        // The label is 240 - 60 - 30 = 150 wide and does not wrap, so a wider number would spill
        // out of it.
        EXPECT_LE(number->preferredWidth(), number->GetComponent<RectTransform>()->width());
    }
}

}  // namespace
