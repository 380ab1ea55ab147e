/*
 * Turns lines, arrows, words, stains and parking bays into flat meshes for the scenery. A
 * builder's surface, colour and transform stay in force for what is drawn next, so the order of
 * calls on it matters. Arrows, hatching, chequers, text and bays are drawn about a local origin
 * and placed by a spot, while lines, tyre marks, stains and wear are laid out directly in the
 * scenery's coordinates.
 */
#include "content/ground/markings.hpp"

namespace rw::content {
namespace {

constexpr float kLongestPiece = 28;  // m; longer triangles would not be culled with their cell
constexpr float kOverpaint = 0.006f; // m by which paint lies above other paint that it crosses

MeshBuilder paintOf(Color color) {
    MeshBuilder mesh;
    mesh.part(surface::Marking).color(color);
    return mesh;
}

void stroke(MeshBuilder& mesh, const Path& path, float width) {
    mesh.ribbon(path, -width / 2, width / 2);
}

Outline rectangle(Rect area) {
    return Path::around(area).outline();
}

void drawCrack(MeshBuilder& mesh, Random& random) {
    PathPen pen({}, random.range(0, 360));
    for (int bend = random.rangeInt(4, 9); bend > 0; --bend)
        pen.turn(random.range(8, 22) * (random.chance(0.5f) ? 1.0f : -1.0f), random.range(0.8f, 2.5f));
    stroke(mesh.part(surface::Stain).color(Color::hex(0x16171a, 0.4f)), pen.path(), 0.045f);
}

void drawRepair(MeshBuilder& mesh, Random& random) {
    const Rect patch{0, 0, random.range(1, 2.4f), random.range(1.5f, 4)};
    mesh.part(surface::Stain).color(Color::hex(0x16171a, random.range(0.08f, 0.16f))).floor(rectangle(patch));
    stroke(mesh.color(mesh.color().withAlpha(0.2f)), Path::around(patch), 0.06f);
}

void drawDrainCover(MeshBuilder& mesh) {
    mesh.part(surface::Surfacing).color(Color::hex(0x4f5158)).disc({}, kUp, 0.46f, 12);
    stroke(mesh.part(surface::Marking).color(Color::hex(0x77797c)), Path::circle({}, 0.42f), 0.07f);
    for (const float z : {-0.18f, 0.0f, 0.18f})
        mesh.floor(rectangle({-0.24f, z - 0.03f, 0.48f, 0.06f}));
}

} // namespace

void paintLine(Scenery& scenery, const Path& path, const LineStyle& style) {
    MeshBuilder mesh = paintOf(style.color);
    if (style.dash <= 0) {
        stroke(mesh, path.subdivided(kLongestPiece), style.width);
    } else {
        // The pattern is stretched a little, to end on a whole dash or to close without a seam.
        const float span = path.length() + (path.closed() ? 0 : style.gap);
        // An open path of 20 m with dashes of 2 m and gaps of 3 m has a span of 23, so 4.6 rounds
        // to 5 dashes. The period is 4.6 m, and the last dash runs from 18.4 to 20. The gap keeps
        // its length; the dash takes up the difference.
        const int count = std::max(1, int(std::round(span / (style.dash + style.gap))));
        const float period = span / float(count), dash = period - style.gap;
        for (int i = 0; i < count; ++i) {
            const float start = period * float(i);
            stroke(mesh.color(style.color), path.slice(start, start + dash), style.width);
            // An open path ends on a dash, so no gap follows its last one.
            if (style.gapColor && (path.closed() || i + 1 < count))
                stroke(mesh.color(*style.gapColor), path.slice(start + dash, start + period), style.width);
        }
    }
    scenery.add(mesh, Role::Paint);
}

void paintArrow(Scenery& scenery, const Spot& spot, Arrow arrow, Color color) {
    MeshBuilder mesh = paintOf(color);
    if (arrow == Arrow::UTurn) {
        // Up the right side to z = 1.7, a half turn to the left that ends at x = -0.55, then back
        // down to z = 0.3, where the head begins.
        stroke(mesh, PathPen({0.55f, 0, -2.5f}, 0).forward(4.2f).turn(-180, 0.55f).forward(1.4f).path(), 0.26f);
        scenery.add(mesh.floor({{-1.03f, 0.3f}, {-0.07f, 0.3f}, {-0.55f, -1.5f}}), Role::Paint, spot);
        return;
    }
    const bool ahead = arrow != Arrow::Left && arrow != Arrow::Right;
    // Left arrows are the right ones mirrored, so the scale has to be set before the first shape
    // is added.
    if (arrow == Arrow::Left || arrow == Arrow::AheadOrLeft)
        mesh.scale({-1, 1, 1});
    const float fork = ahead ? -1.6f : 0.3f;
    // The shaft ends at z = 0.7, where the head for ahead begins, or else at 1.0, the top of the
    // branch that leaves it at 0.3.
    mesh.floor(rectangle({-0.11f, -2.5f, 0.22f, ahead ? 3.2f : 3.5f}));
    if (ahead)
        mesh.floor({{-0.48f, 0.7f}, {0, 2.5f}, {0.48f, 0.7f}});
    if (arrow != Arrow::Ahead) {
        // The translation also holds for the arrowhead after it, so both shapes are measured from
        // the fork.
        mesh.translate({0, 0, fork}).floor({{0.11f, 0}, {0.11f, 0.7f}, {0.65f, 1.3f}, {0.65f, 0.6f}});
        mesh.floor({{0.65f, -0.1f}, {0.65f, 2}, {1.25f, 1.2f}});
    }
    scenery.add(mesh, Role::Paint, spot);
}

// The dashes follow the walk, so each is a bar 0.5 m deep and as wide as the crossing.
void paintZebra(Scenery& scenery, const Path& walk, float width) {
    paintLine(scenery, walk, {.width = width, .dash = 0.5f, .gap = 0.5f});
}

void paintHatching(Scenery& scenery, const Spot& centre, Vec2 size, Color color) {
    MeshBuilder mesh = paintOf(color);
    mesh.translate(onGround(-size / 2.0f));
    stroke(mesh, Path::around({0, 0, size.x, size.y}), kHatchWidth);
    // Counting in pitches keeps the hatching at the same scale whatever the size of the area.
    const Vec2 pitches = size / kHatchPitch;
    mesh.part(surface::Hatching).quad({}, {0, 0, size.y}, onGround(size), {size.x, 0, 0}, {0, 0, pitches.x, pitches.y});
    scenery.add(mesh, Role::Paint, centre);
}

void paintChequers(Scenery& scenery, const Spot& centre, Vec2 size, float square) {
    MeshBuilder mesh = paintOf(hue::White);
    // Whole squares are fitted by stretching them: 5 m with squares of 0.6 m gives 8 of 0.625 m.
    // The scale below lets the loop draw unit squares.
    const Int2 count(glm::round(size / square));
    mesh.translate(onGround(-size / 2.0f, kOverpaint)).scale({size.x / float(count.x), 1, size.y / float(count.y)});
    for (int z = 0; z < count.y; ++z)
        for (int x = 0; x < count.x; ++x)
            mesh.color((x + z) % 2 ? hue::White : Color::hex(0x24262b)).floor(rectangle({float(x), float(z), 1, 1}));
    scenery.add(mesh, Role::Paint, centre);
}

void paintText(Scenery& scenery, const Spot& centre, std::string_view text, Vec2 size, Color color) {
    constexpr float kStretch = 2.2f;
    MeshBuilder mesh;
    scenery.write(mesh.color(color).rotate(euler(90, 0, 0)), text, {}, size, kStretch);
    scenery.add(mesh, Role::Paint, centre);
}

void addTyreMarks(Scenery& scenery, const Path& path) {
    constexpr float kHalfTrack = 0.8f, kTread = 0.26f;
    const Path fine = path.subdivided(4);
    MeshBuilder mesh;
    for (const float side : {-kHalfTrack, kHalfTrack})
        mesh.part(surface::Stain).grid(2, int(fine.points().size()), [&](int column, int row) {
            const Vec3 point = fine.points()[row] + fine.mitreAt(row) * (side + kTread * (float(column) - 0.5f));
            // 0 at both ends and 1 halfway, so the marks fade in and out. Rounding can take the
            // sine just below 0 at the far end, hence the clamp.
            const float fade = std::sin(kPi * fine.distanceOf(row) / fine.length());
            const float strength = clamp01(fade) * 0.6f * perlinNoise(point.x / 5, point.z / 5);
            return MeshBuilder::GridPoint{.position = point, .color = Color::hex(0x121214, strength)};
        });
    scenery.add(mesh, Role::Paint);
}

void addStain(Scenery& scenery, Vec3 centre, float radius, float strength) {
    constexpr int kSides = 7;
    MeshBuilder mesh;
    const auto middle = mesh.part(surface::Stain).color(Color::hex(0x101014, strength)).vertex(centre, kUp);
    mesh.color(mesh.color().withAlpha(0));
    for (int i = 0; i < kSides; ++i)
        mesh.vertex(centre + bearing(360.0f * float(i) / kSides) * radius * scenery.random().range(0.7f, 1.2f), kUp);
    // A fan from the dark middle to the clear rim. It relies on the rim's vertices following the
    // middle one directly; the modulo joins the last to the first.
    for (int i = 0; i < kSides; ++i)
        mesh.face(middle, middle + 1 + i, middle + 1 + (i + 1) % kSides);
    scenery.add(mesh, Role::Paint);
}

void addWear(Scenery& scenery, const Outline& area, int count) {
    const Rect bounds = boundsOf(area);
    Random& random = scenery.random();
    MeshBuilder mesh;
    for (int i = 0; i < count; ++i) {
        const Vec2 point = bounds.min() + bounds.size() * Vec2{random.value(), random.value()};
        // The count is of tries, not of marks: points that fall in the bounds but outside the area
        // are dropped.
        if (!encloses(area, point))
            continue;
        const auto placed = mesh.at(onGround(point));
        // The drain test comes first, so try 20, which fits both patterns, is a drain. Of each 21
        // tries 3 are drains, 6 repairs and 12 cracks, before any are dropped.
        if (i % 7 == 6)
            drawDrainCover(mesh);
        else if (i % 3 == 2)
            drawRepair(mesh, random);
        else
            drawCrack(mesh, random);
    }
    scenery.add(mesh, Role::Paint);
}

std::vector<Spot> paintBays(Scenery& scenery, const Spot& corner, const BayRow& row) {
    constexpr float kLineWidth = 0.17f;
    const bool parallel = std::abs(row.angle) > 80;
    const Vec3 nose = bearing(row.angle);
    // A slanting bay takes up more of the row: 2.5 m wide at 45 degrees, the lines are 2.5 / 0.707
    // = 3.54 m apart. Treating angles above 80 degrees as parallel also keeps the divisor away
    // from 0.
    const Vec3 step = kRight * (parallel ? row.size.y : row.size.x / nose.z);
    // A slanting bay is longer, since a car cannot use its pointed ends.
    const Vec3 depth = parallel ? kForward * row.size.x : nose * (row.size.y + 0.5f * std::abs(step.x * nose.x));
    const Vec3 across = step * float(row.count);

    MeshBuilder paint = paintOf(row.color), stops;
    for (int i = 0; i <= row.count; ++i)
        stroke(paint, Path::line(step * float(i), step * float(i) + depth), kLineWidth);
    stroke(paint, Path::line(depth, depth + across), kLineWidth);
    if (parallel)
        stroke(paint, Path::line({}, across), kLineWidth);
    if (row.fill)
        paint.part(surface::Surfacing).color(*row.fill).quad({}, depth, depth + across, across);

    std::vector<Spot> bays;
    for (int i = 0; i < row.count; ++i) {
        const Vec3 middle = step * (float(i) + 0.5f) + depth * 0.5f;
        bays.push_back(corner.moved(middle, row.angle));
        // Stains gather from the middle of the bay towards the nose. addStain takes no spot, so
        // the place is converted to world coordinates here.
        if (scenery.random().chance(0.4f))
            addStain(scenery, corner.toWorld(middle + nose * scenery.random().range(0, 1.4f)), 0.7f, 0.4f);
        if (row.wheelStops) {
            // The stop lies 0.75 m short of the nose end of the car's length, and the extra 90
            // degrees lay the beam across the bay.
            const auto placed = stops.at(middle + nose * (row.size.y / 2 - 0.75f), row.angle + 90);
            stops.color(hue::Yellow).extrude({{-0.1f, 0}, {-0.05f, 0.09f}, {0.05f, 0.09f}, {0.1f, 0}}, -0.85f, 0.85f);
        }
    }
    // Both meshes are in the row's own coordinates, so they and the solid need the same corner to
    // stay aligned with the returned spots.
    scenery.add(paint, Role::Paint, corner);
    scenery.add(stops, Role::Detail, corner);
    scenery.addSolid(stops, corner);
    return bays;
}

} // namespace rw::content
