/*
 * Sets out lamps, trees, furniture and bystanders at even steps along pavements and planted
 * islands. The number of a step decides what stands there, and on a pavement a step that is left
 * empty still counts, so the rhythm carries on after a gap. Random choices draw on the scenery's
 * generator, so a change in the order of the calls can change what comes later.
 */
#include "content/ground/paving.hpp"
#include "content/props/bystanders.hpp"
#include "content/props/furniture.hpp"
#include "content/roads/streets.hpp"
#include "content/roads/townscape.hpp"

namespace rw::content {
namespace {

constexpr float kShopperShare = 0.2f;
constexpr float kSlot = 9;          // m between the places along a kerb
constexpr float kClearOfSigns = 28; // m after a junction in which no tree hides the speed limit

bool isKeptClear(const RoadNetwork& network, const Way& way, float along, Vec3 point) {
    const auto atDriveway = [&](const Rect& area) {
        return distance(inPlan(point), glm::clamp(inPlan(point), area.min(), area.max())) < 4;
    };
    // Ways are told apart by address, so `way` has to be the network's own and not a copy.
    const auto atStop = [&](const Stop& stop) { return stop.way == &way && std::abs(stop.along - along) < 8; };
    const auto atZone = [&](const Zone& zone) {
        // With a span from 100 to 160 m, a school zone keeps 76 to 103 m clear, while a tunnel
        // keeps 76 to 184 m clear, past both of its ends.
        const Vec2 span = zone.spanOn(way);
        // Only the sign at a school zone's start needs to be seen.
        return zone.road == way.road && along > span.x - 24 &&
               along < (zone.kind == Zone::Kind::Tunnel ? span.y + 24 : span.x + 3);
    };
    return std::ranges::any_of(network.driveways, atDriveway) || std::ranges::any_of(network.busStops, atStop) ||
           std::ranges::any_of(network.zones, atZone);
}

void addStreetTree(Scenery& scenery, Tree kind, const Spot& spot) {
    MeshBuilder pit;
    pit.part(surface::Paving)
        .color(Color::hex(0x6b604c))
        .floor(spot.outlineOf({-0.8f, -0.8f, 1.6f, 1.6f}), spot.position.y + 0.012f);
    scenery.add(pit, Role::Ground);
    plantTree(scenery, kind, spot.position, 0.86f, TreeDetail::Street);
}

/// Lamp, tree, something small, tree, and so on.
void furnishPavement(Scenery& scenery, const RoadNetwork& network, const Way& way,
                     const std::vector<District>& districts) {
    // The bench is listed twice, so it comes up half the time.
    constexpr std::string_view kSmallThings[] = {"bench", "planter", "bin", "bench"};
    int slot = 0;
    for (float along = kSlot; along < way.kerb.length() - kSlot / 2; along += kSlot, ++slot) {
        const PathPoint kerb = way.kerb.at(along);
        const auto spot = [&](float offKerb) {
            return Spot{kerb.beside(offKerb) + kUp * kKerbHeight, kerb.heading() + 90};
        };
        // Looked up 10 m in from the kerb, on the land beside the road, as that is whose manner
        // the pavement follows.
        const District* district = districtAt(districts, kerb.beside(10));
        if (!district || isKeptClear(network, way, along, kerb.position))
            continue;
        if (slot % 2 == 0 && !district->signs.empty() && scenery.random().chance(kShopperShare))
            addBystanders(scenery, spot(3.6f).moved(kRight * 3.0f), scenery.random().rangeInt(1, 3));
        // Slots 0 to 3 lie at 9, 18, 27 and 36 m and get a lamp, a tree, a small thing and a tree.
        // After a junction with lights the tree at 18 m is left out, being within kClearOfSigns,
        // and the one at 36 m is planted.
        if (slot % 4 == 0)
            scenery.place(*furniture("streetLamp"), spot(0.8f));
        else if (slot % 4 == 2)
            scenery.place(*furniture(scenery.random().pick(kSmallThings), district->color), spot(1.7f));
        else if (along > kClearOfSigns || !way.from->junction->hasLights())
            addStreetTree(scenery, district->trees.front(), spot(2.2f));
    }
}

void furnishIsland(Scenery& scenery, const Road& road, Vec2 span, const std::vector<District>& districts) {
    int slot = 0;
    for (const PathPoint& point : road.ways[0].spine.slice(span.x + 6, span.y - 6).every(7)) {
        // Lamps fall on each fourth point, 28 m apart, with bushes on the odd points and poplars
        // on the rest. Without a district there is no colour for a lamp, so a poplar takes its
        // place.
        const District* district = districtAt(districts, point.position);
        const Vec3 foot = point.position + kUp * kKerbHeight;
        if (district && slot % 4 == 0)
            scenery.place(*furniture("twinLamp", district->color), {foot, point.heading() + 90});
        else
            plantTree(scenery, slot % 2 ? Tree::FloweringBush : Tree::Poplar, foot, slot % 2 ? 1.2f : 0.8f,
                      TreeDetail::Street);
        ++slot;
    }
}

} // namespace

void furnishStreets(Scenery& scenery, const RoadNetwork& network, const std::vector<District>& districts) {
    for (const Stop& stop : network.busStops)
        addBystanders(scenery, stop.spot.moved({3.6f, kKerbHeight, 3.6f}, -100), 2);
    for (const Road& road : network.roads) {
        if (const auto span = islandOf(road))
            furnishIsland(scenery, road, *span, districts);
        if (road.profile.pavement > 0)
            for (const Way& way : road.ways)
                furnishPavement(scenery, network, way, districts);
    }
}

} // namespace rw::content
