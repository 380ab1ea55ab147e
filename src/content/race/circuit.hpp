// A race track, from the closed path "lap" and the "circuit" of a map's plan. docs/race_track.md describes both.
#pragma once

#include "content/ground/scenery.hpp"
#include "content/race/course.hpp"
#include "engine/core/data.hpp"

namespace rw::content {

/// Distances count along the centre line from the start line. A side is -1 for the left and 1 for the right.
struct Circuit {
    struct Bend {
        float from = 0, to = 0; ///< m
        float inside = 1;       ///< Its side.
        float gravel = 0;       ///< m of run-off beyond the usual verge
        bool boards = false;    ///< Has braking boards before it.
    };

    explicit Circuit(const Data& plan);

    /// m from the centre line to the barrier.
    float barrierAt(float along, float side) const;
    /// How much of that is gravel trap.
    float gravelAt(float along, float side) const;
    /// From barrier to barrier.
    Gate gateAt(float along) const;

    Path centre;
    Path line; ///< The racing line.
    std::vector<Bend> bends;
    std::vector<Pose> grid; ///< Pole position first.
    float halfWidth;        ///< m
    float verge, pitVerge;  ///< m from the edge to the barrier: in general, and between stands and pits
    Vec2 pitStraight;       ///< m; from before the line to after it
};

/// Surface, kerbs, run-off, barriers, hoardings and the grid. Call it before anything is planted.
void buildCircuit(Scenery& scenery, const Circuit& circuit, const Data& plan);

/// The lit forms of the gantry's lamps, hidden at first.
struct StartLights {
    std::array<Ref<Object>, 3> red;
    Ref<Object> green;

    /// One more red for each number counted down, and green at 0.
    void show(int count) const;
};

/// Over the line, `span` metres wide, with the text of that term.
StartLights addStartGantry(Scenery& scenery, const PathPoint& line, float span, std::string_view term);

/// Two staggered files behind the start of a closed path, pole position first.
std::vector<Pose> layOutGrid(const Path& centre, std::size_t places);
/// The chequered line and the numbered boxes.
void paintGrid(Scenery& scenery, const PathPoint& line, float width, std::span<const Pose> grid);

} // namespace rw::content
