// The firework toy through the real app: switches pressed on the panel (and by a TV remote) turn
// their fireworks on and off, and a firework that is on fills the sky with particles.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/input.h"
#include "engine/render/particles.h"
#include "engine/ui/text.h"
#include "games/mini/common/toy_test.h"
#include "games/mini/firework/game.h"
#include "games/mini/firework/launcher.h"
#include "games/mini/firework/scene.h"

using namespace engine;

namespace {

using MiniFirework::kFireworkCount;

class FireworkTest : public MiniCommon::testing::ToyTest {
  protected:
    MiniFirework::Game* TheGame() const { return Root()->GetComponent<MiniFirework::Game>(); }
    std::string SwitchPath(int i) const {
        return MiniCommon::testing::kRoot + "/Canvas/Panel/Switches/Switch" + std::to_string(i);
    }
    GameObject* Firework(int i) const { return Find("Fireworks/Firework" + std::to_string(i)); }
    Color LabelColour(int i) const {
        return Find("Canvas/Panel/Letters/Letter" + std::to_string(i))->GetComponent<Text>()->color;
    }
    void Press(int i) {
        ASSERT_TRUE(app->Click(SwitchPath(i))) << app->lastError;
        app->Step();
    }
    // The fireworks that are on, as the sky and the labels show them.
    std::string OnNow() const {
        std::string on;
        for (int i = 0; i < kFireworkCount; ++i) {
            const bool active = Firework(i)->activeSelf();
            EXPECT_EQ(TheGame()->mHt.count(i) == 1, active) << i;
            EXPECT_EQ(LabelColour(i), active ? MiniFirework::Game::kOnColor : MiniFirework::Game::kOffColor)
                << i;
            on += active ? '1' + i : '-';
        }
        return on;
    }
};

TEST_F(FireworkTest, EachSwitchPressedOnceTurnsItsFireworkOnAndPressedAgainOffAndItsLabelWhite) {
    Boot(MiniFirework::kModule);
    EXPECT_EQ(OnNow(), "------");
    for (int i = 0; i < kFireworkCount; ++i) {
        SCOPED_TRACE(i);
        Press(i);
        std::string expected(kFireworkCount, '-');
        expected[i] = '1' + i;
        EXPECT_EQ(OnNow(), expected);
        EXPECT_EQ(LabelColour(i), (Color{0.98f, 0.62f, 0, 1}));
        Press(i);
        EXPECT_EQ(OnNow(), "------");
        EXPECT_EQ(LabelColour(i), (Color{1, 1, 1, 1}));
    }
    // Any number at once, each switch on its own.
    Press(0);
    Press(2);
    Press(5);
    EXPECT_EQ(OnNow(), "1-3--6");
    Press(2);
    EXPECT_EQ(OnNow(), "1----6");
    // A switch number with no firework behind it changes nothing and says so.
    TheGame()->OnClickSelect(kFireworkCount);
    TheGame()->OnClickSelect(-1);
    EXPECT_EQ(OnNow(), "1----6");
    EXPECT_TRUE(app->Logged("Firework OnClickSelect: no firework 6"));
}

TEST_F(FireworkTest, AFireworkThatIsOnSendsUpShellsThatBurstIntoParticlesAndOffItStops) {
    Boot(MiniFirework::kModule);
    auto* launcher = Firework(0)->GetComponent<MiniFirework::Launcher>();
    Press(0);
    // The first shell leaves at once, with its launch sound.
    app->Step(12);
    EXPECT_EQ(launcher->launches(), 1);
    EXPECT_GT(launcher->trail->aliveCount(), 0);
    EXPECT_GT(launcher->audio->oneShotsPlaying(), 0);
    // It bursts, and keeps sending shells up.
    int most = 0;
    for (int f = 0; f < 170 && launcher->launches() < 2; ++f) {
        app->Step();
        most = std::max(most, launcher->sparks->aliveCount());
    }
    EXPECT_GE(launcher->bursts(), 1);
    EXPECT_GE(most, 100);  // the burst's sparks, drawn by the engine's particle system
    EXPECT_EQ(launcher->launches(), 2);
    // Off: no more shells, and what was in the air fades away.
    Press(0);
    const int launches = launcher->launches();
    app->StepSeconds(2.2f);
    EXPECT_EQ(launcher->launches(), launches);
    EXPECT_EQ(launcher->sparks->aliveCount(), 0);
    EXPECT_EQ(launcher->trail->aliveCount(), 0);
}

TEST_F(FireworkTest, OnATvTheRemoteWalksAlongTheSwitchesAndPressesThem) {
    Boot(MiniFirework::kModule, 1, "TV");
    app->StepSeconds(0.3f);
    app->PressKey(Key::Return);
    app->Step(2);
    EXPECT_EQ(OnNow(), "1-----");
    app->PressKey(Key::Right);
    app->Step(2);
    app->PressKey(Key::Right);
    app->Step(2);
    app->PressKey(Key::Return);
    app->Step(2);
    EXPECT_EQ(OnNow(), "1-3---");
    app->PressKey(Key::Left);
    app->Step(2);
    app->PressKey(Key::Left);
    app->Step(2);
    app->PressKey(Key::Return);
    app->Step(2);
    EXPECT_EQ(OnNow(), "--3---");
}

}  // namespace
