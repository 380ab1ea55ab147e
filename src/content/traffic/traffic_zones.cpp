/*
 * Places the triggers that make the traffic slow down, signal and stop. addTrafficZones goes
 * through the lanes that the plan drives to their end and gives each what its manoeuvre and
 * junction call for, then adds roundabouts, bus stops and school zones from the network. Zones are
 * narrow boxes along a lane, told apart by tag. Stop walls stand across it, each tied here to a
 * poller with its signal or to a GiveWay.
 */
#include "content/traffic/traffic_zones.hpp"

#include "common/layers.hpp"
#include "common/tags.hpp"
#include "engine/physics/collider.hpp"
#include "world/signals/traffic_lights.hpp"
#include "world/traffic/stop_walls.hpp"

namespace rw::content {
namespace {

using Kind = Junction::Kind;

constexpr float kHeight = 3;          // m
constexpr float kWallPastLine = 1;    // m; cars stop well short of a wall
constexpr float kZoneWidth = 0.6f;    // m; only what drives along the lane touches it
constexpr float kSlowFrom = 34;       // m before the line
constexpr float kSignalFrom = 44;     // m before the line
constexpr float kIntoTurn = 8;        // m past the line
constexpr float kShortOfZebra = 6.8f; // m before the road that a turn ends in
constexpr float kBusWallAhead = 9.5f; // m from the middle of the waiting bus

/// A trigger that stands on the road.
Object& addVolume(Object& parent, std::string_view name, Layer layer, const Spot& spot, Vec2 size) {
    Object& volume = parent.addChild(std::string(name));
    volume.setPose(spot.pose());
    volume.setLayer(layer);
    volume.add<BoxCollider>(Vec3(size.x, kHeight, size.y), kUp * kHeight / 2.0f).setTrigger(true);
    return volume;
}

/// Between two distances along a lane; beyond its end it runs straight on.
Object& addZone(Object& parent, tag::Tag tag, const Lane& lane, float from, float to) {
    // On a 100 m lane, 108 gives the lane's end moved 8 m along its last heading.
    const auto pointAt = [&](float along) {
        const PathPoint point = lane.centre.at(along);
        return point.position + point.forward * std::max(0.0f, along - lane.centre.length());
    };
    // One straight box joins the two points, so in a bend its middle lies off the lane. With a
    // width of only 0.6 m, long zones belong on straight stretches.
    const Vec3 a = pointAt(from), b = pointAt(to);
    Object& zone =
        addVolume(parent, tag, layer::TrafficZone, {(a + b) / 2.0f, headingOf(b - a)}, {kZoneWidth, distance(a, b)});
    zone.setTag(tag);
    return zone;
}

Spot spotOn(const Lane& lane, float along) {
    const PathPoint point = lane.centre.at(along);
    return {point.position, point.heading()};
}

// The wall becomes a child of the poller's object. The caller still has to hand over the signal,
// as the field for it differs: imtS or WalkSignDown.
template <class Poller>
Poller& addPoller(Object& parent, LaneCode code, const Spot& wall, float width = kWallWidth) {
    Object& holder = parent.addChild("StopWallPoller");
    auto& poller = holder.add<Poller>();
    poller.CollName = code;
    poller.CollinderN = addStopWall(holder, wall, width);
    return poller;
}

bool onSideStreet(const Arm& arm) {
    return arm.junction->kind == Kind::FourWayLights && arm.number % 2 == 0;
}

/// Right turns, too, wait for green: the traffic could not give way on red.
void addStopLine(Object& parent, const Lane& lane, Manoeuvre manoeuvre) {
    using enum LaneCode;
    const Arm& arm = *lane.way->to;
    const Spot wall = spotOn(lane, lane.centre.length()).moved(kForward * kWallPastLine);
    const bool left = manoeuvre == Manoeuvre::Left;
    // A right turn counts as straight here: from lane 1 of a main street it gets Straight, from
    // lane 2 OuterStraight, and from a side street SideStraight.
    const LaneCode code = onSideStreet(arm) ? (left ? SideLeft : SideStraight)
                          : left            ? Left
                          : lane.number > 1 ? OuterStraight
                                            : Straight;
    // Tested by the light's type and before the junction's kind, because an arm with this light is
    // polled through a lamp object and gets the code Right whatever the manoeuvre. A null light
    // falls through to the other branches.
    if (const auto* through = dynamic_cast<SignLightAni_3Way_L2*>(arm.light.get()))
        addPoller<AiCarStopColl>(parent, Right, wall).WalkSignDown = through->HidenSignLeft_G;
    else if (arm.junction->kind == Kind::ThreeWayLights)
        addPoller<AiCarStopCollUp3Way4_2>(parent, code, wall).imtS = arm.light;
    else if (arm.number == 2)
        addPoller<AiCarStopCollUp2>(parent, code, wall).imtS = arm.light;
    else if (arm.number == 4)
        addPoller<AiCarStopCollUp3>(parent, code, wall).imtS = arm.light;
    else
        addPoller<AiCarStopCollUp>(parent, code, wall).imtS = arm.light;
}

void addZebraWall(Object& parent, const Turn& turn) {
    const Ref<Object>& lamp = turn.to->way->from->dontWalkLamp;
    if (!lamp)
        return;
    // The car meets it at a slant, coming from the right.
    const Spot wall = spotOn(*turn.to, 0).moved({1.6f, 0, -kShortOfZebra});
    // The code goes by the street the car comes from, while the lamp belongs to the road it turns
    // into.
    const LaneCode code = onSideStreet(*turn.from->way->to) ? LaneCode::SideRight : LaneCode::Right;
    addPoller<AiCarStopColl>(parent, code, wall, 4.4f).WalkSignDown = lamp;
}

void addSignalZone(Object& parent, const Lane& lane, bool left, bool easesOff) {
    const float end = lane.centre.length();
    const auto add = [&](tag::Tag tag) { addZone(parent, tag, lane, end - kSignalFrom, end + kIntoTurn); };
    // Junctions without lights and lanes with buses get this single zone. The others get two over
    // the same 52 m, from 44 m before the line to 8 m past it.
    if (!easesOff)
        return add(left ? tag::ArrowLigStart2 : tag::ArrowLigStart3);
    add(tag::ArrowLigStart);
    if (onSideStreet(*lane.way->to))
        add(left ? tag::AICarLightCol31 : tag::AICarLightCol33);
    else
        add(left ? tag::AICarLightCol41 : tag::AICarLightCol44);
}

void addApproach(Object& parent, const Lane& lane, const std::vector<Turn>& turns, bool hasBuses) {
    const Junction& junction = *lane.way->to->junction;
    // The first turn can speak for all, since the plan gives a lane one manoeuvre, whatever the
    // number of exits.
    const Manoeuvre manoeuvre = turns.front().manoeuvre;
    const float end = lane.centre.length();
    if (manoeuvre != Manoeuvre::Straight)
        addSignalZone(parent, lane, manoeuvre == Manoeuvre::Left, junction.hasLights() && !hasBuses);
    if (!junction.hasLights())
        return;
    addStopLine(parent, lane, manoeuvre);
    // For a right turn the zone lasts until 8 m past the line, so it covers the start of the bend;
    // otherwise it ends 6 m before the line.
    addZone(parent, tag::SlowZone, lane, end - kSlowFrom, end + (manoeuvre == Manoeuvre::Right ? kIntoTurn : -6));
    if (manoeuvre == Manoeuvre::Right)
        for (const Turn& turn : turns)
            addZebraWall(parent, turn);
}

void addRoundabout(Object& parent, const Junction& junction, const TrafficPlan& plan) {
    constexpr float kSlowRadius = 52; // m
    Object& slow = parent.addChild("SlowZone");
    slow.setPosition(junction.centre);
    slow.setTag(tag::SlowZone);
    slow.setLayer(layer::TrafficZone);
    slow.add<SphereCollider>(kSlowRadius).setTrigger(true);

    // The ring has priority. Whoever is on the quarter before an entry is about to pass it.
    for (const Arm& arm : junction.arms) {
        // A wall where nobody enters would only be in the way of those who pass it.
        if (std::ranges::none_of(arm.in->lanes, [&](const Lane& lane) { return plan.turns.contains(&lane); }))
            continue;
        // Faces from the arm towards the centre, so in the offsets below negative z lies on the
        // arm's side of the centre.
        const Spot inwards{junction.centre, arm.heading + 180};
        const float half = arm.in->road->profile.halfWidth();
        // Covers x from -25 to 1 and z from -25 to -3, the quarter to the left of the entry, from
        // which the ring's traffic comes.
        Object& watch = addVolume(parent, "GiveWay", layer::Checker, inwards.moved({-12, 0, -14}), {26, 22});
        // The wall reaches from 0.5 m beside the arm's middle to 3.5 m beyond its half width, so
        // it spans the entering side alone: with a half width of 8 it is 11 m wide around x = 6.
        watch.add<GiveWay>().wall =
            addStopWall(parent, inwards.moved({half / 2 + 2, 0, -roundabout::kKerb - 3}), half + 3);
    }
}

void addBusStop(Object& parent, const Stop& stop) {
    const Lane& lane = stop.way->lanes.back();
    // The stop's place is measured along the outermost lane. For a stop at 60 m the zone runs from
    // 62 to 69.5 m, and the wall stands at its far end.
    const float along = lane.centre.nearest(stop.spot.position);
    Object& zone = addZone(parent, tag::BusZone2, lane, along + 2, along + kBusWallAhead);
    addVolume(zone, "Busstop", layer::BusStopWall, spotOn(lane, along + kBusWallAhead), {kLaneWidth, 0.3f})
        .setTag(tag::BusZone);
}

void addSchoolZone(Object& parent, const Zone& school) {
    // Covers both directions but no pockets. On a 200 m lane with the school from 90 to 170 m the
    // zone runs from 75 to 154 m, which leaves 12 m before the slow zone of the lights.
    for (const Way& way : school.road->ways)
        for (const Lane& lane : way.lanes)
            if (const Vec2 span = school.spanOn(way); lane.number > 0)
                // Leaving one slow zone ends them all, so it must not reach the next.
                addZone(parent, tag::SlowZone, lane, span.x - 15,
                        std::min(span.y, lane.centre.length() - kSlowFrom - 12));
}

} // namespace

Object& addStopWall(Object& parent, const Spot& spot, float width) {
    // Being a trigger, the wall holds nobody up by contact; its layer and tag are what mark it.
    Object& wall = addVolume(parent, "StopWall", layer::StopWall, spot, {width, 0.3f});
    wall.setTag(tag::AIStopWall);
    return wall;
}

void addTrafficZones(Object& parent, const RoadNetwork& network, const TrafficPlan& plan,
                     const std::set<const Lane*>& busLanes) {
    // A lane missing from the plan's turns gets no approach: either no route uses it, or the
    // routes on it leave for the pocket before its end.
    for (const Way* way : network.ways())
        for (const Lane& lane : way->lanes)
            if (const auto turns = plan.turns.find(&lane); turns != plan.turns.end())
                addApproach(parent, lane, turns->second, busLanes.contains(&lane));
    for (const Junction& junction : network.junctions)
        if (junction.kind == Kind::Roundabout)
            addRoundabout(parent, junction, plan);
    for (const Stop& stop : network.busStops)
        addBusStop(parent, stop);
    for (const Zone& zone : network.zones)
        if (zone.kind == Zone::Kind::School)
            addSchoolZone(parent, zone);
}

} // namespace rw::content
