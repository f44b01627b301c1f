// The action game through the real app: the floating joystick, the spawner, the skill area's
// hits and pulses, the tips and the ring.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "games/challenge/vorlen_mowing/enemy.h"
#include "games/challenge/vorlen_mowing/game.h"
#include "games/challenge/vorlen_mowing/hero.h"
#include "games/challenge/vorlen_mowing/scene.h"
#include "games/challenge/vorlen_mowing/skill_taichi.h"
#include "games/challenge/vorlen_mowing/skill_trigger.h"
#include "games/common/damage_tip.h"
#include "games/mini/common/toy_test.h"

using namespace engine;
using VorlenMowing::Enemy;

namespace {

class VorlenMowingTest : public MiniCommon::testing::ToyTest {
  protected:
    void SetUp() override {
        ToyTest::SetUp();
        Boot(VorlenMowing::kModule);
    }
    VorlenMowing::Game* game() const { return Root()->GetComponent<VorlenMowing::Game>(); }
    Vec2 HeroAt() const { return Find("Hero")->transform().position().xy(); }
    GameObject* Enemies() const { return Find("Enemies"); }
    VorlenMowing::SkillTrigger* Area() const {
        return Find("Hero/Skill")->GetComponent<VorlenMowing::SkillTrigger>();
    }
    int Tips() const { return Find("Canvas")->childCount(); }
    void StopSpawning() { game()->mEnemyDelta = std::numeric_limits<int32_t>::min() / 2; }
    // A pig put down at a world point, with nothing else spawning.
    Enemy* PigAt(Vec2 at) {
        GameObject* pig = Resources::Instantiate("Games/Challenge/VorlenMowing/Prefab/Pig", Enemies());
        pig->transform().SetPosition({at.x, at.y, 0});
        return pig->GetComponent<Enemy>();
    }
    bool Red(Enemy* e) const {
        return e->gameObject()->GetComponentInChildren<SpriteRenderer>()->color == Color(1, 0, 0, 1);
    }
};

TEST_F(VorlenMowingTest, WithoutATouchTheHeroStandsAndAPigComesEveryTenthFrameNearIt) {
    const Vec2 start = HeroAt();
    game()->mEnemyDelta = 0;
    const int before = Enemies()->childCount();
    for (int pigs = 1; pigs <= 6; ++pigs) {
        app->Step(9);
        EXPECT_EQ(Enemies()->childCount(), before + pigs - 1);
        app->Step();
        ASSERT_EQ(Enemies()->childCount(), before + pigs);
        const Vec2 p = Enemies()->GetChild(Enemies()->childCount() - 1)->transform().position().xy();
        EXPECT_LE(std::abs(p.x - start.x), 3.0f);
        EXPECT_LE(std::abs(p.y - start.y), 3.0f);
    }
    EXPECT_EQ(HeroAt(), start);
}

TEST_F(VorlenMowingTest, TheJoystickWalksTheHeroAtOneUnitASecondAndLiftingOrACancelStopsIt) {
    StopSpawning();
    // The touch ends by a lift, then by the system taking it away (a call coming in).
    for (bool canceled : {false, true}) {
        SCOPED_TRACE(canceled ? "canceled" : "lifted");
        const Vec2 start = HeroAt();
        // The finger comes down anywhere and drags two units to the right.
        app->TouchDown({300, 900});
        app->Step();
        app->TouchMove({500, 900});
        app->Step();
        app->StepSeconds(2);
        const Vec2 walked = HeroAt() - start;
        EXPECT_NEAR(walked.x, 2.0f, 0.1f);
        EXPECT_NEAR(walked.y, 0, 1e-3f);
        // The camera follows, half a unit below the hero.
        EXPECT_NEAR(Find("Camera")->transform().position().y, HeroAt().y - 0.5f, 1e-4f);
        if (canceled)
            app->TouchCancel({500, 900});
        else
            app->TouchUp({500, 900});
        app->Step();
        const Vec2 stopped = HeroAt();
        app->StepSeconds(0.5f);
        EXPECT_EQ(HeroAt(), stopped);
    }
}

TEST_F(VorlenMowingTest, APigEnteringTheAreaIsHitAtOnceFlashesThreeFramesAndDiesAtItsFourthHit) {
    StopSpawning();
    for (auto* e : Enemies()->GetComponentsInChildren<Enemy>()) Destroy(e->gameObject());
    app->StepSeconds(0.5f);  // their tips go too
    // Just after a pulse, so the next one is two seconds away.
    Area()->mTriggerCurr = 0;
    Enemy* pig = PigAt(HeroAt() + Vec2{1, 0});
    const int tips = Tips();
    ASSERT_EQ(tips, 0);
    int frames = 0;
    while (pig->mHP == 4 && frames++ < 10) app->Step();
    EXPECT_EQ(pig->mHP, 3);
    EXPECT_EQ(Tips(), tips + 1);
    for (int f = 0; f < 3; ++f) {
        EXPECT_TRUE(Red(pig)) << "frame " << f;
        app->Step();
    }
    EXPECT_FALSE(Red(pig));
    // The tip is gone 0.4 s after it appeared.
    app->StepSeconds(0.4f);
    EXPECT_EQ(Tips(), tips);
    // The next three pulses: two more tips, then the pig goes without one.
    app->StepSeconds(2.0f);
    EXPECT_EQ(pig->mHP, 2);
    app->StepSeconds(2.0f);
    EXPECT_EQ(pig->mHP, 1);
    WeakRef<Enemy> ref(pig);
    app->StepSeconds(2.0f);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(Tips(), tips);
}

TEST_F(VorlenMowingTest, APulseDropsDestroyedPigsAndHitsTheLiveOneOnce) {
    StopSpawning();
    Enemy* live = PigAt(HeroAt() + Vec2{6, 6});
    Enemy* goneA = PigAt(HeroAt() + Vec2{-6, 6});
    Enemy* goneB = PigAt(HeroAt() + Vec2{6, -6});
    app->Step();
    auto* area = Area();
    area->mEnemyList.clear();
    for (Enemy* e : {goneA, live, goneB}) area->mEnemyList.emplace_back(e);
    Destroy(goneA->gameObject());
    Destroy(goneB->gameObject());
    app->Step();
    area->mTriggerCurr = area->mTriggerDelta - 0.001f;
    app->Step();
    ASSERT_EQ(area->mEnemyList.size(), 1u);
    EXPECT_EQ(area->mEnemyList[0].get(), live);
    EXPECT_EQ(live->mHP, 3);
}

TEST_F(VorlenMowingTest, TheRingFollowsItsTargetAtFiftyDegreesASecond) {
    auto* taichi = Find("Hero/Skill")->GetComponent<VorlenMowing::Skill_TaiChi>();
    GameObject* ring = Find("Hero/Skill/Ring");
    ring->transform().SetLocalEulerZ(0);
    taichi->mEularZ = 0;
    app->StepSeconds(1);
    // The target ran a degree a frame (60 in a second); the ring could only turn 50 of them.
    EXPECT_NEAR(taichi->mEularZ, -60, 1e-3f);
    EXPECT_NEAR(ring->transform().localEulerZ(), -50 + 50.0f / 60, 0.6f);
    // Close to its target the ring lands on it exactly.
    taichi->mEularZ = ring->transform().localEulerZ() - 0.5f;
    app->Step();
    EXPECT_NEAR(ring->transform().localEulerZ(), taichi->mEularZ + 1, 1e-3f);
}

}  // namespace
