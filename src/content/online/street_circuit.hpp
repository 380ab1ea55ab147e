// The closed streets of the online race, from assets/maps/street_circuit.json.
#pragma once

#include "content/race/circuit.hpp"

namespace rw::content {

/// In world space.
struct StreetCircuit {
    Path centre;
    float halfWidth = 0;    ///< m to the barriers
    std::vector<Pose> grid; ///< Pole position first.
    std::vector<Vec3> starPoints;
    std::vector<Spot> fans; ///< Beside the start.
    StartLights lights;

    Gate gateAt(float along) const { return {centre.at(along), halfWidth + 2, halfWidth + 2}; }
};

/// Barriers, arrow boards, the grid and the gantry, on the city's ground at that height.
StreetCircuit buildStreetCircuit(Scene& scene, float groundHeight);

} // namespace rw::content
