#pragma once

namespace rw {

/// A fault or result that the cockpit's panel shows.
enum class Penalty : int {
    TrafficCrash = 48,
    Tailgating = 49, ///< Driving at a car close ahead without braking.
};

} // namespace rw
