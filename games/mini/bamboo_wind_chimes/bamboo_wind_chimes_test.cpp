// The bamboo wind chimes toy through the real app: tubes that hang still on their strings, the
// drag that swings them, and chimes as loud as the knock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/distance_joint_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/target_joint_2d.h"
#include "games/mini/bamboo_wind_chimes/bamboo.h"
#include "games/mini/bamboo_wind_chimes/game.h"
#include "games/mini/bamboo_wind_chimes/scene.h"
#include "games/mini/common/toy_test.h"

using namespace engine;

namespace {

using MiniBambooWindChimes::kTubeCount;

class BambooWindChimesTest : public MiniCommon::testing::ToyTest {
  protected:
    GameObject* Tube(int i) const { return Find("Chimes/Tube" + std::to_string(i)); }
    AudioSource* Chime(int i) const { return Tube(i)->GetComponent<AudioSource>(); }
    MiniBambooWindChimes::Game* TheGame() const { return Root()->GetComponent<MiniBambooWindChimes::Game>(); }
    // How far each tube's string hole is from the knot on the top, the longest of them.
    float LongestString() const {
        float longest = 0;
        for (int i = 0; i < kTubeCount; ++i) {
            auto* string = Tube(i)->GetComponent<DistanceJoint2D>();
            const Vec2 hole = Tube(i)->GetComponent<Rigidbody2D>()->GetRelativePoint(string->anchor());
            longest = std::max(longest, Vec2::Distance(hole, string->connectedAnchor()));
        }
        return longest;
    }
    // Every tube hanging still where the scene made it.
    void RestAll() {
        for (int i = 0; i < kTubeCount; ++i) {
            auto* body = Tube(i)->GetComponent<Rigidbody2D>();
            auto* string = Tube(i)->GetComponent<DistanceJoint2D>();
            const float length = MiniBambooWindChimes::TubeLength(i);
            body->SetPosition(string->connectedAnchor() -
                              Vec2{0, MiniBambooWindChimes::kStringLength + length / 2 -
                                          MiniBambooWindChimes::kHoleBelowTop});
            body->SetRotation(0);
            body->SetVelocity({});
            body->SetAngularVelocity(0);
        }
    }
    int Sounding() const {
        int n = 0;
        for (int i = 0; i < kTubeCount; ++i) n += Chime(i)->isPlaying() ? 1 : 0;
        return n;
    }
};

TEST_F(BambooWindChimesTest, UntouchedTheTubesHangStillAndSilentEachWithItsOwnChime) {
    Boot(MiniBambooWindChimes::kModule);
    app->StepSeconds(2);
    EXPECT_EQ(Sounding(), 0);
    for (int i = 0; i < kTubeCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(std::abs(Tube(i)->GetComponent<Rigidbody2D>()->velocity().Length()), 0.01f);
        EXPECT_NE(Chime(i)->clip()->name().find("/chime_" + std::to_string(i) + "#"), std::string::npos);
        // Longer tubes, lower notes.
        if (i > 0) {
            EXPECT_LT(MiniBambooWindChimes::TubeLength(i), MiniBambooWindChimes::TubeLength(i - 1));
        }
    }
    EXPECT_NEAR(LongestString(), MiniBambooWindChimes::kStringLength, 0.02f);
}

TEST_F(BambooWindChimesTest, ATubeDraggedAsideSwingsOnItsStringIntoItsNeighboursAndTheyChime) {
    Boot(MiniBambooWindChimes::kModule);
    // The longest tube hangs in the middle; take it low down, off its centre line.
    GameObject* tube = Tube(0);
    const Vec2 centre = tube->transform().position().xy();
    const Vec2 touch = centre + Vec2{0.15f, -2.5f};
    Down(touch);
    auto* joint = tube->GetComponent<TargetJoint2D>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(TheGame()->mDrag.joint(), joint);
    EXPECT_NEAR(Vec2::Distance(tube->GetComponent<Rigidbody2D>()->GetRelativePoint(joint->anchor()), touch),
                0, 0.01f);
    // A quick sweep to the left and back to the right, through the tubes beside it.
    float longest = 0;
    for (int i = 1; i <= 24; ++i) {
        const float x = i <= 8 ? -3.0f * i / 8 : -3.0f + 6.0f * (i - 8) / 16;
        Move(touch + Vec2{x, 0});
        longest = std::max(longest, LongestString());
    }
    Up(touch + Vec2{3, 0});
    EXPECT_EQ(tube->GetComponent<TargetJoint2D>(), nullptr);
    EXPECT_EQ(TheGame()->mDrag.joint(), nullptr);
    EXPECT_GE(Sounding(), 3);
    // However hard the finger pulled, no string stretched.
    EXPECT_LT(longest, MiniBambooWindChimes::kStringLength + 0.05f);
}

TEST_F(BambooWindChimesTest, AKnockChimesAtItsSpeedOverThirtyAndRestartsARingingChime) {
    struct Case {
        float speed, volume;
    } cases[] = {{3, 0.1f}, {15, 0.5f}, {30, 1}, {45, 1}};
    Boot(MiniBambooWindChimes::kModule);
    AudioSource* chime = Chime(7);  // the shortest, at the right end: nothing else in the way
    const Vec2 centre = Tube(7)->transform().position().xy();
    // A pebble thrown flat at the tube's side, just short of it so the knock comes at once.
    GameObject* pebble = Root()->AddChild("Pebble");
    auto* body = pebble->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetBullet(true);
    pebble->AddComponent<CircleCollider2D>(0.2f);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "speed " << c.speed);
        // The chimes at rest, this one still ringing from before.
        RestAll();
        chime->Play();
        // The null device plays in real time: step until the chime has rung a while.
        for (int f = 0; f < 3000 && chime->time() <= 0.3f; ++f) app->Step();
        ASSERT_GT(chime->time(), 0.3f);
        body->SetPosition(centre + Vec2{MiniBambooWindChimes::kTubeWidth / 2 + 0.22f, 0});
        body->SetVelocity({-c.speed, 0});
        chime->SetVolume(0.123f);
        bool knocked = false;
        for (int f = 0; f < 10 && !knocked; ++f) {
            app->Step();
            knocked = chime->volume() != 0.123f;
        }
        ASSERT_TRUE(knocked);
        EXPECT_TRUE(chime->isPlaying());
        EXPECT_NEAR(chime->volume(), c.volume, 0.01f);
        EXPECT_LT(chime->time(), 0.1f);  // from the start again
        body->SetVelocity({});
        body->SetPosition(centre + Vec2{3, 0});  // out of the way
    }
    EXPECT_FLOAT_EQ(MiniBambooWindChimes::Bamboo::VolumeFor(60), 1);
}

TEST_F(BambooWindChimesTest, TheTopTheSkyAndTheStringsGiveTheFingerNothingToHold) {
    struct Case {
        const char* what;
        Vec2 at;
    } cases[] = {
        {"the wooden top", {1, 0}}, {"the sky beside the chimes", {-4, -3}}, {"a string", {0.45f, -0.6f}}};
    Boot(MiniBambooWindChimes::kModule);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Down(c.at);
        EXPECT_FALSE(TheGame()->mDrag.holding());
        Move(c.at + Vec2{1, 0});
        Up(c.at + Vec2{1, 0});
    }
    EXPECT_EQ(Sounding(), 0);
}

}  // namespace
