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
/// Checkpoints as evenly along a closed course as that spacing in metres allows, from the line on, each with the
/// script `Point`.
template <class Point, class Course>
void addCheckpoints(Object& parent, const Course& course, float spacing) {
    const float length = course.centre.length();
    const int count = int(length / spacing);
    for (int i = 0; i < count; ++i)
        addCheckpoint(parent, i + 1, course.gateAt(length * float(i) / float(count))).template add<Point>();
}
/// "RaceFinishTrigger" on the line, hidden until the last lap. It is armed by the crossing that it is to notice, so it
/// reaches on `depth` metres, to wherever the car has got by then.
Object& addFinishTrigger(Object& parent, Gate line, float depth, Layer layer);
/// "CarPos", the child of a vehicle that enters checkpoints.
Object& addCheckpointSensor(Object& vehicle);

} // namespace rw::content
