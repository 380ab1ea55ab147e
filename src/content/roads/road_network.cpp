/*
 * Answers questions about a network that is already laid out: lookups by name, number or position,
 * and places measured along a way. Lookups by manoeuvre or arm number return null when nothing
 * fits, those by junction name throw, and nearestLane falls back to a default. What they return
 * points into the network itself.
 */
#include "content/roads/road_network.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"

namespace rw::content {

const Turn* Lane::turn(Manoeuvre manoeuvre) const {
    const auto found = std::ranges::find(turns, manoeuvre, &Turn::manoeuvre);
    return found == turns.end() ? nullptr : &*found;
}

Spot Way::spot(float along, float toRight) const {
    const PathPoint point = spine.at(along);
    return {point.beside(toRight), point.heading()};
}

Path Arm::stopLine() const {
    const RoadProfile& profile = in->road->profile;
    const PathPoint end = in->spine.at(in->spine.length());
    // From the left edge of the first lane to the right edge of the last. With the default profile
    // that is 0.3 m to 7.5 m from the spine; a pocket moves the start to -1.8 m.
    return Path::line(end.beside(profile.offsetOf(in->lanes.front().number) - kLaneWidth / 2),
                      end.beside(profile.halfWidth() - kGutter));
}

const Arm* Junction::arm(int number) const {
    const auto found = std::ranges::find(arms, number, &Arm::number);
    return found == arms.end() ? nullptr : &*found;
}

Vec2 Zone::spanOn(const Way& way) const {
    // On the way back, distances count from the other end and the bounds swap: 30 to 80 m of a 200
    // m road becomes 120 to 170 m.
    return &way == &road->ways[0] ? Vec2(from, to) : way.spine.length() - Vec2(to, from);
}

const Junction& RoadNetwork::junction(std::string_view name) const {
    const auto found = std::ranges::find(junctions, name, &Junction::name);
    if (found == junctions.end())
        throw std::out_of_range(format("no junction is named {}", name));
    return *found;
}

const Way& RoadNetwork::way(std::string_view fromJunction, std::string_view toJunction) const {
    for (const Arm& arm : junction(fromJunction).arms)
        if (arm.out->to->junction->name == toJunction)
            return *arm.out;
    throw std::out_of_range(format("no road leads from {} to {}", fromJunction, toJunction));
}

std::vector<const Way*> RoadNetwork::ways() const {
    std::vector<const Way*> all;
    for (const Road& road : roads)
        all.insert(all.end(), {&road.ways[0], &road.ways[1]});
    return all;
}

const Lane& RoadNetwork::nearestLane(Vec3 position, float heading) const {
    // There must be at least one road. This first lane is also the answer when no lane runs within
    // 90 degrees of the heading.
    const Lane* nearest = &roads.front().ways[0].lanes.front();
    float least = kInfinity;
    for (const Way* way : ways())
        for (const Lane& lane : way->lanes) {
            // The direction is tested at the closest point, so a lane that bends is judged by how
            // it runs there.
            const PathPoint point = lane.centre.at(lane.centre.nearest(position));
            const float gap = distance(point.position, position);
            if (gap < least && dot(point.forward, bearing(heading)) >= 0) {
                least = gap;
                nearest = &lane;
            }
        }
    return *nearest;
}

} // namespace rw::content
