#include "vehicle/car/manual_gearbox.hpp"

#include <algorithm>
#include <array>

#include "cockpit/virtualjoystick.hpp"

namespace rw {
namespace {

/// Below this speed, and from the band before it on, the torque is slope × speed + base.
struct Band {
    float below = 0, slope = 0, base = 0;
};

struct Gear {
    float limit; ///< The speed at which it stops pulling.
    std::array<Band, 7> bands;
};

// clang-format off
constexpr Gear kForwardGears[] = {
    {33, {{{30, 3, 300}, {40, 2.5, 350}, {50, 3, 400}}}},
    {40, {{{30, 2.5, 200}, {40, 2.5, 350}, {50, 3, 400}, {60, 3.5, 450}}}},
    {70, {{{20, 2, 70}, {30, 2.2, 150}, {40, 2.5, 200}, {50, 3, 250}, {60, 4, 400}, {70, 4.5, 450}}}},
    {100, {{{30, 1, 30}, {40, 2, 140}, {50, 2.5, 250}, {60, 3, 300}, {70, 3.5, 350}, {80, 4, 400}}}},
    {190, {{{30, 1, 10}, {40, 2, 80}, {50, 2.5, 120}, {60, 3, 170}, {70, 3.5, 300}, {80, 4, 350}, {90, 4.5, 450}}}},
};
// clang-format on

constexpr float kNeutralTorque = 200, kReverseTorque = 300; // N·m

} // namespace

float ManualGearbox::engage(int gear, float speed, float& maxTorque) {
    if (gear == virtualjoystick::kNeutral) {
        maxTorque = kNeutralTorque;
        return 0;
    }
    if (gear == virtualjoystick::kReverse) {
        maxTorque = kReverseTorque;
        // Reverse borrows the last forward gear's share. From a start there is none, and after over-revving it is
        // negative, which would drive forwards.
        return SudongGear > 0 ? SudongGear : 1;
    }
    const Gear& ratio = kForwardGears[gear - 1];
    const auto band = std::ranges::find_if(ratio.bands, [&](const Band& band) { return speed < band.below; });
    if (band != ratio.bands.end())
        maxTorque = band->slope * speed + band->base;
    SudongGear = 1 - speed / ratio.limit;
    return SudongGear;
}

} // namespace rw
