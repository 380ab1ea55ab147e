#pragma once

#include <vector>

#include "content/geometry/path.hpp"
#include "engine/scene/scene.hpp"

namespace rw::playtest {

/// What a robot sees of the traffic round it.
class Lookout {
public:
    struct Obstacle {
        float along = kInfinity; ///< m along the track to its nearest end
        float speed = 0;         ///< m/s along the track
    };

    /// Once a frame, before any question.
    void lookAround(const Object& car);

    /// The first vehicle on a track beyond `from`.
    Obstacle firstOn(const content::Path& track, float from) const;
    /// Whether there is room to move into a straight lane, at this point of it and this speed in m/s.
    bool roomIn(const content::PathPoint& lane, float speed) const;
    /// Whether nobody is about to reach this stretch, other than by following the robot's own car.
    bool nobodyHeadsFor(const content::Path& stretch) const;

private:
    struct Vehicle {
        Vec3 middle, forward, velocity;
        float halfLength = 0; ///< m
    };

    Pose own_;
    std::vector<Vehicle> vehicles_;
};

} // namespace rw::playtest
