/*
 * Checks how events sent between frames become the state that a frame sees. Events are queued, and
 * each beginFrame takes in as many as can be told apart.
 */
#include <gmock/gmock.h>

#include "engine/input/input.hpp"

namespace rw {
namespace {

constexpr float kFrame = 1.0f / 60;

TEST(Input, AClickWithinOneFrameIsSeenAsTwo) {
    Input input;
    input.sendTouch(0, TouchPhase::Began, {10, 10});
    input.sendTouch(0, TouchPhase::Ended, {12, 10});
    input.sendKey(Key::A, true);
    input.sendKey(Key::A, false);

    input.beginFrame(kFrame);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    // A touch cannot begin and end in one frame, so its end waits for the second. The key goes
    // down in that frame too, and its release waits for the third.
    input.beginFrame(kFrame);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(input.pressed(Key::A));
    input.beginFrame(kFrame);
    EXPECT_TRUE(input.touches().empty());
    EXPECT_TRUE(input.released(Key::A));
}

TEST(Input, LosingTheFocusLetsGoOfEverything) {
    Input input;
    input.sendKey(Key::A, true);
    input.sendTouch(0, TouchPhase::Began, {});
    input.releaseAll();
    input.beginFrame(kFrame);
    // The first frame still delivers the press and the touch; the second lets go of them.
    input.beginFrame(kFrame);
    EXPECT_TRUE(input.released(Key::A) && !input.held(Key::A));
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Cancelled);
}

TEST(Input, AnArrowKeyIsAFingerGoingRoundTheWheelAndATilt) {
    Input input;
    const Vec2 centre(200, 150);
    const auto frame = [&] {
        // The claim is renewed before each frame, as it does not outlast one.
        input.claimArrowKeys({Input::ArrowTarget::Kind::Wheel, centre, 100});
        input.beginFrame(kFrame);
    };
    input.sendKey(Key::Right, true);
    frame();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.touches()[0].position.x, centre.x);
    for (int i = 0; i < 10; ++i)
        frame();
    EXPECT_GT(input.touches()[0].position.x, centre.x + 50);
    EXPECT_GT(input.acceleration().x, 0.3f);

    // The wheel has gone from the screen.
    input.beginFrame(kFrame);
    // The key is still down, but without a claim the finger lifts.
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
}

} // namespace
} // namespace rw
