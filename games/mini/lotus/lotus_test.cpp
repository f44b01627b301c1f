// The lotus pond toy through the real app: water sounds, dragging pads, the shore sending them home.
#include "games/mini/lotus/lotus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/target_joint_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "games/mini/common/toy_test.h"
#include "games/mini/lotus/game.h"
#include "games/mini/lotus/pond_shape.h"
#include "games/mini/lotus/scene.h"

using namespace engine;

namespace {

// Distance from a point to a closed outline.
float DistanceToOutline(Vec2 p, const std::vector<Vec2>& outline) {
    float best = 1e9f;
    for (size_t i = 0; i < outline.size(); ++i) {
        Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        Vec2 ab = b - a;
        float t = std::clamp((p - a).Dot(ab) / ab.Dot(ab), 0.0f, 1.0f);
        best = std::min(best, Vec2::Distance(p, a + ab * t));
    }
    return best;
}

TEST(LotusLayoutTest, EveryPadAtHomeClearsTheShoreAndItsNeighboursAtItsLargest) {
    // A pad that touched the shore at home would be sent home again and again for ever.
    const float biggest = MiniLotus::kLeafRadius * 0.9f;
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "wide" : "tall");
        const MiniLotus::PondLayout& layout = MiniLotus::PondLayoutFor(landscape);
        const std::vector<Vec2> shore = MiniLotus::PondOutline(layout.half, 72);
        for (size_t i = 0; i < layout.homes.size(); ++i) {
            const Vec2 home = layout.homes[i].xy();
            EXPECT_GT(DistanceToOutline(home, shore), biggest + 0.1f) << "home " << i;
            for (size_t j = i + 1; j < layout.homes.size(); ++j)
                EXPECT_GT(Vec2::Distance(home, layout.homes[j].xy()), 2 * biggest + 0.05f)
                    << i << " and " << j;
        }
    }
}

TEST(LotusShapeTest, ARingDrawnInArcsIsTheWholeRingsPiecesEachOnce) {
    // The bank and the shade are drawn in arcs: together they must be the band, no gap, no overlap.
    const std::vector<Vec2> shore = MiniLotus::PondOutline({3.35f, 5.4f}, 72);
    const std::vector<Vec2> bank = MiniLotus::Offset(shore, 0.55f);
    const Color in = Color::RGB(0x7c6e4b), out = Color::RGB(0x9cbf72);
    using Corner = std::tuple<float, float, float>;  // x, y, red
    auto triangles = [](const Mesh& m) {
        std::vector<std::array<Corner, 3>> all;
        for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
            std::array<Corner, 3> t;
            for (int k = 0; k < 3; ++k) {
                const int v = m.triangles[i + k];
                t[k] = {m.vertices[v].x, m.vertices[v].y, m.colors[v].r};
            }
            all.push_back(t);
        }
        return all;
    };
    auto whole = triangles(MiniLotus::RingMesh(shore, bank, in, out));
    ASSERT_EQ(whole.size(), 2 * shore.size());
    std::sort(whole.begin(), whole.end());
    for (int per : {1, 6, 7, 72}) {
        SCOPED_TRACE(per);
        std::vector<std::array<Corner, 3>> arcs;
        for (int first = 0; first < 72; first += per) {
            const auto arc =
                triangles(MiniLotus::RingMesh(shore, bank, in, out, first, std::min(per, 72 - first)));
            arcs.insert(arcs.end(), arc.begin(), arc.end());
        }
        std::sort(arcs.begin(), arcs.end());
        EXPECT_EQ(arcs, whole);
    }
}

class LotusTest : public MiniCommon::testing::ToyTest {
  protected:
    void SetUp() override {
        ToyTest::SetUp();
        Boot(MiniLotus::kModule);
    }
    MiniLotus::Game* TheGame() const { return Root()->GetComponent<MiniLotus::Game>(); }
    AudioSource* Water() const { return Root()->GetComponent<AudioSource>(); }
    GameObject* Home(int i) const { return Find("Pads/Home" + std::to_string(i)); }
    GameObject* Pad(int i) const { return Home(i)->GetChild(0); }
    MiniLotus::Lotus* LotusOf(int i) const { return Pad(i)->GetComponent<MiniLotus::Lotus>(); }
    Vec2 PadAt(int i) const { return Pad(i)->transform().position().xy(); }
    int Joints() const {
        int n = 0;
        for (int i = 0; i < 8; ++i) n += Pad(i)->GetComponent<TargetJoint2D>() ? 1 : 0;
        return n;
    }
    // Drags pad `i` from its middle toward `to`, a little each frame, for at most `frames`
    // frames or until `stop` says so; the finger stays down. Returns the finger's point.
    template <typename Stop>
    Vec2 DragPad(int i, Vec2 to, int frames, Stop stop) {
        Vec2 finger = PadAt(i);
        Down(finger);
        for (int f = 0; f < frames && !stop(); ++f) {
            finger = finger + (to - finger) * 0.12f;
            Move(finger);
        }
        return finger;
    }
};

TEST_F(LotusTest, EveryTouchDipsIntoTheWaterAndOnlyATouchOnAPadHoldsIt) {
    ASSERT_NE(Water(), nullptr);
    EXPECT_EQ(Water()->oneShotsPlaying(), 0);
    // The null device plays in real time: at pitch 0 every sound holds still, so neither a slow
    // machine nor a fast one finishes one before the sounds are counted.
    Water()->SetPitch(0);
    // Open water between the pads: a sound, nothing held, and dragging from there moves nothing.
    const Vec2 open{0, -0.9f};
    std::vector<Vec2> pads;
    for (int i = 0; i < 8; ++i) pads.push_back(PadAt(i));
    Down(open);
    EXPECT_EQ(Water()->oneShotsPlaying(), 1);
    EXPECT_EQ(TheGame()->m_TargetJoint(), nullptr);
    for (int i = 1; i <= 5; ++i) Move(open + Vec2{0.2f * i, 0});
    EXPECT_EQ(Joints(), 0);
    Up(open + Vec2{1, 0});
    for (int i = 0; i < 8; ++i) EXPECT_LT(Vec2::Distance(PadAt(i), pads[i]), 0.02f) << "pad " << i;
    // A touch on a pad sounds as well, and holds the pad.
    Down(PadAt(2));
    EXPECT_EQ(Water()->oneShotsPlaying(), 2);
    ASSERT_NE(TheGame()->m_TargetJoint(), nullptr);
    EXPECT_EQ(TheGame()->m_TargetJoint(), Pad(2)->GetComponent<TargetJoint2D>());
    Up(PadAt(2));
    EXPECT_EQ(Joints(), 0);
    // Quick touches overlap their sounds rather than cutting one another off; a finger that
    // moves or rests makes no new one.
    Down(open);
    Up(open);
    Down(open);
    Move(open + Vec2{0.3f, 0});
    app->Step(2);
    EXPECT_EQ(Water()->oneShotsPlaying(), 4);
    Up(open);
}

TEST_F(LotusTest, APadPushedIntoTheShoreSinksHomeAtOnceAndGrowsInEvenWhileHeld) {
    const int i = 4;  // the pad on the right, its home a little right of the middle
    const Vec3 home = Home(i)->transform().position();
    const Vec2 shore{6, PadAt(i).y};
    const Vec2 finger = DragPad(i, shore, 120, [&] { return LotusOf(i)->mScale < 1; });
    ASSERT_LT(LotusOf(i)->mScale, 1) << "never reached the shore";
    // Home, unturned and tiny, in the frame of the hit; the finger's joint still holds it.
    EXPECT_LT(Vec2::Distance(PadAt(i), home.xy()), 0.05f);
    EXPECT_NEAR(Pad(i)->transform().localPosition().z, -1, 1e-5f);
    EXPECT_NEAR(Pad(i)->transform().localScale().x, LotusOf(i)->mScale, 1e-5f);
    EXPECT_LE(LotusOf(i)->mScale, 0.04f + 1e-5f);
    EXPECT_NE(Pad(i)->GetComponent<TargetJoint2D>(), nullptr);
    // The finger, still down, comes back into the pond: the pad grows back in 25 frames as the
    // joint pulls it after the finger.
    const Vec2 back = home.xy() + Vec2{0.8f, 0.4f};
    Move(back);
    app->Step(24);
    EXPECT_NEAR(Pad(i)->transform().localScale().x, 1, 0.041f);
    EXPECT_NE(Pad(i)->GetComponent<TargetJoint2D>(), nullptr);
    app->StepSeconds(0.5f);
    EXPECT_LT(Vec2::Distance(PadAt(i), back), 0.6f);
    Up(back);
    EXPECT_EQ(Joints(), 0);
    (void)finger;
}

TEST_F(LotusTest, PadsBumpingEachOtherStayAndOnlyPadsNamedLotusAreSentHome) {
    // Pad 3 (left) is pushed across into pad 4 (right): they bump, neither resets.
    const Vec2 before = PadAt(4);
    const Vec2 finger = DragPad(3, PadAt(4) - Vec2{1.0f, 0}, 40, [] { return false; });
    app->Step(10);
    Up(finger);
    EXPECT_FLOAT_EQ(LotusOf(3)->mScale, 1);
    EXPECT_FLOAT_EQ(LotusOf(4)->mScale, 1);
    EXPECT_GT(Vec2::Distance(PadAt(4), before), 0.1f);  // shoved aside

    // The same pad under another name reaches the shore and stays there.
    Pad(4)->SetName("Pad");
    const Vec2 f2 = DragPad(4, {6, PadAt(4).y}, 80, [] { return false; });
    EXPECT_FLOAT_EQ(LotusOf(4)->mScale, 1);
    EXPECT_GT(PadAt(4).x, 1.9f);
    Up(f2);
}

TEST_F(LotusTest, PadsGetTheirSizeAndBlossomWhenThePondOpens) {
    int withBlossom = 0;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(::testing::Message() << "pad " << i);
        const float s = Home(i)->transform().localScale().x;
        // r * 0.2 + 0.7 for r one of 0.01, 0.02, ..., 1.
        EXPECT_GE(s, 0.702f - 1e-5f);
        EXPECT_LE(s, 0.9f + 1e-5f);
        EXPECT_NEAR((s - 0.7f) / 0.002f, std::round((s - 0.7f) / 0.002f), 1e-2f);
        if (Pad(i)->childCount() == 0) continue;
        ++withBlossom;
        const Color c = Pad(i)->GetChild(0)->GetComponent<SpriteRenderer>()->color;
        EXPECT_TRUE(c == MiniLotus::Lotus::kPink || c == MiniLotus::Lotus::kCream ||
                    c == MiniLotus::Lotus::kWhite);
    }
    EXPECT_GE(withBlossom, 3);
}

TEST_F(LotusTest, TheWaterDriftsSlowlyWithTime) {
    auto* water = Find("Water")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(water->material->repeatTexture);
    const Vec2 a = water->material->mainTextureOffset;
    const float t0 = Time::time();
    app->StepSeconds(2);
    const Vec2 b = water->material->mainTextureOffset;
    const float dt = Time::time() - t0;
    EXPECT_GT(b.x, a.x);
    EXPECT_NEAR((b.x - a.x) / dt, 0.012f, 0.002f);
    EXPECT_NEAR((b.y - a.y) / dt, 0.007f, 0.002f);
}

}  // namespace
