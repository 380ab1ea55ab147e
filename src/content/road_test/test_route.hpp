// The way that the road test takes through the city.
#pragma once

#include "content/city/city.hpp"

namespace rw::content {

struct TestLeg {
    const Way* way = nullptr;
    float from = 0; ///< m along the way at which the route has joined it
    float to = 0;   ///< m along it at which the manoeuvre begins
    Manoeuvre manoeuvre = Manoeuvre::Straight;
    /// From the leftmost lane that allows the manoeuvre. Null on the last leg, which turns into the test centre.
    const Turn* turn = nullptr;
};

/// A town's scene shares one: scene.findShared<TestRoute>(). A town without a test fills in only its roads.
struct TestRoute {
    std::shared_ptr<const RoadNetwork> roads;
    TestCentre centre;
    std::vector<TestLeg> legs;

    float length() const; ///< m
    /// From the start to the end lanes, down the middle of each road, for the map.
    Path path() const;
    /// It ends in the middle of that car's end box.
    const Path& endLaneFor(CarSlot slot) const { return centre.endLanes[isManual(slot) ? 0 : 1]; }
};

/// From a list of junctions' names. It must begin on the road that the test centre lets out on, end on the one that
/// leads into it, and pass only four-way lights, since no others can be judged.
TestRoute planTestRoute(const City& city, const Data& junctions);

/// The phase of its light on which a turn is made, if it has a light.
float goPhaseOf(const Turn& turn);

} // namespace rw::content
