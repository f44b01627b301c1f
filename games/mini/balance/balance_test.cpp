// The stone balance toy through the real app: the intro, the zones, the drag and the screen rule.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/target_joint_2d.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "games/mini/balance/game.h"
#include "games/mini/balance/scene.h"
#include "games/mini/balance/stone.h"
#include "games/mini/common/toy_test.h"

using namespace engine;
using MiniBalance::Game;

namespace {

class BalanceTest : public MiniCommon::testing::ToyTest {
  protected:
    void SetUp() override {
        ToyTest::SetUp();
        Boot(MiniBalance::kModule);
    }
    Game* TheGame() const { return Game::instance; }
    std::vector<GameObject*> Stones() const {
        std::vector<GameObject*> out;
        GameObject* root = Find("Stones");
        for (int i = 0; i < root->childCount(); ++i)
            if (!root->GetChild(i)->destroyPending()) out.push_back(root->GetChild(i));
        return out;
    }
    float H() const { return TheGame()->mScreenHeightHalf; }
    float BaseY() const { return Find("StoneBase")->transform().position().y; }
    // Steps until the first stone is shown (the base has sunk in); false if it never is.
    bool PlayAfterIntro() {
        for (int f = 0; f < 6 * 60 && Stones().empty(); ++f) app->Step();
        return !Stones().empty();
    }
    Rigidbody2D* BodyOf(GameObject* stone) const { return stone->GetComponent<Rigidbody2D>(); }
    // Carries a stone (kinematic or not) to a point at once, falling from there.
    void Put(GameObject* stone, Vec2 at) {
        BodyOf(stone)->SetBodyType(BodyType2D::Dynamic);
        BodyOf(stone)->SetPosition(at);
        BodyOf(stone)->SetVelocity({0, 0});
    }
};

TEST_F(BalanceTest, TheBaseSinksInThenOneStoneWaitsAtTheTop) {
    // The design screen, 750 x 1334, is a little taller than 16:9.
    EXPECT_NEAR(H(), 6.67f, 1e-3f);
    EXPECT_NEAR(BaseY(), -H(), 1e-3f);  // at the bottom edge, waiting
    EXPECT_TRUE(Stones().empty());
    // Sinking 0.08 a physics step, 63 steps, and the first stone shows in the last of them.
    float lastY = BaseY();
    int sinkingSteps = 0;
    for (int f = 0; f < 6 * 60 && Stones().empty(); ++f) {
        app->Step();
        if (BaseY() < lastY - 1e-4f) sinkingSteps += (int)std::lround((lastY - BaseY()) / 0.08f);
        lastY = BaseY();
    }
    ASSERT_EQ(Stones().size(), 1u);
    app->Step(3);
    EXPECT_NEAR(BaseY(), -H() - 5.04f, 1e-3f);
    EXPECT_EQ(sinkingSteps, 63);
    EXPECT_EQ(Stones().size(), 1u);
    GameObject* stone = Stones()[0];
    EXPECT_NEAR(stone->transform().position().x, 0, 1e-4f);
    EXPECT_NEAR(stone->transform().position().y, H() - 1, 1e-4f);
    // It hangs there, kinematic, until a finger takes it.
    EXPECT_TRUE(BodyOf(stone)->isKinematic());
    app->StepSeconds(0.5f);
    EXPECT_NEAR(stone->transform().position().y, H() - 1, 1e-4f);
}

TEST_F(BalanceTest, ATouchOnEmptySkyHoldsNothingAndAGrabbedStoneStaysDynamicAfterRelease) {
    ASSERT_TRUE(PlayAfterIntro());
    GameObject* stone = Stones()[0];
    Down({2.5f, 1});
    EXPECT_EQ(TheGame()->m_TargetJoint(), nullptr);
    Move({0, H() - 1});  // sliding onto the stone picks nothing up either
    EXPECT_EQ(TheGame()->m_TargetJoint(), nullptr);
    EXPECT_TRUE(BodyOf(stone)->isKinematic());
    Up({0, H() - 1});

    Down({0.1f, H() - 1});
    ASSERT_NE(TheGame()->m_TargetJoint(), nullptr);
    EXPECT_EQ(TheGame()->m_TargetJoint(), stone->GetComponent<TargetJoint2D>());
    EXPECT_TRUE(BodyOf(stone)->isDynamic());
    EXPECT_TRUE(BodyOf(stone)->freezeRotation());  // upright while carried
    for (int i = 1; i <= 10; ++i) Move({0.1f + 0.1f * i, H() - 1 - 0.1f * i});
    Up({1.1f, H() - 2});
    EXPECT_EQ(stone->GetComponent<TargetJoint2D>(), nullptr);
    EXPECT_TRUE(BodyOf(stone)->isDynamic());
    EXPECT_FALSE(BodyOf(stone)->freezeRotation());
    const float y = stone->transform().position().y;
    app->StepSeconds(0.3f);
    EXPECT_LT(stone->transform().position().y, y - 0.2f);  // falling
}

TEST_F(BalanceTest, AStoneBringsOneNewStoneHoweverOftenItPassesTheZone) {
    ASSERT_TRUE(PlayAfterIntro());
    const float line = H() - MiniBalance::kNewZoneBelowTop;
    GameObject* first = Stones()[0];
    // Carried down over the zone's edge, up out of it and down again, twice.
    Down({0, H() - 1});
    Vec2 finger{0, H() - 1};
    auto carryTo = [&](float y) {
        for (int i = 0; i < 14; ++i) {
            finger.y += (y - finger.y) / 3;
            Move(finger);
        }
        app->Step(6);
    };
    carryTo(line - 1.5f);
    ASSERT_EQ(Stones().size(), 2u);
    EXPECT_TRUE(first->GetComponent<MiniBalance::Stone>()->GetIsTriggerNewStone());
    for (int pass = 0; pass < 2; ++pass) {
        carryTo(line + 0.9f);
        carryTo(line - 1.5f);
    }
    EXPECT_EQ(Stones().size(), 2u);
    Up(finger);
    // The new one waits at the top; the first, let go, falls on through the zone: still two.
    app->StepSeconds(1);
    EXPECT_EQ(Stones().size(), 2u);
    EXPECT_NEAR(Stones()[1]->transform().position().y, H() - 1, 1e-4f);
}

TEST_F(BalanceTest, TwoStonesEnteringTheZoneAtOnceBringTwoAtTheSamePlace) {
    ASSERT_TRUE(PlayAfterIntro());
    GameObject* a = Stones()[0];
    GameObject* b = TheGame()->ShowRandomStone();
    ASSERT_EQ(Stones().size(), 2u);
    Put(a, {-2.8f, 1});
    Put(b, {2.8f, 1});
    app->Step(3);
    const std::vector<GameObject*> stones = Stones();
    ASSERT_EQ(stones.size(), 4u);
    for (size_t i = 2; i < 4; ++i) {
        EXPECT_NEAR(stones[i]->transform().position().x, 0, 1e-4f);
        EXPECT_NEAR(stones[i]->transform().position().y, H() - 1, 1e-4f);
    }
}

TEST_F(BalanceTest, WhateverFallsIntoTheGroundZoneIsDestroyed) {
    ASSERT_TRUE(PlayAfterIntro());
    // A stone fallen off beside the base, and something that is no stone at all, both already
    // below the screen's bottom edge and falling.
    const float below = -H() - MiniBalance::kGroundBelowBottom + 3;
    GameObject* stone = Stones()[0];
    Put(stone, {3.2f, below});
    GameObject* crate = Root()->AddChild("Crate");
    crate->transform().SetLocalPosition({-3.2f, below, 0});
    crate->AddComponent<Rigidbody2D>();
    crate->AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});
    app->StepSeconds(0.2f);
    EXPECT_NE(Find("Crate"), nullptr);  // not there yet
    EXPECT_EQ(Stones().size(), 2u);     // the stone went through the new-stone zone on its way
    app->StepSeconds(0.8f);
    EXPECT_EQ(Find("Crate"), nullptr);
    // The dropped stone has gone; the one it brought still waits at the top.
    ASSERT_EQ(Stones().size(), 1u);
    EXPECT_NE(Stones()[0], stone);
    EXPECT_NE(Find("StoneBase"), nullptr);  // the sunk base never reaches the ground zone
}

TEST_F(BalanceTest, TheHalfHeightFollowsTheScreenRule) {
    struct Case {
        int w, h;
        float half;
    } cases[] = {{1080, 1920, 6.6667f}, {1536, 2048, 6.57f}, {1080, 2340, 8.125f}};
    const int w0 = Screen::width(), h0 = Screen::height();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
        // The toy opened afresh on a screen of that shape.
        Destroy(Root());
        app->Step();
        Screen::SetSize(c.w, c.h);
        GameObject* root =
            Resources::Instantiate("Games/Mini/Balance/Prefab/Game", app->Find("/GameContainer"));
        ASSERT_NE(root, nullptr);
        app->Step(3);
        EXPECT_NEAR(TheGame()->mScreenHeightHalf, c.half, 1e-4f);
        EXPECT_NEAR(BaseY(), -c.half, 1e-3f);
    }
    Screen::SetSize(w0, h0);
}

}  // namespace
