/*
 * Builds the land round a level site: a grass grid, trees, distant towers, and the floor and walls
 * that hold the player in. Grass, trees and towers all ask heightAt for the ground, so they agree
 * on it without sharing a mesh. addHill marks its ground as covered and addTerrain leaves out
 * covered cells, so hills have to be added before addLandscape. Trees and towers draw from the
 * scenery's one random sequence, so a change to the draws in one place shifts the later ones.
 */
#include "content/ground/landscape.hpp"

#include "content/props/buildings.hpp"
#include "content/props/trees.hpp"

namespace rw::content {
namespace {

constexpr float kFirstStep = 14;     // m of the grid beyond the site
constexpr float kLawnDepth = 0.02f;  // m below the paving
constexpr float kReach = 460;        // m of land beyond the site
constexpr float kWoodsReach = 270;   // m
constexpr float kFenceHeight = 60;   // m; no jump clears it
constexpr float kFenceDepth = 12;    // m; down to the bed of a basin
constexpr float kFenceThickness = 4; // m

float noiseAt(Vec2 point, float wavelength) {
    return perlinNoise(point.x / wavelength + 40.37f, point.y / wavelength + 17.71f);
}

// 0 inside and on the edge, where clamping gives back the point itself. Past a corner it is the
// diagonal: 3 m off one side and 4 m off the other give 5.
float distanceOutside(const Rect& site, Vec2 point) {
    return distance(point, glm::clamp(point, site.min(), site.max()));
}

// An empty list gives infinity, which loses in the callers' min and is not 0, so land without
// basins has no point in one.
float distanceOutside(const std::vector<Rect>& areas, Vec2 point) {
    float least = kInfinity;
    for (const Rect& area : areas)
        least = std::min(least, distanceOutside(area, point));
    return least;
}

// Basins do not count, so the wall keeps to the site and annexes even where a basin reaches past
// them.
float distanceFromWall(const Landscape& land, Vec2 point) {
    return std::min(distanceOutside(land.site, point), distanceOutside(land.annexes, point));
}

float distanceOutside(const Landscape& land, Vec2 point) {
    return std::min(distanceFromWall(land, point), distanceOutside(land.basins, point));
}

bool inBasin(const Landscape& land, Vec2 point) {
    return distanceOutside(land.basins, point) == 0;
}

/// Round the site and its annexes.
Rect extentOf(const Landscape& land) {
    Outline corners{land.site.min(), land.site.max()};
    for (const Rect& annex : land.annexes)
        corners.insert(corners.end(), {annex.min(), annex.max()});
    return boundsOf(corners);
}

// The share of woods sets a noise threshold: 0 gives 0.7, 0.5 gives 0.5 and 1 gives 0.3. Within
// 0.02 of it the result blends from 0, open, to 1, wooded.
float woodedness(const Landscape& land, Vec2 point) {
    return smoothStep(-0.02f, 0.02f, noiseAt(point, 120) - lerp(0.7f, 0.3f, land.woods));
}

/// Grid lines along one axis (0 is x): even on the level land, on each of its edges, and ever further apart beyond it.
std::vector<float> gridLines(const Landscape& land, int axis, float levelStep) {
    const Rect extent = extentOf(land);
    const float from = extent.min()[axis], to = extent.max()[axis];
    // Each edge of a level area becomes a line, so no cell straddles one and callers can judge a
    // whole cell by its middle.
    std::vector<float> lines{land.site.min()[axis], land.site.max()[axis]};
    for (const auto* areas : {&land.annexes, &land.basins})
        for (const Rect& area : *areas)
            lines.insert(lines.end(), {area.min()[axis], area.max()[axis]});
    // An extent from 0 to 100 with a step of 14 gives 8 cells of 12.5 m, whose lines are then
    // rounded to whole metres: 13, 25, 38 and so on.
    const int cells = int(std::ceil((to - from) / levelStep));
    for (int i = 1; i < cells; ++i)
        lines.push_back(std::round(lerp(from, to, float(i) / float(cells))));
    // The lines lie about 14, 30, 48 and 69 m out, and so on to 449 m; the next would pass kReach.
    for (float step = kFirstStep, out = step; out < kReach; step *= 1.14f, out += step)
        lines.insert(lines.end(), {from - out, to + out});
    std::ranges::sort(lines);
    // This drops only equal neighbours, hence the sort. Edges shared by two areas would otherwise
    // make cells of no width.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

void addTerrain(Scenery& scenery, const Landscape& land) {
    const auto xs = gridLines(land, 0, land.lawnStep), zs = gridLines(land, 1, land.lawnStep);
    MeshBuilder mesh;
    mesh.part(surface::Grass);
    for (const float z : zs)
        for (const float x : xs) {
            constexpr float kProbe = 8;
            const Vec2 point(x, z);
            const float height = land.heightAt(point);
            const Vec3 normal(height - land.heightAt({x + kProbe, z}), kProbe, height - land.heightAt({x, z + kProbe}));
            const float shade = woodedness(land, point) * smoothStep(0, 40, distanceOutside(land, point));
            mesh.color(lerp(grassColor(point), Color::hex(0x3f7340), 0.75f * shade));
            mesh.vertex({x, height - kLawnDepth, z}, normal, point);
        }
    const auto columns = MeshBuilder::Index(xs.size());
    for (MeshBuilder::Index row = 0; row + 1 < zs.size(); ++row)
        for (MeshBuilder::Index column = 0; column + 1 < columns; ++column) {
            const Vec2 low(xs[column], zs[row]), high(xs[column + 1], zs[row + 1]);
            const auto corner = row * columns + column;
            const Vec2 middle = (low + high) / 2.0f;
            // Only the face is left out. The vertices stay, so row * columns + column holds for
            // the whole grid.
            if (!inBasin(land, middle) && !scenery.covers({low, high, {low.x, high.y}, {high.x, low.y}, middle}))
                mesh.face(corner, corner + columns, corner + columns + 1, corner + 1);
        }
    scenery.add(mesh, Role::Backdrop);
}

void addWoods(Scenery& scenery, const Landscape& land) {
    constexpr float kSpacing = 11, kBelt = 30; // m
    Random& random = scenery.random();
    const Rect extent = extentOf(land);
    MeshBuilder woods;
    for (float z = extent.y - kWoodsReach; z < extent.max().y + kWoodsReach; z += kSpacing)
        for (float x = extent.x - kWoodsReach; x < extent.max().x + kWoodsReach; x += kSpacing) {
            const Vec2 point{x + random.range(-6, 6), z + random.range(-6, 6)};
            const float out = distanceOutside(land, point);
            // A belt hides the edge of the site. Further out there are fewer and larger trees, which look the same.
            const float density = out < kBelt ? 0.7f : woodedness(land, point) * lerp(1.0f, 0.55f, out / kWoodsReach);
            // The tests stop at the first that is true, so chance draws a number only for points
            // in range. Reordering them would change the random sequence and with it the layout.
            if (out < 8 || out > kWoodsReach || !random.chance(density) || scenery.covers({point}))
                continue;
            const Tree kind = noiseAt(point, 70) + random.range(-0.15f, 0.15f) > 0.5f ? Tree::Pine : Tree::Oak;
            const float size = random.range(1.2f, 1.8f) * (1 + 0.5f * out / kWoodsReach);
            // Sunk by 0.8 m, so that a trunk on a slope shows no gap on its lower side.
            const auto placed =
                woods.at(onGround(point, land.heightAt(point) - 0.8f), euler(0, random.range(0, 360), 0), Vec3(size));
            const int variant = random.rangeInt(0, kTreeVariants);
            woods.add(out < kBelt ? *treeProp(kind, variant).detailLevels.back().mesh : canopyMesh(kind, variant));
        }
    scenery.add(woods, Role::Backdrop);
}

void addSkyline(Scenery& scenery, const Landscape& land, const Skyline& skyline) {
    constexpr Color kWalls[] = {Color::hex(0xf1efe9), Color::hex(0xd5dde6), Color::hex(0xe6d8c3), Color::hex(0xb9c8d8)};
    constexpr Surface kFacades[] = {surface::CurtainWall, surface::RibbonWindows};
    Random& random = scenery.random();
    for (int i = 0; i < skyline.towers; ++i) {
        // A sunflower spiral spreads them evenly, with the tallest in the middle.
        const float out = std::sqrt(float(i) / float(skyline.towers));
        // The square root gives each tower an equal share of the area: tower 11 of 22 stands at
        // 0.71 of the radius, the circle that halves the disc.
        const Vec2 point = skyline.centre + inPlan(bearing(137.5f * float(i))) * (out * skyline.radius);
        // With the default skyline the first tower gets 17 to 24 storeys and the last 6 to 8.
        const BuildingPlan tower{.size = {random.range(16, 28), random.range(16, 24)},
                                 .storeys =
                                     int(skyline.tallest * lerp(1.0f, 0.35f, out) * random.range(0.7f, 1) / 4.5f),
                                 .storeyHeight = 4.5f,
                                 .facade = random.pick(kFacades),
                                 .color = random.pick(kWalls)};
        addDistantBuilding(scenery, {onGround(point, land.heightAt(point) - 4), 25}, tower);
    }
}

void addSiteColliders(Scenery& scenery, const Landscape& land) {
    constexpr float kTile = 50;
    const auto xs = gridLines(land, 0, kTile), zs = gridLines(land, 1, kTile);
    MeshBuilder floor;
    for (std::size_t row = 0; row + 1 < zs.size(); ++row)
        for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
            const Rect tile{xs[column], zs[row], xs[column + 1] - xs[column], zs[row + 1] - zs[row]};
            if (distanceFromWall(land, tile.centre()) > 0)
                continue;
            const Path edge = Path::around(tile);
            if (!inBasin(land, tile.centre()))
                floor.floor(edge.outline());
            for (std::size_t side = 0; side + 1 < edge.points().size(); ++side) {
                // The outline runs clockwise, so a negative offset moves the wall outwards. Half
                // its thickness puts its inner face on the tile's edge.
                const Path wall =
                    Path::line(edge.points()[side], edge.points()[side + 1]).offset(-kFenceThickness / 2, -kFenceDepth);
                // The wall's middle lies 2 m past the side. If that is still on the site or an
                // annex, the side is shared and stays open, which is how an annex joins the site.
                if (distanceFromWall(land, inPlan(wall.at(wall.length() / 2).position)) > 0)
                    scenery.addObstacle(wall, kFenceThickness, kFenceDepth + kFenceHeight);
            }
        }
    scenery.addSolid(floor);
}

} // namespace

float Landscape::heightAt(Vec2 point) const {
    const float out = distanceOutside(*this, point);
    const float hills = smoothStep(30, 300, out) * (0.15f + smoothStep(0.25f, 0.8f, noiseAt(point, 260)));
    const float knolls = smoothStep(kFirstStep, 90, out) * 0.22f * noiseAt(point, 85);
    const float valley =
        skyline ? smoothStep(skyline->radius, 3 * skyline->radius, distance(point, skyline->centre)) : 1;
    // hillHeight is a scale and not a ceiling: 60 allows hills of 69 m before the knolls are
    // added. Within the skyline's radius 15% of the height is left.
    return hillHeight * (hills + knolls) * lerp(0.15f, 1.0f, valley);
}

Color grassColor(Vec2 point) {
    const float dryness = smoothStep(0.25f, 0.8f, 0.6f * noiseAt(point, 75) + 0.4f * noiseAt(point, 23));
    return lerp(Color::hex(0x659f48), Color::hex(0xa3bd5a), dryness);
}

void addHill(Scenery& scenery, Vec3 centre, float radius, float height) {
    constexpr int kSides = 22, kRings = 7;
    constexpr float kGroundPerTree = 330; // m²
    const auto surfaceAt = [&](float heading, float share) {
        const Vec3 point = centre + bearing(heading) * (radius * share);
        const float rise = (1 - smoothStep(0, 1, share)) * (0.6f + 0.8f * noiseAt(inPlan(point), 60));
        // At the rim the rise is 0 whatever the noise. For a centre at height 0 the edge then lies
        // 4 cm down, just under the lawn, which is 2 cm down.
        return point + kUp * (height * rise - 2 * kLawnDepth);
    };
    MeshBuilder mesh;
    // The modulo puts the last column exactly on the first, which closes the seam. Ring 0 is the
    // rim and the last ring is the top, where all columns meet in one point.
    mesh.part(surface::Grass).grid(kSides + 1, kRings + 1, [&](int side, int ring) {
        const Vec3 point = surfaceAt(-360.0f * float(side % kSides) / kSides, 1 - float(ring) / kRings);
        return MeshBuilder::GridPoint{.position = point, .color = grassColor(inPlan(point))};
    });
    scenery.add(mesh, Role::Backdrop);
    scenery.addSolid(mesh);
    // Covering slightly less than the full radius lets the lawn run on under the rim.
    scenery.cover(Path::circle(centre, radius * 0.95f).outline());

    Random& random = scenery.random();
    // A radius of 50 m gives 23 trees; below about 10 m there are none.
    for (int left = int(kPi * radius * radius / kGroundPerTree); left > 0; --left) {
        const float heading = random.range(0, 360);
        // The square root spreads the trees evenly over the area, and 0.85 keeps them within 92%
        // of the radius.
        const Vec3 foot = surfaceAt(heading, std::sqrt(random.range(0, 0.85f)));
        const Tree kind = noiseAt(inPlan(foot), 45) > 0.5f ? Tree::Pine : random.chance(0.2f) ? Tree::Maple : Tree::Oak;
        plantTree(scenery, kind, foot - kUp * 0.5f, 1.3f);
    }
}

void addLandscape(Scenery& scenery, const Landscape& land) {
    addTerrain(scenery, land);
    addWoods(scenery, land);
    if (land.skyline)
        addSkyline(scenery, land, *land.skyline);
    addSiteColliders(scenery, land);
}

} // namespace rw::content
