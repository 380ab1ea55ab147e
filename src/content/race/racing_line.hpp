// The quick way round a closed course, and how fast it can be taken. Opponents and robots both drive by these.
#pragma once

#include "content/geometry/path.hpp"

namespace rw::content {

/// The line of least curvature that stays within `room` metres of the centre.
Path racingLine(const Path& centre, float room);

struct Pace {
    float topSpeed = 50; ///< m/s
    float cornering = 8; ///< m/s²
    float braking = 6;   ///< m/s²
};

/// The highest speed at each place of a closed line from which every bend ahead can still be made.
class SpeedProfile {
public:
    SpeedProfile(const Path& line, const Pace& pace);
    /// m/s. The distance wraps.
    float at(float distance) const;

private:
    std::vector<float> speeds_;
    float step_; ///< m
};

} // namespace rw::content
