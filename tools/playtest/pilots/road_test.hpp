#pragma once

#include "playtest/pilots/road_driver.hpp"

namespace rw::playtest {

/// Drives the test's route from whichever leg the car is on, and parks.
class RoadTestPilot final : public RoadDriver {
public:
    using RoadDriver::RoadDriver;

private:
    Play play() override;
    const content::Turn& turnFor(const content::TestLeg& leg) const;
    Play park();
};

/// Drives about the city until it is switched off.
class CruisePilot final : public RoadDriver {
    Play play() override;
    const content::Turn& chooseTurn(const content::Lane& lane);

    Random random_{1}; ///< Its own, so that its choices do not change the game's.
};

} // namespace rw::playtest
