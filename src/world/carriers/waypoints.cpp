/*
 * A traveller follows the waypoints of a group leg by leg. onFrame() moves it by interpolation or
 * by driving forward, and when that reports arrival, SetNextPosition() picks the next waypoint and
 * handles stations and path ends. isMoving and MoveSpeed both have to allow motion: Move() changes
 * the first, a station pause the second. onStart() must store the first pose and speeds before
 * ResetTraveler() restores them.
 */
#include "world/carriers/waypoints.hpp"

namespace rw::Tovarin {

using enum PositionConstraint;

Vec3 Waypoint::GetPosition(PositionConstraint constraint) const {
    if (wpGroup)
        constraint = wpGroup->XYZConstraint;
    // The stored points are offsets, and just the group's position is added, so turning or scaling
    // the group doesn't move its path.
    const Vec3 stored = constraint == XZ ? xzPosition : constraint == XY ? xyPosition : xyzPosition;
    return wpGroup ? stored + wpGroup->object().position() : stored;
}

void Waypoint::UpdatePosition(Vec3 delta, PositionConstraint constraint) {
    // The axis that the constraint leaves out is zeroed first, then all three copies follow. With
    // XZ, a delta of (1, 2, 3) becomes (1, 0, 3), and xyPosition gets (1, 0, 0).
    delta *= Vec3(1, constraint != XZ, constraint != XY);
    xyzPosition += delta;
    xyPosition += delta * Vec3(1, 1, 0);
    xzPosition += delta * Vec3(1, 0, 1);
}

void WaypointsGroup::AddWaypoint(Waypoint wp, int ndx) {
    wp.wpGroup = *this;
    waypoints.insert(ndx == -1 ? waypoints.end() : waypoints.begin() + ndx, wp);
}

void WaypointsGroup::onCreate() {
    for (Waypoint& waypoint : waypoints)
        waypoint.wpGroup = *this;
}

void WaypointsTraveler::onStart() {
    firstPose_ = object().pose();
    firstMoveSpeed_ = MoveSpeed;
    firstLookAtSpeed_ = LookAtSpeed;
    ResetTraveler();
    Move(AutoStart);
}

void WaypointsTraveler::ResetTraveler() {
    object().setPose(firstPose_);
    MoveSpeed = firstMoveSpeed_;
    LookAtSpeed = firstLookAtSpeed_;
    // The pose is restored before this, as the call may replace its position with that of the
    // waypoint.
    StartAtIndex(StartIndex, AutoPositionAtStart);
    // The first leg leads to the first waypoint, whichever way the path is run.
    travelIndexCounter = 1;
    SetNextPosition();
    travelIndexCounter = StartTravelDirection == TravelDirection::REVERSE ? -1 : 1;
}

void WaypointsTraveler::StartAtIndex(int ndx, bool autoUpdatePosition) {
    if (count() == 0)
        return;
    if (StartTravelDirection == TravelDirection::REVERSE)
        ndx = count() - 1 - ndx;
    ndx = std::clamp(ndx, 0, count() - 1);
    // One before the start, because SetNextPosition() steps on by one. In reverse with 5 points,
    // index 0 becomes 4, this holds 3, and the first leg leads to 4.
    positionIndex = ndx - 1;
    if (autoUpdatePosition)
        object().setPosition(positionOf(ndx));
}

void WaypointsTraveler::Move(bool tf) {
    if (std::exchange(isMoving, tf) != tf)
        onMovingChanged.raise(tf);
}

void WaypointsTraveler::stationstart() {
    MoveSpeed = 20;
    engineSnd->play();
}

void WaypointsTraveler::onFrame() {
    if (!isMoving || count() == 0)
        return;
    MoveSpeed = std::max(MoveSpeed, 0.0f);
    if (StartingMovementType == MoveType::LERP ? interpolate() : driveForward())
        SetNextPosition();
}

void WaypointsTraveler::SetNextPosition() {
    if (count() == 0)
        return;
    // positionIndex is still the waypoint just reached. The next one is chosen below during the
    // pause, and the zero speed holds the vehicle until stationstart().
    if (positionIndex == kStationIndex && Autostarttime == kStationPause) {
        MoveSpeed = 0;
        engineSnd->stop();
        after(kStationPause, "stationstart", &WaypointsTraveler::stationstart);
    }
    if (positionIndex == (travelIndexCounter > 0 ? count() - 1 : 0)) {
        if (EndReachedBehavior == EndpointBehavior::STOP)
            return;
        if (EndReachedBehavior == EndpointBehavior::PINGPONG) {
            travelIndexCounter = -travelIndexCounter;
        } else {
            Move(false);
            after(Autostarttime, "autostart", &WaypointsTraveler::autostart);
        }
    }
    // Adding count() keeps the sum from going negative: with 5 points, 4 leads on to 0, and in
    // reverse 0 leads to 4.
    positionIndex = (positionIndex + travelIndexCounter + count()) % count();

    startPosition = object().position();
    destinationPosition = positionOf(positionIndex);
    if (XYZConstraint == XZ)
        destinationPosition.y = startPosition.y;
    else if (XYZConstraint == XY)
        destinationPosition.z = startPosition.z;
    distanceTraveled = 0;
}

bool WaypointsTraveler::interpolate() {
    distanceTraveled += MoveSpeed * deltaTime();
    const float leg = distance(startPosition, destinationPosition);
    // A leg of no length, as when the traveller was put on its first waypoint, counts as done if
    // there is speed, which avoids a division by zero.
    const float share = leg > 0 ? distanceTraveled / leg : MoveSpeed > 0 ? 1.0f : 0.0f;
    object().setPosition(lerp(startPosition, destinationPosition, share));
    turn();
    return share >= 1;
}

bool WaypointsTraveler::driveForward() {
    const float step = MoveSpeed * deltaTime();
    if (distance(object().position(), destinationPosition) < step) {
        object().setPosition(destinationPosition);
        return true;
    }
    // This mode moves the way the object faces, so it has to turn to arrive. Zero would make
    // turn() return early, so it becomes a turn without a practical limit.
    if (LookAtSpeed <= 0)
        LookAtSpeed = std::numeric_limits<float>::max();
    turn();
    object().translate((XYZConstraint == XY ? kUp : kForward) * step);
    return false;
}

void WaypointsTraveler::turn() {
    constexpr float kTooNear = 0.01f; // m; the direction would be rounding noise
    const Vec3 way = destinationPosition - object().position();
    if (LookAtSpeed <= 0 || length(way) < kTooNear)
        return;
    const float most = std::min(LookAtSpeed * deltaTime(), 360.0f);
    if (XYZConstraint == XYZ) {
        const Vec3 forward = object().forward();
        const float angle = angleBetween(forward, way);
        // Here `most` is in radians. At 3 rad/s a frame of 0.02 s allows 0.06 rad, about 3.4°,
        // which is a tenth of a 34° turn.
        const Quat step = slerp(Quat(), fromToRotation(forward, way), angle > 0 ? degrees(most) / angle : 1);
        object().setRotation(lookRotation(step * forward));
        return;
    }
    // In the XY plane the object's up axis leads, hence the 90° taken off: a way straight up gives
    // 90 - 90 = 0, no turn.
    const Quat target = XYZConstraint == XZ ? angleAxis(headingOf(way), kUp)
                                            : angleAxis(degrees(std::atan2(way.y, way.x)) - 90, kForward);
    object().setRotation(rotateTowards(object().rotation(), target, most));
}

} // namespace rw::Tovarin
