/*
 * Checks the conventions of the rotation and angle functions, in degrees, along with the inputs
 * for which no single answer exists.
 */
#include <gmock/gmock.h>

#include "engine/core/math.hpp"

namespace rw {
namespace {

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_LT(distance(actual, expected), tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Math, EulerAnglesApplyRollThenPitchThenYaw) {
    expectNear(euler(0, 90, 0) * kForward, kRight);
    expectNear(euler(90, 0, 0) * kForward, -kUp);
    expectNear(euler(0, 0, 90) * kRight, kUp);
    // Right is rolled to up, pitched to forward and turned to right; any other order ends elsewhere.
    expectNear(euler(90, 90, 90) * kRight, kRight);
    expectNear(euler(90, 90, 90) * kUp, kForward);
}

TEST(Math, EulerAnglesReadBackBetween0And360) {
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, 0, 0}, {0, 0, 0}},        {{10, 200, 30}, {10, 200, 30}}, {{-10, -90, -1}, {350, 270, 359}},
        {{0, 180, 0}, {0, 180, 0}},    {{0, 720, 0}, {0, 0, 0}},       {{90, 40, 0}, {90, 40, 0}},
        {{120, 0, 0}, {60, 180, 180}},
    };
    // Angles are compared as plain numbers, so 0 must not come back as 359.99. A pitch of 120
    // reads as 60 with yaw and roll turned by 180, which is the same rotation.
    for (const auto& [written, read] : cases)
        expectNear(eulerAngles(euler(written)), read, 0.05f);
}

TEST(Math, DegenerateDirectionsGiveUsableAnswers) {
    EXPECT_EQ(angleBetween(Vec2(), Vec2(-1, -1)), 0);
    expectNear(lookRotation({}) * kForward, kForward);
    expectNear(lookRotation(kUp) * kForward, kUp);
    // Opposite directions share no single axis of rotation; whichever is picked must still lead
    // there.
    expectNear(fromToRotation(kRight, -kRight) * kRight, -kRight);
}

TEST(Math, RoundsHalvesToEvenAndTurnsTheShortWay) {
    EXPECT_EQ(roundHalfEven(12.5f), 12);
    EXPECT_EQ(roundHalfEven(13.5f), 14);
    // The way from 350 to 10 is 20 degrees forwards, and the halfway point is not wrapped to 0.
    EXPECT_FLOAT_EQ(lerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(signedAngle(kForward, kRight, kUp), 90);
}

} // namespace
} // namespace rw
