// Touch phases across frames.
#include "engine/platform/input.h"

#include <gtest/gtest.h>

using namespace engine;

// Feeds Input by hand in the way a platform loop would and checks what game code then reads. Input
// keeps its state in statics shared by the tests, so each one starts with Reset, and every
// BeginFrame call marks the step to a new frame. Events fed after it belong to that frame.
TEST(InputTest, TouchPhasesAdvanceFrameByFrame) {
    Input::Reset();
    Input::BeginFrame();
    Input::PointerDown(0, {10, 20});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    Input::BeginFrame();
    // No event has arrived in this frame yet, so the touch that began in the last one reads as
    // resting.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::PointerMove(0, {15, 20});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::mousePosition(), (Vec2{15, 20}));
    // The press flag lasts for one frame; moving a held pointer does not raise it again.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    Input::BeginFrame();
    Input::PointerUp(0, {15, 25});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    Input::BeginFrame();
    // A lifted touch stays listed as Ended for the frame of its lift and leaves at the next
    // BeginFrame.
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST(InputTest, TapWithinOneFrameStillShowsItsBeginning) {
    Input::Reset();
    Input::BeginFrame();
    Input::PointerDown(0, {5, 5});
    Input::PointerMove(0, {6, 5});
    // The move must not replace Began in the same frame, or game code would never see the touch
    // start.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::PointerDown(1, {50, 50});
    EXPECT_EQ(Input::touchCount(), 2);
    Input::KeyDown(Key::Return);
    Input::PadButton0Down(2);
    Input::PadButton0Down(7);  // out of range: ignored
    EXPECT_TRUE(Input::GetKeyDown(Key::Return));
    EXPECT_TRUE(Input::GetJoystickButton0Down(2));
    EXPECT_FALSE(Input::GetJoystickButton0Down(1));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Return));
    EXPECT_FALSE(Input::GetJoystickButton0Down(2));
}

TEST(InputTest, CancelAllEndsEveryTouchStillDownAsCanceled) {
    Input::Reset();
    Input::BeginFrame();
    Input::PointerDown(0, {5, 5});
    Input::PointerDown(2, {50, 50});
    Input::PointerDown(3, {70, 70});
    Input::BeginFrame();
    Input::PointerUp(3, {70, 70});  // lifted normally this frame: stays a lift
    Input::CancelAll();
    ASSERT_EQ(Input::touchCount(), 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // Index 1 holds finger 2: touches are listed in the order they went down, not by finger
    // number.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::PointerCanceled());
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::PointerCanceled());
    Input::CancelAll();  // nothing down: nothing happens
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}
