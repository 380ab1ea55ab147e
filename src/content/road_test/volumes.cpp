/*
 * Works out rectangles of ground from distances along and across a way or a path, and makes a
 * trigger box from such a rectangle.
 */
#include "content/road_test/volumes.hpp"

#include "common/layers.hpp"

namespace rw::content {
namespace {

constexpr float kHeight = 3;  // m
constexpr float kThin = 0.4f; // m

} // namespace

// Distances of 10 to 14 m along and 0 to 3 m across give a patch 3 by 4 m, centred 1.5 m right of
// the spine and 12 m on.
Patch patchOf(const Way& way, Vec2 along, Vec2 across) {
    // Measured from the start, since a patch may reach past either end of the spine.
    const Vec3 middle{(across.x + across.y) / 2, 0, (along.x + along.y) / 2};
    return {way.spot(0).moved(middle), {across.y - across.x, along.y - along.x}};
}

Patch lineAcross(const Way& way, float along) {
    return patchOf(way, {along, along + kThin}, {0.5f, way.road->profile.halfWidth()});
}

// Centred on `along`, whereas the line over a way begins there.
Patch lineAcross(const Path& path, float along, float width) {
    const PathPoint point = path.at(along);
    return {{point.position, point.heading()}, {width, kThin}};
}

// A lane centred 4.5 m out with a width of 0.6 m gives 4.2 to 4.8 m.
Vec2 middleOf(const Lane& lane, float width) {
    return lane.way->road->profile.offsetOf(lane.number) + Vec2(-width, width) / 2.0f;
}

Object& Volumes::addVolume(std::string name, const Patch& patch) const {
    Object& volume = parent.addChild(std::move(name));
    volume.setPose(patch.middle.pose());
    volume.setLayer(layer::Checker);
    // Raised by half its height, so that the box stands on the ground.
    volume.add<BoxCollider>(Vec3(patch.size.x, kHeight, patch.size.y), kUp * (kHeight / 2)).setTrigger(true);
    return volume;
}

} // namespace rw::content
