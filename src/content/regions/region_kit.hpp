// What the places of the open world are built from. docs/regions.md describes the keys that it reads from a plan.
#pragma once

#include "content/maps/map_plan.hpp"
#include "content/maps/plan_item.hpp"
#include "world/regions/day_night.hpp"

namespace rw::content {

/// A box for the player's vehicle to drive into, standing on a spot in its parent's space.
Object& addVolume(Object& parent, std::string name, const Spot& foot, Vec3 size);
/// One that takes in all that is above an area of the map, and well below it.
Object& addVolume(Object& parent, std::string name, const Rect& area);

template <class T>
T& addTrigger(Object& parent, const Spot& foot, Vec3 size) {
    return addVolume(parent, "Volume", foot, size).add<T>();
}
template <class T>
T& addTrigger(Object& parent, const Rect& area) {
    return addVolume(parent, "Volume", area).add<T>();
}

/// One of the plan's "areas", and one of its "paths".
Rect areaOf(const Data& plan, std::string_view name);
Path pathOf(const Data& plan, std::string_view name);

/// The plan's list of items of that name, merged below a new child so that it can be switched.
Object& addPiece(Object& parent, const Data& plan, const std::string& list, bool night = false);
/// The plan's "gifts", in the parent's space.
void addGifts(Object& parent, const Data& plan);

/// A shimmering curtain to fill an arch, with the volume that takes a portal's script.
Object& addPortalCurtain(Object& parent, const Spot& foot, Color color);
template <class T>
void addPortal(Object& parent, const Spot& foot, Color color) {
    addPortalCurtain(parent, foot, color).add<T>();
}

inline constexpr float kBoreHalfWidth = 8, kBoreHeight = 7.5f; // m
inline constexpr float kBoreWalk = 1.2f;                       ///< m, the width of the raised walk along each wall
struct BoreSize {
    float halfWidth = kBoreHalfWidth; ///< m from the middle to either wall
    float height = kBoreHeight;       ///< m from the road to the crown
};
/// A lit tunnel along a path, under a mound, with a raised walk along each wall. It brings no road.
void addBore(Scenery& scenery, const Path& axis, const BoreSize& size = {});

/// Rocks that slope from the edge of a basin down into its water.
void addShore(Scenery& scenery, const Rect& basin);
/// Level water, below a new child whose origin is at `origin` of the parent. The outline is in the parent's space too.
Object& addWaterSheet(Object& parent, std::string name, Vec3 origin, const Outline& outline);

/// A sun with its clock, which is to be given to `cycle`'s object.
void addSunLamp(DayCycle& cycle, const Environment& daylight);
Object& addFixedSun(Object& parent, const Environment& daylight);

} // namespace rw::content
