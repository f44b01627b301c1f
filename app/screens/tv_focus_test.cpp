// Focus navigation through the real shell on a small fixture of controls: the delayed push, the
// key order, relative and absolute cells, inactive neighbours, the frame's glide and the stack's ends.
#include <gtest/gtest.h>

#include "app/shell_test_support.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "tv/tv_focus_manager.h"

using namespace engine;
using namespace engine::ui;

namespace {

const std::string kBase = "/Canvas/Fx/";

class FocusTest : public App::testing::ShellScreenTest {
  protected:
    // Controls "A" (left), "B" (right), "Music/SwitchBtn" (top), "Plain" (no button) and an
    // inactive "Hidden", each counting its clicks.
    void Fixture() {
        GameObject* fx = Node(app->Find("/Canvas"), "Fx", kCenter, {0, 0}, {1000, 600});
        auto add = [&](GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, bool button = true) {
            GameObject* o = Node(parent, name, kCenter, pos, size);
            AddColor(o, {1, 1, 1, 1});
            if (button) AddButton(o, [this, name] { clicks.push_back(name); });
            return o;
        };
        add(fx, "A", {-500, 0}, {100, 60});
        add(fx, "B", {500, 0}, {200, 80});
        add(Node(fx, "Music", kCenter, {0, 200}, {10, 10}), "SwitchBtn", {0, 0}, {120, 60});
        add(fx, "Plain", {0, -100}, {80, 80}, false);
        add(fx, "Hidden", {0, -250}, {80, 80})->SetActive(false);
    }
    App::TVFocusManager* fm() const { return App::TVFocusManager::instance; }
    RectTransform* Frame() const { return app->Find("/Canvas/TVFocus")->GetComponent<RectTransform>(); }
    std::string Curr() { return fm()->GetFocus() ? fm()->GetFocus()->mCurr : "(none)"; }
    // All the keys in one frame.
    void Press(std::initializer_list<Key> keys) {
        for (Key k : keys) app->runner().QueueEvent({0, ScriptEvent::Kind::Key, {}, (int)k});
        app->Step();
    }
    void ExpectFrameAt(Vec2 p) {
        EXPECT_NEAR(Frame()->anchoredPosition().x, p.x, 0.01f);
        EXPECT_NEAR(Frame()->anchoredPosition().y, p.y, 0.01f);
    }
    void PushAndSettle(const App::FocusData& map, const std::string& base = kBase) {
        fm()->PushFocusData(map, base);
        app->StepSeconds(0.12f);
    }
    std::vector<std::string> clicks;
};

const App::FocusData kMap = {
    {"A", "Hidden", "Music/SwitchBtn", "Plain", "B"},
    {"B", "", "", "A", ""},
    {"Music/SwitchBtn", "A", "", "", "/Canvas/Fx/B"},
    {"A", "", "", "", "Music/SwitchBtn"},  // a second row for "A": never read
    {"Plain", "", "", "", "A"},
};

TEST_F(FocusTest, OnAPhonePushesDoNothingAndKeysAreIgnored) {
    Boot("PhonePortrait");
    Fixture();
    PushAndSettle(kMap);
    EXPECT_EQ(fm()->mIndex, 0);
    EXPECT_EQ(fm()->GetFocus(), nullptr);
    Press({Key::Return});
    Press({Key::Right});
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(Frame()->gameObject()->activeSelf());
    fm()->PopFocusData();
    EXPECT_EQ(fm()->mIndex, -1);
}

TEST_F(FocusTest, APushTakesEffectATenthOfASecondLaterAPopAtOnce) {
    Boot("TV");
    Fixture();
    fm()->mFocusList[0].reset();  // the dashboard's map: this fixture stands on an empty slot 0
    fm()->PushFocusData(kMap, kBase);
    app->Step(5);
    EXPECT_EQ(fm()->mIndex, 0);
    EXPECT_FALSE(Frame()->gameObject()->activeSelf());
    app->Step(2);
    EXPECT_EQ(fm()->mIndex, 1);
    EXPECT_EQ(Curr(), "A");
    app->Step();
    EXPECT_TRUE(Frame()->gameObject()->activeSelf());
    EXPECT_EQ(Frame()->rect().w, 130);  // the control and the margin
    EXPECT_EQ(Frame()->rect().h, 90);

    fm()->PopFocusData();
    EXPECT_EQ(fm()->mIndex, 0);
    fm()->PushFocusData({{"B", "", "", "", ""}}, kBase);
    app->Step(5);
    EXPECT_EQ(fm()->mIndex, 0);
    EXPECT_FALSE(Frame()->gameObject()->activeSelf());  // slot 0 is empty: no focus
    app->Step(2);
    EXPECT_EQ(fm()->mIndex, 1);
    EXPECT_EQ(Curr(), "B");
}

TEST_F(FocusTest, ANewerReplacementWinsOverOneStillWaiting) {
    // The dashboard replaces the base map and the player opens a game within 0.1 s: the game's
    // map must land, not the dashboard's map on a screen that is gone.
    Boot("TV");
    Fixture();
    app->Find("/Canvas/Fx/A")->SetActive(false);
    fm()->ReplaceFocusData({{"A", "", "", "", ""}}, kBase);
    app->Step(2);
    fm()->ReplaceFocusData({{"B", "", "", "", ""}}, kBase);
    app->StepSeconds(0.2f);
    EXPECT_EQ(Curr(), "B");
    EXPECT_FALSE(app->Logged("ReplaceFocusData no gui!"));
}

TEST_F(FocusTest, KeysActInOrderAndOnlyTheFirstOneActs) {
    Boot("TV");
    Fixture();
    PushAndSettle(kMap);
    Press({Key::Up});  // "Hidden" is inactive: it cannot take focus
    EXPECT_EQ(Curr(), "A");
    Press({Key::Down, Key::Up});  // Up wins, and does nothing
    EXPECT_EQ(Curr(), "A");
    Press({Key::Right});  // the first row of "A" decides
    EXPECT_EQ(Curr(), "B");
    Press({Key::Left, Key::Return});  // the click wins over the move
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});
    EXPECT_EQ(Curr(), "B");
    Press({Key::Left});
    Press({Key::Down});
    EXPECT_EQ(Curr(), "Music/SwitchBtn");
    EXPECT_EQ(fm()->GetFocus()->GetCurrFull(), "/Canvas/Fx/Music/SwitchBtn");  // base and cell joined
    app->runner().QueueEvent({0, ScriptEvent::Kind::Pad, {}, 3});              // controller 3's south button
    app->Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "SwitchBtn"}));
    Press({Key::Right});  // an absolute cell ignores the base path
    EXPECT_EQ(Curr(), "/Canvas/Fx/B");
    EXPECT_EQ(fm()->GetFocus()->GetCurrFull(), "/Canvas/Fx/B");
    Press({Key::Left});  // no row names "/Canvas/Fx/B" as written: nothing moves
    EXPECT_EQ(Curr(), "/Canvas/Fx/B");
}

TEST_F(FocusTest, ConfirmOnAControlWithoutAButtonDoesNothing) {
    Boot("TV");
    Fixture();
    PushAndSettle({{"Plain", "", "", "", "A"}, {"A", "", "", "", ""}});
    Press({Key::Return});
    EXPECT_TRUE(clicks.empty());
    Press({Key::Right});
    EXPECT_EQ(Curr(), "A");
}

TEST_F(FocusTest, FrameGlidesAt3000UnitsPerSecondAndTakesTheControlsSizeAtOnce) {
    Boot("TV");
    Fixture();
    PushAndSettle(kMap);
    app->StepSeconds(0.5f);
    ExpectFrameAt({-500, 0});  // arrived on "A"
    Press({Key::Right});
    EXPECT_EQ(Frame()->rect().w, 230);
    EXPECT_EQ(Frame()->rect().h, 110);
    float x = Frame()->anchoredPosition().x;
    EXPECT_NEAR(x, -450, 0.01f);  // 3000 / 60 per frame
    for (int i = 0; i < 10; ++i) {
        app->Step();
        EXPECT_NEAR(Frame()->anchoredPosition().x - x, 50, 0.01f) << i;
        x = Frame()->anchoredPosition().x;
    }
    app->StepSeconds(0.5f);
    ExpectFrameAt({500, 0});  // it snaps on, no overshoot
}

TEST_F(FocusTest, AMissingFirstControlIsLoggedAndTheFrameWaitsForIt) {
    Boot("TV");
    Fixture();
    PushAndSettle({{"Later", "", "", "", ""}});
    EXPECT_TRUE(app->Logged("ReplaceFocusData no gui!"));
    EXPECT_FALSE(Frame()->gameObject()->activeSelf());
    Node(app->Find("/Canvas/Fx"), "Later", kCenter, {0, 0}, {50, 50});
    app->Step();
    EXPECT_TRUE(Frame()->gameObject()->activeSelf());
}

TEST_F(FocusTest, AReplacementTakesTheCurrentSlotAndTheMapBelowKeepsItsFocus) {
    Boot("TV");
    Fixture();
    fm()->ReplaceFocusData(kMap, kBase);
    app->StepSeconds(0.12f);
    EXPECT_EQ(fm()->mIndex, 0);
    Press({Key::Right});
    EXPECT_EQ(Curr(), "B");
    PushAndSettle({{"Plain", "", "", "", ""}});
    EXPECT_EQ(fm()->mIndex, 1);
    fm()->PopFocusData();
    EXPECT_EQ(Curr(), "B");
}

TEST_F(FocusTest, PushesPastTheLastSlotOrBelowTheFirstWriteNothingAndStayBalanced) {
    Boot("TV");
    Fixture();
    for (int i = 1; i <= 9; ++i) fm()->PushFocusData({{i % 2 ? "A" : "B", "", "", "", ""}}, kBase);
    app->StepSeconds(0.12f);
    EXPECT_EQ(fm()->mIndex, 9);
    EXPECT_EQ(Curr(), "A");
    PushAndSettle({{"Plain", "", "", "", ""}});  // an eleventh map: there is no slot 10
    EXPECT_EQ(fm()->mIndex, 10);
    EXPECT_EQ(fm()->GetFocus(), nullptr);
    EXPECT_TRUE(app->Logged("outside the stack"));
    fm()->PopFocusData();  // that screen closes: the ninth map is back
    EXPECT_EQ(Curr(), "A");

    for (int i = 0; i < 12; ++i) fm()->PopFocusData();
    EXPECT_EQ(fm()->mIndex, -3);
    PushAndSettle(kMap);
    EXPECT_EQ(fm()->mIndex, -2);
    EXPECT_EQ(fm()->GetFocus(), nullptr);
    app->Step();
    EXPECT_FALSE(Frame()->gameObject()->activeSelf());
}

}  // namespace
