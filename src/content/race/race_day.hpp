// What the track and the online race wire alike.
#pragma once

#include "content/race/circuit.hpp"
#include "content/screens/race_screens.hpp"

namespace rw {
class CountSelector;
class StartRelease;
} // namespace rw

namespace rw::content {

Object& addHidden(Scene& scene, std::string name);

void bind(CountSelector& selector, const CountRow& row);

/// The race clock on the read-outs, below a hidden object: it runs while that is shown.
Object& addRaceClock(Scene& scene, const RaceReadouts& readouts);

struct RaceStart {
    Ref<Object> countdown;     ///< Show it to count down, start the clock and free the cars.
    Ref<StartRelease> release; ///< It still needs the player.
};
RaceStart addRaceStart(Scene& scene, const RaceReadouts& readouts, const StartLights& lights);

/// People who cheer, below one hidden object.
Object& addFans(Scene& scene, const std::vector<Spot>& places);

} // namespace rw::content
