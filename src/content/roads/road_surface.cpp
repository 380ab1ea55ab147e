/*
 * Builds the ground of the roads: carriageways, medians, footways, bays and junctions. addRoads is
 * the way in and runs paving, paint, signs and tunnels in that order on one finished network.
 * Neighbouring surfaces share a colour and overlap a little or dip below the ground at their
 * edges, so that no seams show. islandOf decides where a median can stand.
 */
#include "content/ground/paving.hpp"
#include "content/roads/streets.hpp"

namespace rw::content {
namespace {

constexpr Color kRoad = Color::hex(0x74777e);
constexpr float kPiece = 34;     // m between a road's cross-sections
constexpr float kOverlap = 0.2f; // m by which surfaces run under their neighbours, to leave no cracks
constexpr float kDropLength = 2; // m in which a kerb goes down to a driveway

/// The middle of each lane is a little darker, from the traffic.
void paveCarriageway(Scenery& scenery, const Road& road) {
    const RoadProfile& profile = road.profile;
    std::vector<Vec2> section{{profile.halfWidth() + kOverlap, 1}}; // offset, shade
    for (int lane = profile.lanes; lane >= 1; --lane)
        section.insert(section.end(),
                       {{profile.offsetOf(lane), 0.9f}, {profile.offsetOf(lane) - kLaneWidth / 2, 1.02f}});
    // Mirrors the right half from the middle outwards, which leaves the offsets falling from right
    // to left; the reverse below makes them rise. Two lanes give 5 points, so 10 columns.
    for (std::size_t i = section.size(); i-- > 0;)
        section.emplace_back(-section[i].x, section[i].y);
    std::ranges::reverse(section);

    const Path spine = road.ways[0].spine.subdivided(kPiece);
    const int rows = int(spine.points().size());
    MeshBuilder mesh;
    mesh.part(surface::Asphalt).grid(int(section.size()), rows, [&](int column, int row) {
        // The first and last rows are pushed 0.2 m outwards, under the junctions. They also leave
        // out the lane shading, so the darker tracks fade into the even colour of the junction.
        const float end = row == 0 ? -1.0f : row == rows - 1 ? 1.0f : 0.0f;
        const Vec3 point = spine.points()[row] + spine.mitreAt(row) * section[column].x +
                           spine.at(spine.distanceOf(row)).forward * (end * kOverlap);
        return MeshBuilder::GridPoint{.position = point,
                                      .color = weathered(kRoad.shaded(end == 0 ? section[column].y : 1), point)};
    });
    scenery.add(mesh, Role::Ground);
    scenery.cover(stripBeside(road.ways[0].spine, -profile.halfWidth(), profile.halfWidth()));
}

void paveBay(Scenery& scenery, const Way& way, const Bay& bay) {
    const float half = way.road->profile.halfWidth();
    // Bays are given in distances along the spine, but the kerb is longer where it swings out, so
    // both ends are looked up on it. Closing the slice straight across fills the space between
    // carriageway and kerb.
    const auto onKerb = [&](float along) { return way.kerb.nearest(way.spot(along, half).position); };
    paveArea(scenery, {way.kerb.slice(onKerb(bay.from), onKerb(bay.to)).points(), true}, {.color = kRoad});
}

/// The kerb, lowered where a driveway crosses it.
Path withDrops(const Path& kerb, const std::vector<Rect>& driveways) {
    // How far the kerb sinks at a point: fully inside a driveway, by half at 1 m from it and not
    // at all from 2 m on. With several driveways the deepest drop counts.
    const auto depthAt = [&](Vec3 point) {
        float depth = 0;
        for (const Rect& area : driveways)
            depth = std::max(depth, 1 - distance(inPlan(point), glm::clamp(inPlan(point), area.min(), area.max())) /
                                            kDropLength);
        return depth * kKerbHeight;
    };
    const Path coarse = kerb.subdivided(kPiece);
    std::vector<Vec3> points;
    for (std::size_t i = 0; i + 1 < coarse.points().size(); ++i) {
        // Only pieces near a driveway are split finely; the others keep their two ends. A driveway
        // across the kerb lowers at least 4 m of it, so points 2 m apart cannot miss it.
        const Path piece = Path::line(coarse.points()[i], coarse.points()[i + 1]), fine = piece.subdivided(kDropLength);
        for (const Vec3& point : (std::ranges::any_of(fine.points(), depthAt) ? fine : piece).points())
            points.push_back(point - kUp * depthAt(point));
    }
    return points;
}

void addFootway(Scenery& scenery, const Path& kerb, float width, const std::vector<Rect>& driveways) {
    constexpr float kStone = 0.32f, kSlant = 0.05f; // m
    if (width <= 0)
        return;
    const Path path = withDrops(kerb, driveways);
    MeshBuilder mesh;
    mesh.part(surface::Paving).color(hue::Paving);
    // The outer edge falls to just below the ground, as does the foot of the kerbstone, so no gap
    // shows under them. Both sweeps follow the lowered path, which brings their top down to road
    // level at a driveway.
    mesh.sweep(path, {{kStone, kKerbHeight}, {width, kKerbHeight}, {width + 0.4f, -0.03f}}, Edges::Smooth);
    mesh.color(Color::hex(0xdfe0e2));
    mesh.sweep(path, {{-kSlant, -0.02f}, {0.02f, kKerbHeight}, {kStone, kKerbHeight}});
    scenery.add(mesh, Role::Ground);
    scenery.addSolid(mesh);
    scenery.cover(stripBeside(kerb, -1, width));
}

void addMedian(Scenery& scenery, const Road& road) {
    if (const auto span = islandOf(road)) {
        const float half = road.profile.median / 2 - kGutter;
        const Path spine = road.ways[0].spine.slice(span->x, span->y);
        std::vector<Vec3> corners;
        for (const Vec2& point : stripBeside(spine, -half, half))
            corners.push_back(onGround(point));
        addIsland(scenery, Path::rounded(corners, half, true), {surface::Grass, kWhite});
    }
}

void paveJunction(Scenery& scenery, const Junction& junction, const std::vector<Rect>& driveways) {
    std::vector<Vec3> edge;
    // Going backwards through the arms, which orderArms has sorted by number, strings their
    // corners into one outline. Straight lines across the mouths join them.
    for (auto arm = junction.arms.rbegin(); arm != junction.arms.rend(); ++arm) {
        edge.insert(edge.end(), arm->corner.points().begin(), arm->corner.points().end());
        addFootway(scenery, arm->corner, arm->in->road->profile.pavement, driveways);
    }
    paveArea(scenery, {edge, true}, {.color = kRoad});
    if (junction.kind == Junction::Kind::Roundabout) {
        constexpr float kApron = 2; // m
        addIsland(scenery, Path::circle(junction.centre, roundabout::kIsland), {surface::Paving, Color::hex(0xc98f72)});
        addIsland(scenery, Path::circle(junction.centre + kUp * kKerbHeight, roundabout::kIsland - kApron),
                  {surface::Grass, kWhite});
    }
}

} // namespace

std::optional<Vec2> islandOf(const Road& road) {
    constexpr float kShortest = 12; // m
    // The island stops 3 m before a plain end, or 2 m before the taper of a pocket. ways[1] ends
    // where ways[0] starts, so its gap gives the span's beginning. Without pockets a 100 m road
    // gets 3 to 97, and one under 18 m gets none.
    const auto gapAtEndOf = [](const Way& way) { return way.hasPocket() ? kPocketLength + kPocketTaper + 2 : 3; };
    const Vec2 span(gapAtEndOf(road.ways[1]), road.ways[0].spine.length() - gapAtEndOf(road.ways[0]));
    return road.profile.hasIsland() && span.y - span.x >= kShortest ? std::optional(span) : std::nullopt;
}

void paveRoads(Scenery& scenery, const RoadNetwork& network) {
    for (const Road& road : network.roads) {
        paveCarriageway(scenery, road);
        addMedian(scenery, road);
        for (const Way& way : road.ways) {
            addFootway(scenery, way.kerb, road.profile.pavement, network.driveways);
            for (const Bay& bay : way.bays)
                paveBay(scenery, way, bay);
        }
    }
    for (const Junction& junction : network.junctions)
        if (junction.kind != Junction::Kind::End)
            paveJunction(scenery, junction, network.driveways);
}

void addRoads(Scenery& scenery, const RoadNetwork& network) {
    paveRoads(scenery, network);
    paintRoads(scenery, network);
    addRoadSigns(scenery, network);
    for (const Zone& zone : network.zones)
        if (zone.kind == Zone::Kind::Tunnel)
            addTunnel(scenery, zone);
}

} // namespace rw::content
