// Delayed calls by name.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/time.h"

using namespace engine;

namespace {

class Stars : public Component {
  public:
    Stars() {
        // Each entry carries the frame it ran in, so a test can check order and timing together.
        Bind("ShowStar0", [this] { shown.push_back("star0@" + std::to_string(Time::frameCount())); });
        Bind("ShowStar1", [this] { shown.push_back("star1@" + std::to_string(Time::frameCount())); });
    }
    std::vector<std::string> shown;
};

class SchedulerTest : public ::testing::Test {
  protected:
    void SetUp() override { scene.MakeCurrent(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(1.0f / 60.0f);
    }
    Scene scene;
};

TEST_F(SchedulerTest, NamedCallsFireAfterTheirDelayInOrder) {
    auto* s = scene.CreateObject("Result")->AddComponent<Stars>();
    // The later call is scheduled first, so the expected order proves that due time decides, not
    // the order of the Invoke calls.
    s->Invoke("ShowStar1", 0.5f);
    s->Invoke("ShowStar0", 0.2f);
    EXPECT_TRUE(s->IsInvoking("ShowStar0"));
    Frames(60);
    // 0.2 s is reached in frame 12, 0.5 s in frame 30 (time advances 1/60 per frame).
    EXPECT_EQ(s->shown, (std::vector<std::string>{"star0@12", "star1@30"}));
    EXPECT_FALSE(s->IsInvoking("ShowStar0"));
}

TEST_F(SchedulerTest, PendingCallsOfOneNameAreIndependent) {
    auto* s = scene.CreateObject("Result")->AddComponent<Stars>();
    s->Invoke("ShowStar0", 0.1f);
    s->Invoke("ShowStar0", 0.3f);
    Frames(30);
    EXPECT_EQ(s->shown.size(), 2u);
    s->Invoke("ShowStar0", 0.1f);
    s->Invoke("ShowStar0", 0.2f);
    // Cancelling by name hits both pending calls, so the size stays at the 2 recorded earlier.
    s->CancelInvoke("ShowStar0");
    Frames(30);
    EXPECT_EQ(s->shown.size(), 2u);
}

TEST_F(SchedulerTest, CallsOfADestroyedObjectAreDropped) {
    GameObject* o = scene.CreateObject("Tip");
    auto* s = o->AddComponent<Stars>();
    s->Invoke("ShowStar0", 0.1f);
    bool ranClosure = false;
    // No method is bound to "Later": the closure runs instead, and the name serves only for lookup
    // and cancelling.
    s->Invoke("Later", 0.2f, [&] { ranClosure = true; });
    Destroy(o);
    Frames(30);  // must not touch freed memory (run under ASan/valgrind to see it)
    EXPECT_FALSE(ranClosure);
    // Cancelled entries leave the count only when they come due. 30 frames are 0.5 s, past both
    // the 0.1 s and 0.2 s calls.
    EXPECT_EQ(scene.scheduler().PendingCount(), 0u);
}

TEST_F(SchedulerTest, ACallScheduledDuringATickFiresNoEarlierThanTheNextTick) {
    auto* s = scene.CreateObject("A")->AddComponent<Stars>();
    long firedAt = -1;
    Frames(1);
    // Inner is due at once, but it carries frame 2, the one being run, so RunDue defers it and it
    // fires in frame 3.
    s->Invoke("Outer", 0.0f, [&] {
        // scheduled from inside a delayed call, with no delay
        s->Invoke("Inner", 0.0f, [&] { firedAt = Time::frameCount(); });
    });
    Frames(1);  // Outer runs in frame 2
    EXPECT_EQ(firedAt, -1);
    Frames(1);
    EXPECT_EQ(firedAt, 3);
}

TEST_F(SchedulerTest, UsesScaledTime) {
    auto* s = scene.CreateObject("A")->AddComponent<Stars>();
    s->Invoke("ShowStar0", 0.2f);
    Time::SetTimeScale(0);
    // Half a second of real frames, yet scaled time stands still and the call never comes due.
    Frames(30);
    EXPECT_TRUE(s->shown.empty());
    Time::SetTimeScale(1);
    // 13 frames add about 0.217 s, just past the 0.2 s delay; 12 would land right on the boundary.
    Frames(13);
    EXPECT_EQ(s->shown.size(), 1u);
}

}  // namespace
