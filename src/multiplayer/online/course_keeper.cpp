#include "multiplayer/online/course_keeper.hpp"

#include "multiplayer/track/grid_start.hpp"

namespace rw {

void CourseKeeper::remember(const Object& checkpoint) {
    Pose& pose = cockpit().startPose;
    pose = {{checkpoint.position().x, pose.position.y, checkpoint.position().z}, checkpoint.rotation()};
}

void CourseKeeper::check() {
    constexpr float kFarthest = 80; // m; the back of the grid is nearer to the line than this
    constexpr float kDeepest = 3;   // m
    Body& body = drivenBody(cockpit());
    const Vec3 away = body.object().position() - cockpit().startPose.position;
    if (length(away) > kFarthest || away.y < -kDeepest)
        body.placeAtRest(cockpit().startPose);
}

} // namespace rw
