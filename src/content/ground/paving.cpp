/*
 * Turns paths and outlines into roads, islands, ramps and banked turns: each function builds a
 * mesh and hands it to the Scenery for drawing. What stands above height 0 also goes in as
 * collision triangles, and built-over ground is noted with cover(). Islands and pavements reuse
 * the flat paving functions on a path lifted by kKerbHeight, then add kerbs along the unlifted
 * one. Calls belong before Scenery::finish(), which builds the collider and merges the pieces.
 */
#include "content/ground/paving.hpp"

#include "content/ground/landscape.hpp"

namespace rw::content {
namespace {

constexpr float kTile = 14;        // m between the vertices that carry a surface's patchiness
constexpr float kKerbWidth = 0.2f; // m

/// The part of a polygon where dot(point, normal) is at most `limit`.
Outline clipped(const Outline& polygon, Vec2 normal, float limit) {
    // Walks the edges once, keeping corners on the near side and adding a point where an edge
    // crosses the line. With normal (1, 0) and limit 14, an edge from x = 10 to x = 18 has overs
    // of -4 and 4, so the new point lies halfway, at 14. A corner right on the line is kept, and
    // its zero product adds no second point.
    Outline kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float overA = dot(a, normal) - limit, overB = dot(b, normal) - limit;
        if (overA <= 0)
            kept.push_back(a);
        if (overA * overB < 0)
            kept.push_back(lerp(a, b, overA / (overA - overB)));
    }
    return kept;
}

// Vertices carry the patchy colour, so a large area with vertices at its corners alone would look
// even. Squares start at multiples of kTile: bounds from x = 20 start at 14, bounds from -5 at
// -14. Slices that miss the outline have fewer than three points and are skipped.
void tiledFloor(MeshBuilder& mesh, const Path& edge, float height) {
    const Outline outline = edge.outline();
    const Rect bounds = boundsOf(outline);
    for (float x = std::floor(bounds.x / kTile) * kTile; x < bounds.max().x; x += kTile) {
        const Outline strip = clipped(clipped(outline, {-1, 0}, -x), {1, 0}, x + kTile);
        for (float z = std::floor(bounds.y / kTile) * kTile; z < bounds.max().y; z += kTile)
            if (const Outline tile = clipped(clipped(strip, {0, -1}, -z), {0, 1}, z + kTile); tile.size() >= 3)
                mesh.floor(tile, height);
    }
}

// Must follow the geometry, as it recolours the vertices already there. Grass drops its finish
// colour for the landscape's.
void weather(MeshBuilder& mesh, Surface surface) {
    mesh.edit(0, [&](Vec3& position, Vec3&, Vec2&, Color& color) {
        color = surface == surface::Grass ? grassColor(inPlan(position)) : weathered(color, position);
    });
}

void addRaised(Scenery& scenery, const MeshBuilder& mesh) {
    scenery.add(mesh, Role::Ground);
    scenery.addSolid(mesh);
}

bool rises(const Path& path) {
    return std::ranges::any_of(path.points(), [](const Vec3& point) { return point.y != 0; });
}

Outline outlineOfStrip(const Path& centre, float width) {
    return stripBeside(centre, -width / 2, width / 2);
}

void paintChevrons(MeshBuilder& mesh, const Path& spine, float width) {
    const float reach = width * 0.3f, thickness = 0.8f;
    // In short strips, to follow a curved ramp.
    constexpr int kStrips = 4;
    // For width 6 a chevron is 1.8 m deep plus 0.8 m thick, so on a 10 m spine they start at 1,
    // 3.6 and 6.2.
    for (float start = 1; start + reach + thickness < spine.length() - 0.3f; start += 2.6f)
        mesh.mirrored([&] {
            const auto corner = [&](int strip, float ahead) {
                const float x = reach * float(strip) / kStrips;
                return spine.at(start + reach - x + ahead).beside(x) + kUp * 0.012f;
            };
            for (int i = 0; i < kStrips; ++i)
                mesh.quad(corner(i, 0), corner(i, thickness), corner(i + 1, thickness), corner(i + 1, 0));
        });
}

} // namespace

Color weathered(Color color, Vec3 position) {
    return color.shaded(0.9f + 0.2f * perlinNoise(position.x / 37 + 0.3f, position.z / 37 + 0.7f));
}

Outline stripBeside(const Path& path, float left, float right) {
    Outline outline;
    for (const Path& side : {path.offset(left), path.offset(right).reversed()})
        for (const Vec3& point : side.points())
            outline.push_back(inPlan(point));
    return outline;
}

void paveArea(Scenery& scenery, const Path& edge, const Finish& finish) {
    MeshBuilder mesh;
    tiledFloor(mesh.part(finish.surface).color(finish.color), edge, edge.points().front().y);
    weather(mesh, finish.surface);
    scenery.add(mesh, Role::Ground);
    // A raised area is not noted as covered here; addIsland does that itself.
    if (rises(edge))
        scenery.addSolid(mesh);
    else
        scenery.cover(edge.outline());
}

void paveRoad(Scenery& scenery, const Path& centre, float width, const Finish& finish) {
    MeshBuilder mesh;
    mesh.part(finish.surface).color(finish.color).ribbon(centre.subdivided(kTile), -width / 2, width / 2);
    weather(mesh, finish.surface);
    scenery.add(mesh, Role::Ground);
    scenery.cover(outlineOfStrip(centre, width));
    if (rises(centre))
        scenery.addSolid(mesh);
}

void addKerb(Scenery& scenery, const Path& path, Color color) {
    // The top comes to 0.145 m, 15 mm above paving laid at kKerbHeight, and the feet reach 30 mm
    // below the path.
    constexpr float kHalf = kKerbWidth / 2, kSlant = 0.04f, kTop = kKerbHeight + 0.015f;
    MeshBuilder mesh;
    mesh.part(surface::Concrete).color(color);
    mesh.sweep(path, {{-kHalf - kSlant, -0.03f}, {-kHalf, kTop}, {kHalf, kTop}, {kHalf + kSlant, -0.03f}});
    addRaised(scenery, mesh);
}

void addIsland(Scenery& scenery, const Path& edge, const Finish& top) {
    paveArea(scenery, edge.offset(0, kKerbHeight), top);
    addKerb(scenery, edge);
    scenery.cover(edge.outline());
}

void addPavement(Scenery& scenery, const Path& centre, float width, Color color) {
    paveRoad(scenery, centre.offset(0, kKerbHeight), width, {surface::Paving, color});
    // A closed path gives two separate loops of kerb. An open one gets a single loop: along one
    // side, back along the other, and so across both ends.
    if (centre.closed()) {
        addKerb(scenery, centre.offset(-width / 2));
        addKerb(scenery, centre.offset(width / 2));
        return;
    }
    std::vector<Vec3> edge = centre.offset(-width / 2).points();
    const Path back = centre.offset(width / 2).reversed();
    edge.insert(edge.end(), back.points().begin(), back.points().end());
    addKerb(scenery, {edge, true});
}

void addRamp(Scenery& scenery, const Spot& foot, const RampPlan& plan) {
    const float half = plan.width / 2;
    std::vector<Vec3> top;
    for (const Vec2& point : plan.profile)
        top.emplace_back(0, point.y, point.x);
    const Path spine(top);
    const Vec3 end = top.back(), endFoot(0, 0, end.z), across = kRight * half;

    MeshBuilder body;
    body.part(surface::Surfacing).color(plan.color).ribbon(spine, -half, half);
    body.part(surface::Concrete).color(plan.sideColor);
    // A profile that ends above 0 gets a back wall, and its foot closes the side polygon: (0, 0),
    // (10, 2) gains (10, 0).
    if (end.y > 0) {
        body.quad(endFoot + across, end + across, end - across, endFoot - across);
        top.push_back(endFoot);
    }
    body.mirrored([&] { body.translate(across).polygon(top); });
    scenery.add(body, Role::Structure, foot);
    scenery.addSolid(body, foot);

    MeshBuilder paint;
    paint.part(surface::Marking).color(plan.edgeColor).mirrored([&] {
        paint.ribbon(spine, half - 0.35f, half - 0.1f);
    });
    if (plan.chevrons)
        paintChevrons(paint, spine, plan.width);
    scenery.add(paint, Role::Paint, foot);
}

Path addBankedTurn(Scenery& scenery, const Path& inside, const BankPlan& plan) {
    const Path spine = inside.subdivided(4);
    const int rows = int(spine.points().size()), lanes = int(plan.lanes.size());
    // `share` is 0 at the inner edge and 1 at the outer. The dish is level at the first and steepest at the second.
    const auto pointAt = [&](int row, float share) {
        // Half way through a 45 m lead-in smoothStep gives 0.5, so a 6 m bank rises 3 m at the rim
        // and, by the square, 0.75 m at mid-width. A turn shorter than two lead-ins never reaches
        // full height.
        const float along = spine.distanceOf(row);
        const float rise = plan.height * smoothStep(0, plan.leadIn, std::min(along, spine.length() - along));
        return spine.points()[row] - spine.mitreAt(row) * (plan.width * share) + kUp * (rise * share * share);
    };

    MeshBuilder track;
    constexpr int kStripsPerLane = 3;
    // Columns run from a lane's outer edge inwards: lane 0 of 2 takes shares 1/2, 1/3, 1/6 and 0.
    // Neighbours meet at the same share, so no gap opens.
    for (int lane = 0; lane < lanes; ++lane)
        track.part(surface::Surfacing).color(plan.lanes[lane]).grid(kStripsPerLane + 1, rows, [&](int column, int row) {
            return MeshBuilder::GridPoint{pointAt(row, (float(lane + 1) - float(column) / kStripsPerLane) / lanes)};
        });
    track.part(surface::Grass).grid(3, rows, [&](int column, int row) {
        const Vec3 rim = pointAt(row, 1);
        // Column 2 is the rim, column 1 a level shoulder 1.5 m wide, column 0 the foot, just under
        // height 0. A 6 m rim puts the foot 11.6 m out.
        Vec3 point = rim - spine.mitreAt(row) * (column == 2 ? 0 : column == 1 ? 1.5f : 2 + rim.y * 1.6f);
        point.y = column == 0 ? -0.05f : rim.y;
        return MeshBuilder::GridPoint{.position = point, .color = grassColor(inPlan(point))};
    });
    addRaised(scenery, track);

    for (int edge = 0; edge < lanes; ++edge) {
        const float share = float(edge) / float(lanes), width = 0.3f / plan.width;
        MeshBuilder dashes;
        dashes.part(surface::Marking).color(hue::White);
        for (int row = 0; row + 1 < rows; row += edge == 0 ? 1 : 2)
            dashes.quad(pointAt(row, share + width), pointAt(row + 1, share + width), pointAt(row + 1, share),
                        pointAt(row, share));
        scenery.add(dashes, Role::Paint, {kUp * 0.02f});
    }
    // For width 16 and height 6 this covers from the inner edge to 28 m left of it, past the
    // embankment's foot at 27.6 m.
    scenery.cover(outlineOfStrip(inside.offset(-plan.width / 2 - plan.height), plan.width + 2 * plan.height));

    std::vector<Vec3> rim;
    for (int row = 0; row < rows; ++row)
        rim.push_back(pointAt(row, 1));
    return {rim};
}

} // namespace rw::content
