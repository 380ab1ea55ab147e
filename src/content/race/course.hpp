// The unseen parts of a race course. The caller adds the scripts, which differ between the track and online races.
#pragma once

#include "content/geometry/path.hpp"
#include "engine/scene/object.hpp"

namespace rw::content {

/// A trigger across a course, which begins at the point and reaches that far to either side of it.
struct Gate {
    PathPoint point;
    float left = 10, right = 10; ///< m
    float depth = 4;             ///< m; the fastest car covers 2 in a step
};

Object& addGate(Object& parent, std::string name, const Gate& gate, Layer layer);
/// "Chk<number>".
Object& addCheckpoint(Object& parent, int number, const Gate& gate);
/// "CarPos", the child of a vehicle that enters checkpoints.
Object& addCheckpointSensor(Object& vehicle);

} // namespace rw::content
