// Paths of points, and the large vehicles that follow them.
#pragma once

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/script.hpp"

namespace rw::Tovarin {

/// The coordinates that a path uses; a traveller keeps its own in the others.
enum class PositionConstraint { XYZ = 0, XY = 1, XZ = 2 };
enum class TravelDirection { FORWARD = 0, REVERSE = 1 };
enum class EndpointBehavior { STOP = 0, LOOP = 1, PINGPONG = 2 };
enum class MoveType { LERP = 0, FORWARD_TRANSLATE = 1 };

class WaypointsGroup;

struct Waypoint {
    Vec3 xyzPosition, xyPosition, xzPosition; ///< m from the group, for each constraint
    Ref<WaypointsGroup> wpGroup;

    /// In world space. Its group's constraint counts before the argument.
    Vec3 GetPosition(PositionConstraint constraint = PositionConstraint::XYZ) const;
    void UpdatePosition(Vec3 delta, PositionConstraint constraint);
};

class WaypointsGroup final : public Script {
public:
    PositionConstraint XYZConstraint = PositionConstraint::XYZ;
    std::vector<Waypoint> waypoints;

    /// -1 appends.
    void AddWaypoint(Waypoint wp, int ndx = -1);
    void onCreate() override;
};

class WaypointsTraveler final : public Script {
public:
    /// A traveller with this `Autostarttime` also stops at the waypoint kStationIndex.
    static constexpr float kStationPause = 20; ///< s
    static constexpr int kStationIndex = 33;

    Ref<WaypointsGroup> Waypoints;
    PositionConstraint XYZConstraint = PositionConstraint::XYZ;
    bool AutoStart = false;
    float MoveSpeed = 5;      ///< m/s
    float Autostarttime = 30; ///< s of rest at the end of a loop
    Ref<AudioSource> engineSnd;
    float LookAtSpeed = 3; ///< Degrees/s, but rad/s for XYZ
    int StartIndex = 0;
    bool AutoPositionAtStart = true;
    TravelDirection StartTravelDirection = TravelDirection::FORWARD;
    EndpointBehavior EndReachedBehavior = EndpointBehavior::LOOP;
    MoveType StartingMovementType = MoveType::LERP;
    Ref<Animator> anim; ///< The door.
    /// True as it sets off, false as it comes to the end of a loop.
    Event<bool> onMovingChanged;

    void ResetTraveler();
    void StartAtIndex(int ndx, bool autoUpdatePosition = true);
    void SetWaypointsGroup(Ref<WaypointsGroup> group) { Waypoints = group; }
    void Move(bool tf);
    void MoveGo() { Move(true); }
    void autostart() { Move(true); }
    void MoveInvoke() { after(20, "MoveGo", &WaypointsTraveler::MoveGo); }
    void stationstart();
    void autodoorDown() { anim->play("airplaneDown"); }
    void autodoorUp() { anim->play("airplaneUp"); }
    bool moving() const { return isMoving; }

    void onStart() override;
    void onFrame() override;

private:
    int count() const { return Waypoints ? int(Waypoints->waypoints.size()) : 0; }
    Vec3 positionOf(int index) const { return Waypoints->waypoints[std::size_t(index)].GetPosition(); }
    void SetNextPosition();
    // Both return true on arrival.
    bool interpolate();
    bool driveForward();
    void turn();

    int positionIndex = -1;     ///< Of the waypoint ahead.
    int travelIndexCounter = 1; ///< +1 or -1
    bool isMoving = false;
    Vec3 startPosition, destinationPosition;
    float distanceTraveled = 0; ///< m of this leg
    Pose firstPose_;
    float firstMoveSpeed_ = 0, firstLookAtSpeed_ = 0;
};

} // namespace rw::Tovarin
