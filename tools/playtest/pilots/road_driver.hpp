#pragma once

#include "content/road_test/test_route.hpp"
#include "playtest/pilots/lookout.hpp"
#include "playtest/pilots/motorist.hpp"

namespace rw::playtest {

/// How a RoadDriver drives. The defaults are faultless; a test of a penalty changes one.
struct Habits {
    bool signalsToPullAway = true;
    bool signalsTurns = true;
    bool signalsLaneChanges = true;
    bool cancelsSignals = true;
    float signalLead = 4.3f; ///< s before a lane change
    bool oneLaneAtATime = true;
    bool obeysLights = true; ///< Otherwise it goes exactly when it should not.
    bool yieldsToPedestrians = true;
    bool waitsInNeutral = true;
    float turnSpeed = 24;
    float overLimit = -4; ///< Added to every speed limit.

    /// It leaves the middle of its lane between two distances before the next stop line; past the line is below 0.
    struct Swerve {
        float toRight = 0; ///< m
        float from = 0, to = 0;
    } swerve{};

    std::optional<content::Manoeuvre> instead{}; ///< What it does at the next junction, whatever the guidance says.
    bool parksInOwnBox = true;
    float parksBeyondMiddle = 0; ///< m
};

/// A robot that drives the city's roads by the rules of the road test: it keeps its lane and its distance, signals,
/// and stops for lights and pedestrians. Where to go is for those that derive from it.
class RoadDriver : public Motorist {
public:
    explicit RoadDriver(Habits habits = {}) : habits_(habits) {}

protected:
    enum class Signal { Off, Left, Right };

    const Habits& habits() const { return habits_; }
    const content::TestRoute& route();
    bool inTestCentre();

    /// From the start, through the gate, onto the road.
    Play leaveTestCentre();
    /// From a yard off the road, such as the fuel station's, out by the nearest driveway and right into the near lane.
    /// Nothing where the car is on the road already.
    Play leaveYard();
    /// Along the way, changing lanes until it is in that one, which must be done `by` metres along.
    Play reachLane(const content::Way& way, int number, float by);
    /// From anywhere on the turn's way into the lane for it, and through the junction.
    Play take(const content::Turn& turn);
    /// Along the lane that the car is in, and off the road by a gateway on its right, to the gateway's end.
    Play turnInto(const content::Lane& lane, content::Path gateway);
    /// Slowly to the end of a path, where the middle of the car stops.
    Play pullUpAt(content::Path path, Signal side);
    /// Presses OK on a penalty; gives up on a disqualification.
    Play answerPanel();

private:
    /// One frame along the track, no faster than `speed`, and ready to stop with the nose at `stopAt` on it.
    Play drive(float speed, float stopAt = kInfinity);
    void setTrack(std::vector<Vec3> points, float line = kInfinity);
    void steerAlongTrack();
    float roomAhead(const Lookout::Obstacle& obstacle);
    /// In every frame until the signal is as wanted.
    void signal(Signal wanted);
    void leaveSignalAlone();

    Play changeLane(const content::Way& way, int from, int to, float lastStart);
    /// The lane from the car on, swinging into another between two distances along the way.
    std::vector<Vec3> laneLine(const content::Way& way, int from, int to, Vec2 swing, float end);
    float along(const content::Way& way) { return way.spine.nearest(rearAxle()); }
    /// m from the middle of the nearest lane, whichever way it runs.
    float offRoad(Vec3 point);
    float limitOn(const content::Way& way);
    /// Along a track that has been set through the turn.
    Play cross(const content::Turn& turn);
    bool mayEnter(const content::Turn& turn, float line);
    bool lightAllows(const content::Turn& turn, float line);

    float nose(); ///< m along the track
    float metresPerSecond() { return car().currentSpeedB / kSpeedUnitsPerMps; }

    Habits habits_;
    Lookout lookout_;
    content::Path track_;
    float progress_ = 0;     ///< m along the track, of the rear axle
    float line_ = kInfinity; ///< m along it, of the next stop line
    bool signalKeyDown_ = false;
};

} // namespace rw::playtest
