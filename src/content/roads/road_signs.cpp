/*
 * Puts up the signs beside and above the roads, with the school railings and bus shelters.
 * addRoadSigns goes through the ways, then the school zones, once for each way, and then the bus
 * stops. Most signs get their foot from roadside, which reads the finished kerb, so the network
 * must be fully laid out before.
 */
#include "content/ground/paving.hpp"
#include "content/props/fences.hpp"
#include "content/props/furniture.hpp"
#include "content/props/signs.hpp"
#include "content/roads/streets.hpp"

namespace rw::content {
namespace {

// The road paint of a school zone spells out its 30 separately, so the two must be changed
// together.
constexpr int kSchoolLimit = 30;
constexpr Color kOutOfTown = Color::hex(0x1b7d52);

/// On the pavement, so many metres from the kerb.
Spot roadside(const Way& way, float along, float offKerb = 1) {
    // Looks for the kerb from the edge of the carriageway, so the spot moves outwards with the
    // kerb at a bay. The yaw is the way's and not the kerb's, which keeps signs square to the
    // traffic beside a taper.
    const PathPoint kerb = way.kerb.at(way.kerb.nearest(way.spot(along, way.road->profile.halfWidth()).position));
    return {kerb.beside(offKerb) + kUp * kKerbHeight, way.spot(along).yaw};
}

void addSpeedLimit(Scenery& scenery, const Spot& spot, int limit) {
    addSign(scenery, spot, {SignPlan::Form::Roundel, {std::to_string(limit)}, Vec2(1.2f), 2.3f, hue::Red});
}

/// A board that a post on the pavement holds out over the outer lanes.
void addOverheadSign(Scenery& scenery, const Spot& foot, SignPlan plan) {
    constexpr float kClearance = 5.2f, kOut = 5.5f; // m
    // The height of the board's middle: a board 1.4 m tall hangs at 5.9 m and its post ends at 6.3
    // m. Form and clearance are overwritten below, so a caller's values for them have no effect.
    const float height = kClearance + plan.size.y / 2;
    MeshBuilder post;
    post.color(hue::Steel).lathe({{0.2f, 0}, {0.14f, height + 0.4f}}, 6);
    post.cone(kUp * height, {-kOut - plan.size.x / 3, height, 0}, 0.11f, 0.09f, 5, false);
    scenery.place({.mesh = post.share(), .role = Role::Structure, .obstacle = {0.4f, height, 0.4f}}, foot);
    plan.form = SignPlan::Form::Plate;
    plan.clearance = kClearance;
    addSign(scenery, foot.moved({-kOut, 0, -0.18f}), plan);
}

void addSchoolSigns(Scenery& scenery, const Way& way, Vec2 span) {
    const Spot entry = roadside(way, span.x);
    addOverheadSign(scenery, entry,
                    {.lines = {scenery.translate("city.schoolZone")},
                     .size = {6, 1.4f},
                     .color = hue::Yellow,
                     .textColor = hue::Graphite});
    // The board reaches from -2.5 to -8.5 m, and the disc, 1.7 m wide, starts at -8.75, just
    // beyond it. With its lower edge at 5.05 m its middle is at 5.9 m, level with the board's.
    addSign(scenery, entry.moved({-9.6f, 0, -0.2f}),
            {SignPlan::Form::Disc, {std::to_string(kSchoolLimit)}, Vec2(1.7f), 5.05f, hue::Red});
    addSpeedLimit(scenery, roadside(way, (span.x + span.y) / 2), kSchoolLimit);
    addSpeedLimit(scenery, roadside(way, span.y + 3), way.road->profile.speedLimit);
    addFence(scenery, way.spine.slice(span.x, span.y).offset(way.road->profile.halfWidth() + 0.45f, kKerbHeight),
             Fence::Railing, hue::Yellow);
}

void addWaySigns(Scenery& scenery, const Way& way) {
    const float end = way.spine.length();
    if (way.from->junction->hasLights() && end > 100)
        addSpeedLimit(scenery, roadside(way, 24), way.road->profile.speedLimit);
    // Stands on the median, 4 m before the taper. The island ends 2 m before the taper, so the
    // sign is 2 m inside it and is raised to its kerb height.
    if (way.allowsUTurn())
        addSign(scenery, way.spot(end - kPocketLength - kPocketTaper - 4).moved(kUp * kKerbHeight),
                {.lines = {scenery.translate("city.uTurn"), scenery.translate("city.onLeftArrow")},
                 .size = {2.4f, 1.4f},
                 .clearance = 2.2f});
    if (way.to->junction->kind == Junction::Kind::End && !way.road->term.empty())
        addOverheadSign(scenery, roadside(way, 6),
                        {.lines = {scenery.translate(way.road->term)}, .size = {5.5f, 1.6f}, .color = kOutOfTown});
    // The same approaches that get a broken give-way line from paintApproach.
    const Junction::Kind ahead = way.to->junction->kind;
    if (ahead == Junction::Kind::Roundabout || (ahead == Junction::Kind::Priority && way.to->number == 1))
        addSign(scenery, roadside(way, end - 2),
                {.lines = {scenery.translate("city.giveWay")},
                 .size = {1.5f, 0.8f},
                 .clearance = 2.2f,
                 .color = hue::White,
                 .textColor = hue::Red});
}

void addBusShelter(Scenery& scenery, const Stop& stop) {
    const Spot shelter = roadside(*stop.way, stop.along, 2.6f).moved({}, 90);
    scenery.place(*furniture("shelter"), shelter);
    addSign(scenery, roadside(*stop.way, stop.along + 6),
            {.lines = {scenery.translate("city.bus")}, .size = {0.9f, 0.6f}, .clearance = 2.4f});
}

} // namespace

void addRoadSigns(Scenery& scenery, const RoadNetwork& network) {
    for (const Way* way : network.ways())
        addWaySigns(scenery, *way);
    for (const Zone& zone : network.zones)
        if (zone.kind == Zone::Kind::School)
            for (const Way& way : zone.road->ways)
                addSchoolSigns(scenery, way, zone.spanOn(way));
    for (const Stop& stop : network.busStops)
        addBusShelter(scenery, stop);
}

} // namespace rw::content
