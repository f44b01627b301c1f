// The peas toy through the real app: peas pushed out under the finger, the counter, the pod change.
#include "games/mini/pea/pea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "games/mini/common/toy_test.h"
#include "games/mini/pea/game.h"
#include "games/mini/pea/pea_drop.h"
#include "games/mini/pea/pea_group.h"
#include "games/mini/pea/scene.h"

using namespace engine;
using MiniPea::Game;
using MiniPea::Pea;
using MiniPea::PeaDrop;
using MiniPea::PeaGroup;

namespace {

class PeaTest : public MiniCommon::testing::ToyTest {
  protected:
    void SetUp() override {
        ToyTest::SetUp();
        Boot(MiniPea::kModule);
    }
    Game* TheGame() const { return Root()->GetComponent<Game>(); }
    // The pod in a slot that is not leaving.
    PeaGroup* Pod(int slot) const {
        for (PeaGroup* g : Root()->GetComponentsInChildren<PeaGroup>())
            if (g->mIndex == slot && !g->mLeaveAni) return g;
        return nullptr;
    }
    static Pea* PeaOf(PeaGroup* pod, int i) {
        return pod->gameObject()->FindChild("Pea" + std::to_string(i))->GetComponent<Pea>();
    }
    static Vec2 Where(const Pea* pea) { return pea->gameObject()->transform().position().xy(); }
    std::vector<PeaDrop*> Flying() const { return Root()->GetComponentsInChildren<PeaDrop>(); }
    std::string Counter() const { return Find("Canvas/Counter/Number")->GetComponent<Text>()->text; }
    Vec2 FingerAt() const { return TheGame()->mTrigger->transform().position().xy(); }
    // A finger put down at `p`, given the frames for the physics step that notices it.
    void Press(Vec2 p) {
        Down(p);
        app->Step(2);
    }
    // A finger run along the pod in `slot` from beyond its stem to beyond its tip, then lifted.
    void Shell(int slot) {
        PeaGroup* pod = Pod(slot);
        const Vec2 from = Where(PeaOf(pod, 0)), to = Where(PeaOf(pod, PeaGroup::kPeas - 1));
        const Vec2 step = (to - from) * (1.0f / (PeaGroup::kPeas - 1));
        Down(from - step);
        for (int i = 0; i <= PeaGroup::kPeas; ++i) Move(from + step * (float)i);
        app->Step(2);
        Up(to + step);
        app->Step();
    }
};

TEST_F(PeaTest, ARestingFingerPushesAPeaOutOnceAndItsEmptyPlaceDoesNothing) {
    PeaGroup* pod = Pod(1);
    Pea* pea = PeaOf(pod, 2);
    const Vec2 at = Where(pea);
    Down(at);
    for (int f = 0; f < 3 && !pea->isBroken; ++f) app->Step();
    ASSERT_TRUE(pea->isBroken);
    // Heard at once (asked in the frame it left: the null audio device plays in real time).
    ASSERT_EQ(Flying().size(), 1u);
    auto* audio = Flying().front()->GetComponent<AudioSource>();
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_NE(audio->clip()->name().find("/pea_pop#"), std::string::npos) << audio->clip()->name();
    EXPECT_FALSE(pea->GetComponent<SpriteRenderer>()->enabled());  // the pea is out ...
    EXPECT_TRUE(pea->mPeaBroken->activeInHierarchy());             // ... its empty place shows
    EXPECT_EQ(pod->mPeaCount, 5);
    EXPECT_EQ(Counter(), "1");

    // It flies off to the right, from where it lay to 6 right and half a unit down.
    app->Step();
    PeaDrop* drop = Flying().front();
    EXPECT_TRUE(drop->mAni);
    EXPECT_NEAR(drop->mPos.x, at.x + 6, 1e-3f);
    EXPECT_NEAR(drop->mPos.y, at.y - 0.5f, 1e-3f);
    const Vec2 early = drop->transform().position().xy();
    EXPECT_GT(early.x, at.x);
    EXPECT_LT(early.x, at.x + 3);

    // Resting there, wiggling, lifting and pressing the empty place again: nothing more.
    app->Step(20);
    Move(at + Vec2{0.1f, 0.1f});
    app->Step(5);
    Up(at);
    app->Step(2);
    Press(at);
    app->Step(3);
    Up(at);
    EXPECT_EQ(Counter(), "1");
    EXPECT_EQ(pod->mPeaCount, 5);
    EXPECT_EQ(Flying().size(), 1u);
    // The flying pea is gone a second after it left, close to where it was flying to.
    for (int f = 0; f < 40 && !Flying().empty(); ++f) app->Step();
    EXPECT_TRUE(Flying().empty());
}

TEST_F(PeaTest, TheSixthPeaOfAPodStartsTheChangeAtOnce) {
    struct Case {
        int slot;
        Vec3 place;
        float rotation, scale;
    } cases[] = {{0, {-0.25f, 4.25f, 0}, -105, 0.9f}, {1, {0.59f, 3.9f, 0}, -90, 1}};
    // One slot after the other, on one board: the slots change independently.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        PeaGroup* old = Pod(c.slot);
        ASSERT_NE(old, nullptr);
        EXPECT_EQ(old->transform().localPosition(), c.place);
        // Five peas out: the pod stays.
        Pea* last = PeaOf(old, PeaGroup::kPeas - 1);
        for (int i = 0; i + 1 < PeaGroup::kPeas; ++i) {
            Press(Where(PeaOf(old, i)));
            Up(Where(PeaOf(old, i)));
            app->Step(2);
        }
        EXPECT_EQ(old->mPeaCount, 1);
        EXPECT_FALSE(old->mLeaveAni);
        EXPECT_EQ(Pod(c.slot), old);

        // The sixth: in that very step a full pod appears 20 above the slot, the old one leaves.
        Down(Where(last));
        int frames = 0;
        while (!old->mLeaveAni && frames < 5) {
            app->Step();
            ++frames;
        }
        ASSERT_TRUE(old->mLeaveAni);
        PeaGroup* fresh = Pod(c.slot);
        ASSERT_NE(fresh, nullptr);
        ASSERT_NE(fresh, old);
        EXPECT_TRUE(fresh->mBirthAni);
        EXPECT_EQ(fresh->mPeaCount, PeaGroup::kPeas);
        EXPECT_NEAR(fresh->transform().position().y, c.place.y + 20, 0.5f * 20 * PeaGroup::kEaseRate / 60);
        EXPECT_NEAR(fresh->transform().position().x, c.place.x, 1e-4f);
        EXPECT_NEAR(fresh->transform().eulerZ(), c.rotation < -180 ? c.rotation + 360 : c.rotation, 1e-3f);
        EXPECT_FLOAT_EQ(fresh->transform().localScale().x, c.scale);
        EXPECT_EQ(old->mLeavePos, (c.place - Vec3{0, 20, 0}));
        EXPECT_FALSE(old->mBirthAni);
        EXPECT_TRUE(old->IsInvoking("DestroySelf"));
        GameObject* oldObject = old->gameObject();
        Up(Where(last));

        // Both ease: a tenth of the way left each frame, most of it within half a second.
        app->Step(29);
        EXPECT_LT(std::abs(fresh->transform().position().y - c.place.y), 0.1f * 20);
        EXPECT_LT(oldObject->transform().position().y, c.place.y - 0.85f * 20);
        // The old pod is gone a second after its last pea; the new one has settled in its slot.
        app->Step(35);
        for (PeaGroup* g : Root()->GetComponentsInChildren<PeaGroup>()) EXPECT_NE(g->gameObject(), oldObject);
        EXPECT_EQ(Root()->GetComponentsInChildren<PeaGroup>().size(), 2u);
        EXPECT_LT(Vec3::Distance(fresh->transform().position(), c.place), 0.05f);  // 20 x 0.9^64 left
        EXPECT_EQ(Counter(), std::to_string(6 * (c.slot + 1)));
    }
}

TEST_F(PeaTest, WithNoFingerDownTheFingerObjectWaitsAwayFromBothPods) {
    app->Step(30);
    EXPECT_EQ(FingerAt(), (Vec2{-5, 5}));
    for (int slot : {0, 1})
        for (int i = 0; i < PeaGroup::kPeas; ++i) {
            EXPECT_FALSE(PeaOf(Pod(slot), i)->isBroken);
            EXPECT_GT(Vec2::Distance(Where(PeaOf(Pod(slot), i)), FingerAt()), 3);
        }
    const Vec2 at = Where(PeaOf(Pod(0), 3));
    Press(at);
    EXPECT_LT(Vec2::Distance(FingerAt(), at), 1e-3f);
    Up(at);
    app->Step();
    EXPECT_EQ(FingerAt(), (Vec2{-5, 5}));
    EXPECT_EQ(Counter(), "1");
}

TEST_F(PeaTest, TheCounterGrowsByOnePerPeaAcrossPods) {
    Game* game = TheGame();
    Shell(0);
    EXPECT_EQ(game->score, 6);
    Shell(1);
    EXPECT_EQ(game->score, 12);
    // The new pods settle, and their peas count on from there, one by one.
    app->StepSeconds(1);
    for (int i = 0; i < 3; ++i) {
        Press(Where(PeaOf(Pod(0), i)));
        Up(Where(PeaOf(Pod(0), i)));
        app->Step(2);
        EXPECT_EQ(game->score, 13 + i);
        EXPECT_EQ(Counter(), std::to_string(13 + i));
    }
}

}  // namespace
