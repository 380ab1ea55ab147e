/*
 * Builds the outer shell of a car's right half in draft.half: the body with its wheel wells, the
 * floor and the glazed canopy. The cuts work on faces that earlier steps put into that shared
 * list, so the order in draftShell matters. cutOut takes a region's faces out of the list; the
 * arches leave them out, while the windows put them back with another finish. A face's zone and
 * finish decide which cuts may touch it. Arch lips, floor and window surrounds are made for the
 * fine grain alone.
 */
#include "content/cars/car_draft.hpp"
#include "content/cars/solids.hpp"

namespace rw::content::cars {
namespace {

using namespace finishes;

constexpr int kStage = CanopySurface::kStage, kFromRail = CanopySurface::kFromRail;

// In side view x is the car's z, so the arc starts 12 degrees below the hub in front, passes over
// the top and ends as low behind. With 18 steps, each turns 204 / 18 = 11.3 degrees. The feet at
// -1 lie below the road, so the cut goes right through the sill.
Outline archOutline(Vec2 hub, float radius, int steps) {
    Outline outline{{hub.x + radius, -1}};
    for (int i = 0; i <= steps; ++i) {
        const float angle = radians(lerp(-12, 192, float(i) / float(steps)));
        outline.push_back(hub + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    // The feet stand at 0.7 of the radius and the arc's ends at cos 12° = 0.98, so the opening
    // narrows downwards.
    outline.front().x = hub.x + radius * 0.7f;
    outline.emplace_back(hub.x - radius * 0.7f, -1);
    return outline;
}

/// A rolled edge, which hides the cut and catches the light.
void addArchLip(CarDraft& draft, const Edge& edge, Vec3 hub) {
    const Finish& finish = draft.shape.body.archLip;
    const float width = finish.coat == Coat::Paint ? 0.03f : 0.06f;
    std::vector<Corner> grid;
    for (const Corner& corner : {edge.from, edge.to}) {
        // Without its x the radial lies in the wheel's plane; projected on the flank, it gives the
        // direction in which the lip spreads over the panel.
        const Vec3 radial = normalized((corner.position - hub) * Vec3(0, 1, 1));
        const Vec3 outwards = normalized(projectOnPlane(radial, corner.normal));
        // Three corners for each end of the edge, as addGrid is told below: inside the well, on
        // the fold and out on the flank. The last is lifted 2 mm so that it does not coincide with
        // the panel.
        grid.push_back({corner.position - kRight * 0.02f - radial * 0.004f, -radial});
        grid.push_back({corner.position + kRight * 0.009f, normalized(kRight - radial * 0.15f)});
        grid.push_back(
            {corner.position + outwards * width + corner.normal * 0.002f, normalized(corner.normal + radial * 0.25f)});
    }
    addGrid(draft.half, grid, 3, {finish});
}

void cutArch(CarDraft& draft, float axle) {
    const Vec3 hub{0, draft.shape.wheels.radius, axle};
    const float wall = draft.body.wellWall(axle), radius = draft.body.archRadius();
    const int steps = byGrain(draft.grain, 18, 10, 7, 3);
    const Outline outline = archOutline(kSideView.project(hub), radius, steps);
    // The outline reaches through the whole half in side view, so the test on x spares flank faces
    // that lie wholly inboard of the well's wall.
    const Cutting arch = cutOut(draft.half, Region(kSideView, outline), [&](const Face& face) {
        return face.look.zone == Zone::Flank && face.bounds.max.x > wall;
    });
    if (draft.isFine())
        for (const Edge& edge : arch.rim)
            if (edge.from.position.y + edge.to.position.y > 2 * (draft.shape.body.sill(axle) + 0.09f))
                addArchLip(draft, edge, hub);

    // The well is a fan from the arch to a point behind the wheel, which keeps it under a low bonnet.
    const float sill = draft.shape.body.sill(axle);
    // Takes its x from the nearest rim corner, 1 cm further in, so the well starts just behind the
    // panel. The rim must not be empty, because std::ranges::min needs an element.
    const auto onFlank = [&](Vec2 point) {
        const auto away = [&](const Edge& edge) { return distance(kSideView.project(edge.from.position), point); };
        const float x = std::ranges::min(arch.rim, {}, away).from.position.x;
        return Vec3(x - 0.01f, std::max(point.y, sill), point.x);
    };
    const auto onWall = [&](Vec3 point) {
        return Vec3(wall, std::min(point.y, draft.body.deckHeight(wall, point.z) - 0.06f), point.z);
    };
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        // The two feet below the road are brought up to the sill, at 0.96 of the radius from the
        // axle.
        const auto clamped = [&](Vec2 p) { return p.y < 0 ? Vec2(axle + sign(p.x - axle) * radius * 0.96f, sill) : p; };
        const Vec3 a = onFlank(clamped(outline[i])), b = onFlank(clamped(outline[i + 1]));
        addFlat(draft.half, {a, b, onWall(b), onWall(a)}, (hub - a) * Vec3(0, 1, 1), {kShadow});
        addFlat(draft.half, {onWall(a), onWall(b), {wall, sill, axle}}, kRight, {kShadow});
        // A front well bulges into the footwell.
        if (draft.isFine() && axle == draft.shape.wheels.axles.x && a.z < axle) {
            // The same faces again, turned the other way, for the view from inside. Z grows
            // forwards, so a.z < axle picks the half behind the wheel.
            addFlat(draft.half, {a, b, onWall(b), onWall(a)}, (a - hub) * Vec3(0, 1, 1), {kPlastic});
            addFlat(draft.half, {onWall(a), onWall(b), {wall, sill, axle}}, -kRight, {kPlastic});
        }
    }
}

// Each strip joins a stretch of the lower edge to the centre line, facing down. The edge is
// followed round both ends, then narrows to the well's wall beside the wheels and widens to the
// flank between them.
void addFloor(CarDraft& draft) {
    const Vec2 axles = draft.shape.wheels.axles;
    const float reach = draft.body.archRadius();
    const auto strip = [&](Vec3 a, Vec3 b) {
        addFlat(draft.half, {a, b, {0, b.y, b.z}, {0, a.y, a.z}}, -kUp, {kShadow});
    };
    const auto at = [&](float x, float z) { return Vec3(x, draft.shape.body.sill(z), z); };
    for (const float station : {0.0f, 0.5f, 1.0f, 1.5f}) {
        strip(draft.body.point(station, 0), draft.body.point(station + 0.5f, 0));
        strip(draft.body.point(5 - station, 0), draft.body.point(4.5f - station, 0));
    }
    const float wall = draft.body.wellWall(axles.x), side = draft.body.point(2.5f, 0).x;
    strip(at(wall, draft.body.point(2, 0).z), at(wall, axles.x - reach));
    strip(at(side, axles.x - reach), at(side, axles.y + reach));
    strip(at(wall, axles.y + reach), at(wall, draft.body.point(3, 0).z));
}

/// Gives a part of the canopy another finish.
void refinish(CarDraft& draft, const Region& region, const Finish& finish) {
    // Glass is passed over, so a surround that is laid later cannot cover a pane that is already
    // in.
    const auto isFrame = [](const Face& face) {
        return face.look.zone == Zone::Canopy && face.look.finish.coat != Coat::Glass;
    };
    Faces faces = cutOut(draft.half, region, isFrame).faces;
    for (Face& face : faces)
        face.look.finish = finish;
    append(draft.half, std::move(faces));
}

Region sideGlass(const CanopyShape& canopy, float footHeight, float margin) {
    // The rear edge of the glass slants from quarter.x at the foot to quarter.y at the roof.
    // `ahead` is perpendicular to that edge and points forwards; if both values are equal it is
    // (0, 0, 1), and the cut is upright at that z.
    const Vec2 along = normalized(Vec2(canopy.quarter.y - canopy.quarter.x, canopy.roofEnd.y - footHeight));
    const Vec3 ahead{0, -along.x, along.y};
    return {chartBelow(kFromRail, -canopy.pillar - margin), chartAbove(CanopySurface::kAboveDeck, 0.002f + margin),
            above(ahead, dot(ahead, Vec3(0, footHeight, canopy.quarter.x)) + margin)};
}

/// Between two stages and inside the rails, with its corners rounded off.
Region endGlass(Vec2 stages, float fromRail, float margin, float radius = 0) {
    Region region{chartAbove(kStage, stages.x + margin), chartBelow(kStage, stages.y - margin),
                  chartAbove(kFromRail, fromRail + margin)};
    if (radius == 0)
        return region;
    // Two planes, at 30 and 60 degrees, stand in for each round corner at the rail. They touch a
    // circle of radius - margin about a fixed centre, so a pane and its surround have concentric
    // corners. The radius counts as stages along the car and as metres across it.
    for (const float end : {1.0f, -1.0f}) {
        const Vec2 centre{end > 0 ? stages.x + radius : stages.y - radius, fromRail + radius};
        for (const float angle : {30.0f, 60.0f}) {
            const Vec2 inward{end * std::cos(radians(angle)), std::sin(radians(angle))};
            region.within({.chart = Vec3(inward, 0), .offset = radius - margin - dot(inward, centre)});
        }
    }
    return region;
}

void glaze(CarDraft& draft) {
    const CanopyShape& canopy = draft.shape.canopy;
    const float footHeight = draft.shape.body.belt(canopy.quarter.x);
    const bool hasRearWindow = canopy.rearWindow.y > canopy.rearWindow.x;
    // Without a rear window the roof's finish ends at stage 2. It goes on before any glass, so the
    // panes are cut out of it.
    const Vec2 roofStages{canopy.windscreen.y, hasRearWindow ? canopy.rearWindow.x : 2};
    if (canopy.roof != canopy.frame)
        refinish(draft, endGlass(roofStages, canopy.pillar, 0), canopy.roof);
    if (draft.shape.roof == RoofStyle::Folding)
        refinish(draft, {chartAbove(kStage, 1.03f)}, canopy.roof);

    const Finish glass = draft.glass();
    const float radius = draft.isFine() ? std::min(canopy.blend * 0.35f, 0.08f) : 0;
    // The surround fills the whole opening first, then the glass takes all but a 16 mm margin.
    // Other grains get the glass alone, right up to the edge.
    const auto pane = [&](const Finish& surround, const std::function<Region(float margin)>& region) {
        if (draft.isFine())
            refinish(draft, region(0), surround);
        refinish(draft, region(draft.isFine() ? 0.016f : 0), glass);
    };
    pane(kBlackGloss, [&](float margin) { return endGlass(canopy.windscreen, canopy.pillar * 0.6f, margin, radius); });
    if (hasRearWindow)
        pane(kBlackGloss,
             [&](float margin) { return endGlass(canopy.rearWindow, canopy.rearWindow.z, margin, radius); });
    pane(canopy.surround, [&](float margin) { return sideGlass(canopy, footHeight, margin); });

    // The band is 8 cm wide and passes through z at the foot of the glass. It leans back 0.12 m
    // for each metre up, so half a metre higher it lies 6 cm further back. The limit at the rail
    // keeps it off the windscreen and the rear window.
    for (const float z : canopy.posts) {
        const Region band{above({0, 0.12f, 1}, z + 0.12f * footHeight - 0.04f),
                          below({0, 0.12f, 1}, z + 0.12f * footHeight + 0.04f), chartBelow(kFromRail, 0)};
        // Posts are cut from finished glass, so this has to follow the panes, and refinish would
        // not do because it skips glass.
        Faces post = cutOut(draft.half, band, [&](const Face& face) {
                         return face.look.zone == Zone::Canopy && face.look.finish == glass;
                     }).faces;
        for (Face& face : post)
            face.look.finish = kBlackGloss;
        append(draft.half, std::move(post));
    }
}

} // namespace

void draftShell(CarDraft& draft) {
    draft.half = draft.body.mesh(draft.grain);
    cutArch(draft, draft.shape.wheels.axles.x);
    cutArch(draft, draft.shape.wheels.axles.y);
    if (draft.isFine())
        addFloor(draft);
    append(draft.half, draft.canopy.mesh(draft.grain));
    glaze(draft);
}

} // namespace rw::content::cars
