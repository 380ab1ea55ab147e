/*
 * Lays the strips and zones that judge or announce driving along a way. addWayCheckers handles one
 * direction at a time, so a road needs a call for each of its ways, and the two calls share the
 * centre line between them. addSoundZones works apart from that, from the network's zones and the
 * plan's limits. Positions are distances from the way's start and to the right of its spine, so
 * ground on the left has negative offsets.
 */
#include "cockpit/road_test/lane_checkers.hpp"
#include "cockpit/road_test/line_checkers.hpp"
#include "cockpit/road_test/sound_zones.hpp"
#include "cockpit/road_test/stop_lines.hpp"
#include "content/maps/plan_item.hpp"
#include "content/road_test/volumes.hpp"
#include "content/sounds/sounds.hpp"

namespace rw::content {
namespace {

constexpr float kLaneStrip = 0.6f; // m wide
constexpr float kLineStrip = 0.04f;
/// m past the mouth at which lanes and lines begin to count: a bus has left the exit's checkers by then.
constexpr float kSettled = 16;
constexpr float kUTurnSettled = kUTurnBefore + 34; // m; the same on the far side of a U-turn
constexpr float kUTurnGap = 24;                    // m
constexpr float kKerbOverhang = 1;                 // m by which a body may swing over the kerb
constexpr float kGatewayWidth = 9;                 // m to either side of a way through the kerb
constexpr float kKerbPiece = 14;                   // m

Vec2 lineAt(float offset) {
    return offset + Vec2(-kLineStrip, kLineStrip) / 2.0f;
}

void addLine(const Volumes& volumes, std::string name, LineCode code, const Patch& patch) {
    volumes.add<GamjumLinecollider>(std::move(name), patch).CollName = code;
}

void addLanes(const Volumes& volumes, const Way& way) {
    const RoadProfile& profile = way.road->profile;
    // The last kSolidLength metres have a solid divider; the broken one and the lane strips stop
    // where that stretch begins.
    const float end = way.spine.length(), solid = end - kSolidLength;
    // A car that turns round on the opposite way arrives here kUTurnBefore metres from the start
    // and still has to straighten up, so lanes and lines begin 34 m after that.
    const float from = way.opposite->allowsUTurn() ? kUTurnSettled : kSettled;
    for (const Lane& lane : way.lanes) {
        // The pocket has no strip: the signal for the turn covers the way into it.
        if (lane.number > 0)
            volumes.add<CharoChange>("Lane", patchOf(way, {from, solid}, middleOf(lane, kLaneStrip))).CharoColl =
                lane.number;
        // The outermost lane has the kerb on its right and no divider.
        if (lane.number == profile.lanes)
            continue;
        // The right edge of the lane. A lane 3 m wide centred at 4.5 m has its divider at 6 m,
        // with a strip from 5.98 to 6.02 m.
        const Vec2 divider = lineAt(middleOf(lane, kLaneWidth).y);
        // The pocket's divider has no broken part, so it gets the solid strip alone.
        if (lane.number > 0)
            addLine(volumes, "LaneLine", LineCode::LaneLine, patchOf(way, {from, solid}, divider));
        // A long vehicle swings out a little as it begins to turn.
        const bool swings = lane.turn(Manoeuvre::UTurn);
        addLine(volumes, "SolidLine", LineCode::SolidLine,
                patchOf(way, {swings ? end - kUTurnBefore / 2 : solid + 2, end - 1}, divider));
    }
    volumes.add<StopLinecollider1>("Speed", patchOf(way, {0, end}, {0, profile.halfWidth()})).InColl =
        StopLinecollider1::kOpenRoad;
}

/// Its half of the line; the way opposite has the other.
void addCentreLine(const Volumes& volumes, const Way& way) {
    constexpr float kCornerCut = 6; // m before the stop line from which a left turn may cross it
    // Where the road begins to widen for the pocket.
    const float end = way.spine.length(), taper = end - kPocketLength - kPocketTaper;
    const auto add = [&](float from, float to, float offset) {
        addLine(volumes, "CentreLine", LineCode::CentreLine, patchOf(way, {from, to}, lineAt(offset)));
    };
    // The half is one of length: this way covers the line from its midpoint to its end. Without a
    // pocket, a way of 200 m has its strip from 100 to 194 m.
    if (!way.hasPocket())
        return add(end / 2, end - kCornerCut, 0);
    add(end / 2, taper, 0);
    addLine(volumes, "Hatching", LineCode::Hatching, patchOf(way, {taper + 1, taper + 8}, {-1.5f, 0.2f}));
    // Beside the pocket the line runs half a lane left of the spine, since the pocket takes up
    // that ground. Where a U-turn is allowed the strip stops at the start of the gap, so that
    // turning there does not count as crossing the centre line.
    add(taper + 8, way.allowsUTurn() ? end - kUTurnBefore - kUTurnGap / 2 : end - kCornerCut, -kLaneWidth / 2);
}

// Two volumes follow the manoeuvre: the gap in the centre line, where it starts, and a line across
// the opposite way, where it is over.
void addUTurn(const Volumes& volumes, const Way& way) {
    const float middle = way.spine.length() - kUTurnBefore;
    Object& gap = volumes.addVolume("UTurnGap",
                                    patchOf(way, middle + Vec2(-kUTurnGap, kUTurnGap) / 2.0f, lineAt(-kLaneWidth / 2)));
    // The line, course and lamp checkers share one volume, so a single crossing reaches all three.
    volumes.add<GamjumLinecollider>(gap).CollName = LineCode::UTurnGap;
    volumes.add<CourseOutCk>(gap).CollInN = CourseOutCk::kUTurn;
    // The cast throws if the arm's light is of another kind, so a way that allows a U-turn has to
    // end at one of these.
    const auto& light = dynamic_cast<const SignLightAniILBAN&>(*way.to->light);
    auto& lamps = volumes.add<UturnLinecolliderIlban_1>(gap);
    lamps.C_Left = light.Ilban_R_Left;
    lamps.H_Green = light.Ilban_G;

    // Lies 6 m before the opposite way's lanes and lines begin to count, so the turn is closed
    // before they judge the car.
    Object& done = volumes.addVolume("UTurnDone", lineAcross(*way.opposite, kUTurnSettled - 6));
    volumes.add<CourseOutCk>(done).CollOutN = CourseOutCk::kUTurn;
    volumes.add<StopLinecolliderCrossOut>(done);
}

void addPavement(const Volumes& volumes, const Path& kerb, const TestCentre& centre) {
    // Moved outwards by the permitted overhang, then cut into short pieces so that straight boxes
    // can follow a curved kerb.
    const Path edge = kerb.offset(kKerbOverhang).subdivided(kKerbPiece);
    for (std::size_t i = 1; i < edge.points().size(); ++i) {
        const Vec3 from = edge.points()[i - 1], to = edge.points()[i], middle = (from + to) / 2.0f;
        // Measured from the middle of the piece to the nearest point of the gateway, so a piece is
        // kept or dropped whole.
        const auto near = [&](const Path& gateway) {
            return distance(gateway.at(gateway.nearest(middle)).position, middle) < kGatewayWidth;
        };
        if (distance(from, to) > 0.5f && !near(centre.wayOut) && !near(centre.wayIn))
            addLine(volumes, "Pavement", LineCode::Pavement,
                    {{middle, headingOf(to - from)}, {0.2f, distance(from, to)}});
    }
}

template <std::derived_from<SafeZone> Kind>
void addSafeZone(const Volumes& volumes, const Way& way, Vec2 span) {
    auto& zone = volumes.add<Kind>("SafeZone", patchOf(way, span, {0.5f, way.road->profile.halfWidth()}));
    zone.SpeedDing = addSound(zone.object(), Sound::ReverseChime);
    zone.SchoolExit = addSound(zone.object(), Sound::Notice);
}

void addAnnouncer(const Volumes& volumes, const Way& way, float along, Prompt prompt) {
    auto& announcer = volumes.add<ColZoneEnt1>("Announcer", lineAcross(way, along));
    announcer.VoiceNum = prompt;
    announcer.DingDong = addSound(announcer.object(), Sound::Notice);
}

} // namespace

void addWayCheckers(const Volumes& volumes, const Way& way, const TestCentre& centre) {
    addLanes(volumes, way);
    addCentreLine(volumes, way);
    if (way.allowsUTurn())
        addUTurn(volumes, way);
    addPavement(volumes, way.kerb, centre);
}

void addSoundZones(const Volumes& volumes, const RoadNetwork& roads, const Data& limits) {
    constexpr float kWarning = 42; // m
    for (const Zone& zone : roads.zones)
        for (const Way& way : zone.road->ways) {
            // Worked out afresh for each direction, since the end at which a car enters differs
            // between the two.
            const Vec2 span = zone.spanOn(way);
            const bool school = zone.kind == Zone::Kind::School;
            // May fall before the start of the way: a zone that begins at 30 m has its warning at
            // -12 m, which patchOf allows for.
            addAnnouncer(volumes, way, span.x - kWarning, school ? Prompt::SchoolZone : Prompt::Tunnel);
            if (school) {
                addLine(volumes, "SchoolAhead", LineCode::SchoolAhead, lineAcross(way, span.x - kWarning));
                addSafeZone<SafeZoneEnt>(volumes, way, span);
            } else {
                // At the far end of the span, where a car comes out.
                volumes.add<UnderTunnelFreezone>("Tunnel", lineAcross(way, span.y));
            }
        }
    for (const Data& limit : limits.items()) {
        const Way& way = roads.way(limit["from"].as<std::string>(), limit["to"].as<std::string>());
        const Vec2 span{0, way.spine.length()};
        // The index is the word's place in the list, so 1 stands for "motorway" and 0 for
        // "mountain".
        const bool motorway = PlanItem::indexOf(limit["kind"], {"mountain", "motorway"}) == 1;
        // A limit covers the whole way, so it is announced at the start itself and not 42 m ahead.
        addAnnouncer(volumes, way, span.x, motorway ? Prompt::Motorway : Prompt::MountainRoad);
        motorway ? addSafeZone<SafeZoneEnt2>(volumes, way, span) : addSafeZone<SafeZoneEntMountain>(volumes, way, span);
    }
}

} // namespace rw::content
