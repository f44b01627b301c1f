// The find-the-love-letter toy through the real app: the pile, the drag and the reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/target_joint_2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/render_system.h"
#include "engine/ui/image.h"
#include "games/mini/common/toy_test.h"
#include "games/mini/find_love_letters/game.h"
#include "games/mini/find_love_letters/letter.h"
#include "games/mini/find_love_letters/scene.h"

using namespace engine;
using FindLoveLetters::Letter;

namespace {

class FindLoveLettersTest : public MiniCommon::testing::ToyTest {
  protected:
    void SetUp() override {
        ToyTest::SetUp();
        Boot(FindLoveLetters::kModule);
    }
    FindLoveLetters::Game* TheGame() const { return Root()->GetComponent<FindLoveLetters::Game>(); }
    std::vector<GameObject*> Letters() const {
        std::vector<GameObject*> out;
        GameObject* pile = Find("Letters");
        for (int i = 0; i < pile->childCount(); ++i)
            if (!pile->GetChild(i)->destroyPending()) out.push_back(pile->GetChild(i));
        return out;
    }
    GameObject* LoveLetter() const {
        for (GameObject* l : Letters())
            if (l->name() == "LoveLetter") return l;
        return nullptr;
    }
    // The frame as drawn now, every pixel.
    std::vector<Uint32> Frame() const {
        RenderSystem::RenderFrame(app->scene());
        SDL_RenderFlush(RenderDevice::renderer());
        const SDL_Surface* s = RenderDevice::softwareSurface();
        std::vector<Uint32> out;
        for (int y = 0; y < s->h; ++y) {
            const Uint32* row = (const Uint32*)((const Uint8*)s->pixels + (size_t)y * s->pitch);
            out.insert(out.end(), row, row + s->w);
        }
        return out;
    }
    int Gold() const { return app->PrefsFile().value("Zorvi_Gold", 0); }
    std::string GoldShown() const { return app->Label("/Canvas/GoldGroup"); }
    // Slides every letter lying over `target` off to the side, as a finger would, so a touch on
    // the target's middle finds it.
    void Uncover(GameObject* target) {
        const Vec3 at = target->transform().position();
        for (GameObject* l : Letters())
            if (l != target && l->transform().position().z < at.z &&
                Vec2::Distance(l->transform().position().xy(), at.xy()) < 2) {
                auto* body = l->GetComponent<Rigidbody2D>();
                body->SetPosition(body->position() + Vec2{at.x > 0 ? -4.0f : 4.0f, 0});
            }
        app->Step(2);
    }
    // Touches the letter's middle (the letter must be on top there) and lets go.
    void Grab(GameObject* letter) {
        const Vec2 p = letter->transform().position().xy();
        Down(p);
        EXPECT_EQ(TheGame()->m_TargetJoint(), letter->GetComponent<TargetJoint2D>());
        Move(p + Vec2{0.2f, 0.1f});
        Up(p + Vec2{0.2f, 0.1f});
    }
};

TEST_F(FindLoveLettersTest, APileOfAHundredWithOneLoveLetterAtTheBottomAndItsFaceOnTheTip) {
    const std::vector<GameObject*> letters = Letters();
    ASSERT_EQ(letters.size(), 100u);
    GameObject* love = LoveLetter();
    ASSERT_NE(love, nullptr);
    int loving = 0;
    float lowest = 1;
    for (GameObject* l : letters) {
        Letter* letter = l->GetComponent<Letter>();
        ASSERT_NE(letter, nullptr);
        loving += letter->IsLoveLetter();
        EXPECT_EQ(letter->mHeart->activeSelf(), letter->IsLoveLetter());
        EXPECT_EQ(letter->IsLoveLetter(), l == love);
        lowest = std::min(lowest, l->transform().position().z);
    }
    EXPECT_EQ(loving, 1);
    // Dealt first, at depth 0; every other letter nearer the camera, the last at -19.8.
    EXPECT_NEAR(love->transform().position().z, 0, 1e-5f);
    EXPECT_NEAR(lowest, -19.8f, 1e-4f);
    auto* tip = Find("Canvas/Tip/Face")->GetComponent<Image>();
    ASSERT_NE(tip->sprite, nullptr);
    EXPECT_EQ(tip->sprite->name(), love->GetComponent<Letter>()->GetLetterSprite());
}

TEST_F(FindLoveLettersTest, ThePileSpreadsOverHalfTheCamerasHeightEachWayAcross) {
    struct Case {
        float halfHeight;
    } cases[] = {{6.67f}, {10}, {4}};
    Camera* camera = ToyCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "half-height " << c.halfHeight);
        camera->orthographicSize = c.halfHeight;
        TheGame()->InitLetters();
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (GameObject* l : Letters()) {
            const Vec3 p = l->transform().position();
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        app->Step();
        EXPECT_EQ(Letters().size(), 100u);  // the old pile has gone
        // x = (r - 0.5) h for r of 0.01 ... 1; y = (r - 0.5) 8.1 - 0.3.
        EXPECT_GE(minX, -0.49f * c.halfHeight - 1e-4f);
        EXPECT_LE(maxX, 0.5f * c.halfHeight + 1e-4f);
        EXPECT_LT(minX, -0.35f * c.halfHeight);
        EXPECT_GT(maxX, 0.35f * c.halfHeight);
        EXPECT_GE(minY, -4.269f - 1e-3f);
        EXPECT_LE(maxY, 3.75f + 1e-3f);
        EXPECT_LT(minY, -3.5f);
        EXPECT_GT(maxY, 3.0f);
    }
}

TEST_F(FindLoveLettersTest, ATouchOnTheDeskHoldsNothingAndOtherLettersJustMoveAside) {
    Down({0, -6.2f});  // below the pile
    EXPECT_EQ(TheGame()->m_TargetJoint(), nullptr);
    Up({0, -6.2f});
    // The topmost letter, dragged aside, follows the finger and pays nothing.
    const int gold = Gold();
    GameObject* top = Letters().back();
    const Vec2 from = top->transform().position().xy();
    Down(from);
    ASSERT_EQ(TheGame()->m_TargetJoint(), top->GetComponent<TargetJoint2D>());
    for (int i = 1; i <= 15; ++i) Move(from + Vec2{0, -0.1f * i});
    app->Step(20);
    EXPECT_LT(Vec2::Distance(top->transform().position().xy(), from + Vec2{0, -1.5f}), 0.1f);
    Up(from + Vec2{0, -1.5f});
    EXPECT_EQ(top->GetComponent<TargetJoint2D>(), nullptr);
    EXPECT_FALSE(TheGame()->mIsFound);
    EXPECT_EQ(Gold(), gold);
}

TEST_F(FindLoveLettersTest, ALetterDraggedThroughThePileLooksAsIfTheWholePileWereDrawn) {
    // A letter from the middle of the pile, dragged round in a loop, let go and left to slide:
    // every frame drawn from the camera's kept backdrop is the frame drawn in full.
    GameObject* held = Letters()[50];
    Uncover(held);
    const Vec2 from = held->transform().position().xy();
    Down(from);
    ASSERT_EQ(TheGame()->m_TargetJoint(), held->GetComponent<TargetJoint2D>());
    Camera* camera = ToyCamera();
    ASSERT_NE(RenderDevice::softwareSurface(), nullptr);
    size_t kept = 0;
    for (int f = 0; f < 60; ++f) {
        if (f < 40) Move(from + Vec2{1.5f * std::sin(f * 0.15f), 1.0f - std::cos(f * 0.15f)});
        if (f == 40) Up(held->transform().position().xy());
        app->Step();
        const std::vector<Uint32> fast = Frame();
        kept = std::max(kept, camera->stillBackdrop().keptCount());
        camera->keepStillBackdrop = false;
        const std::vector<Uint32> full = Frame();
        camera->keepStillBackdrop = true;
        ASSERT_TRUE(fast == full) << "frame " << f;
    }
    EXPECT_GT(kept, 40u) << "the letters beneath the held one were kept";
}

TEST_F(FindLoveLettersTest, ALookAlikeWithoutTheHeartEarnsNothing) {
    const std::string face = LoveLetter()->GetComponent<Letter>()->GetLetterSprite();
    // The topmost letter wearing the love letter's face.
    GameObject* twin = nullptr;
    for (GameObject* l : Letters())
        if (l != LoveLetter() && l->GetComponent<Letter>()->GetLetterSprite() == face) twin = l;
    ASSERT_NE(twin, nullptr) << "no letter shares the face in this pile";
    Uncover(twin);
    const int gold = Gold();
    Grab(twin);
    EXPECT_FALSE(TheGame()->mIsFound);
    EXPECT_EQ(Gold(), gold);
    EXPECT_FALSE(Root()->GetComponent<AudioSource>()->isPlaying());
}

TEST_F(FindLoveLettersTest, TheLoveLetterPaysTenGoldOncePerPileAndANewPileFollows) {
    const int gold = Gold();
    GameObject* love = LoveLetter();
    Uncover(love);
    Grab(love);
    EXPECT_TRUE(TheGame()->mIsFound);
    EXPECT_TRUE(Root()->GetComponent<AudioSource>()->isPlaying());  // the found chime
    EXPECT_EQ(Gold(), gold + 10);
    EXPECT_EQ(GoldShown(), std::to_string(gold + 10));
    EXPECT_EQ(app->Label("/Canvas/GoldAnima"), "+10");
    // Grabbed again and again before the new pile: nothing more.
    for (int i = 0; i < 3; ++i) Grab(love);
    EXPECT_EQ(Gold(), gold + 10);
    // The same pile until 3.5 s after the find, then a fresh one with a new love letter.
    app->StepSeconds(3.5f - 0.3f);
    EXPECT_EQ(LoveLetter(), love);
    app->StepSeconds(0.4f);
    GameObject* next = LoveLetter();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, love);
    EXPECT_EQ(Letters().size(), 100u);
    EXPECT_FALSE(TheGame()->mIsFound);
    Uncover(next);
    Grab(next);
    EXPECT_EQ(Gold(), gold + 20);
}

}  // namespace
