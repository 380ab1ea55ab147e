// What the files that lay out the road test's checkers share.
#pragma once

#include "cockpit/road_test/guidance.hpp"
#include "cockpit/road_test/route_progress.hpp"
#include "content/road_test/test_route.hpp"

namespace rw::content {

/// A rectangle of ground.
struct Patch {
    Spot middle;
    Vec2 size; ///< m across and along
};

/// Between two distances along a straight way, and two to the right of its spine.
Patch patchOf(const Way& way, Vec2 along, Vec2 across);
/// A thin line over all the lanes of a way.
Patch lineAcross(const Way& way, float along);
Patch lineAcross(const Path& path, float along, float width);
/// The middle `width` metres of a lane, as distances to the right of the spine.
Vec2 middleOf(const Lane& lane, float width);

/// Makes trigger volumes below one object, and puts checkers on them.
struct Volumes {
    Object& parent;
    SceneJuhang& referee;

    Object& addVolume(std::string name, const Patch& patch) const;
    template <std::derived_from<Checker> Kind>
    Kind& add(std::string name, const Patch& patch) const {
        return add<Kind>(addVolume(std::move(name), patch));
    }
    template <std::derived_from<Checker> Kind>
    Kind& add(Object& volume) const {
        Kind& checker = volume.add<Kind>();
        checker.imt4 = referee;
        return checker;
    }
    Volumes group(std::string name) const { return {parent.addChild(std::move(name)), referee}; }
};

/// Stop zones, stop lines, zebras and exits on every arm of a four-way junction.
void addJunctionCheckers(const Volumes& volumes, const Junction& junction);
/// Lanes, lines, pavement, speed and the gap for a U-turn.
void addWayCheckers(const Volumes& volumes, const Way& way, const TestCentre& centre);
/// School zones, tunnels and the plan's "limits", which free driving hears too.
void addSoundZones(const Volumes& volumes, const RoadNetwork& roads, const Data& limits);
RouteProgress& addGuidance(const Volumes& volumes, const TestRoute& route,
                           const std::shared_ptr<const GuidanceBanner>& banner);
void addStartZones(const Volumes& volumes, const TestCentre& centre);
/// The finish and the end boxes. Returns the marker that is to stand in the player's own box.
Object& addFinish(const Volumes& volumes, const TestCentre& centre);
/// Returns the truck itself, apart from its checkers.
Object& addStoppedTruck(const Volumes& volumes, const Spot& spot);

} // namespace rw::content
