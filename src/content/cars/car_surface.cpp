/*
 * Computes the body and the glasshouse of a car's right half as smooth functions of two
 * parameters, then samples them into grids of corners. For the body, a plan position and a
 * set-back give the wall, and deckHeight gives the top; the wall's own height, the shoulder and
 * the canopy's foot all depend on it. The canopy sweeps a side profile across the car and lets it
 * settle on that deck. Normals come from the functions and not from the facets. Charts record
 * where each face lies, so that later cuts can be stated in those terms.
 */
#include "content/cars/car_surface.hpp"

#include "content/cars/solids.hpp"

namespace rw::content::cars {
namespace {

constexpr float kStep = 4e-4f; // Of a parameter, for derivatives.

constexpr float kShoulderReach = 1.6f; // How far a shoulder runs into the deck, for each metre that it rises.

// Adds a rounded hump where the two are close: with a blend of 0.05, equal inputs give 0.0125 more
// than either, and inputs 0.05 or more apart give the plain maximum. The blend must be above 0, as
// it divides.
float smoothMax(float a, float b, float blend) {
    const float overlap = std::max(blend - std::abs(a - b), 0.0f) / blend;
    return std::max(a, b) + overlap * overlap * blend / 4;
}

/// The true normal, so that a coarse mesh still shades as the smooth surface does.
template <class Surface>
Vec3 normalOf(const Surface& surface, float u, float v) {
    // The samples lie on both sides of the point, so the surface is also asked for places slightly
    // outside its range, such as station -0.01.
    constexpr float kAlong = 0.01f;
    const Vec3 along = (surface(u + kAlong, v) - surface(u - kAlong, v)) / kAlong;
    const Vec3 up = (surface(u, v + kStep) - surface(u, v - kStep)) / kStep;
    return normalized(cross(normalized(along), normalized(up)));
}

/// A point of an end's plan: the share of the half width, and how far back it lies.
Vec2 endPlan(const EndShape& end, float halfWidth, float station) {
    // With a corner of 0.2 on a half width of 0.8, the face covers 0.75 of the width. The corner
    // must be narrower than the half width, or the division below breaks down. A station below 0
    // mirrors the face, which makes the normal on the centre line face straight along the car.
    const float faceShare = 1 - end.corner.x / halfWidth;
    if (station <= 1)
        return {faceShare * station, end.sweep * std::pow(std::abs(station), end.power)};
    // The control point continues the face's slope to the full width, so face and corner meet
    // without a kink. With sweep 0.2, power 2 and a share of 0.75 it lies 0.2 * (1 + 2 * 0.25 /
    // 0.75) = 0.33 back.
    const Vec2 tip{1, end.sweep * (1 + end.power * (1 - faceShare) / faceShare)};
    return bezier(Vec2(faceShare, end.sweep), tip, tip + Vec2(0, end.corner.y), station - 1);
}

float distanceToLine(const Outline& line, Vec2 point) {
    float nearest = kInfinity;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 along = line[i] - line[i - 1];
        // The lower bound guards against two equal points: t is then 0 and the distance is to that
        // point. A line with fewer than two points gives infinity.
        const float t = dot(point - line[i - 1], along) / std::max(dot(along, along), 1e-9f);
        nearest = std::min(nearest, distance(point, lerp(line[i - 1], line[i], t)));
    }
    return nearest;
}

} // namespace

float BodySurface::deckHeight(float x, float z) const {
    const float share = std::abs(x) / body_.halfWidth(z);
    // The share of the way from the centre line's height to the belt's. Halfway out, a plain arc
    // has gone 0.25 * 1.15 = 0.29 of it; with fenders the middle stays flat up to a share of 0.25
    // and the rise is done by 0.8.
    const float edge = lerp(share * share * 1.15f, smoothStep(0.25f, 0.8f, share), body_.fenders);
    const float spine = body_.spine(z);
    float height = spine + (body_.belt(z) - spine) * edge - 0.03f * body_.fenders * std::pow(share, 6.0f);

    // However low the record draws the deck, it swells to clear the wheels.
    for (const float axle : {shape_.wheels.axles.x, shape_.wheels.axles.y}) {
        // The top of the arch, plus the shoulder that wallPoint takes off again, plus 5 mm. With
        // the default sizes that is 0.34 + 0.375 + 0.05 + 0.005 = 0.77. The swelling falls away
        // along the car, and inboard of a share of 0.74.
        const float clear = shape_.wheels.radius + archRadius() + body_.shoulder + 0.005f;
        const float inboard = std::max(0.0f, 0.74f - share);
        height = smoothMax(height, clear - 0.55f * (z - axle) * (z - axle) - 1.6f * inboard * inboard, 0.05f);
    }
    // The dome fades in between 0.12 and 0.6 behind the nose and fades out around the cowl, so it
    // leaves both ends of the bonnet as they were.
    const float onBonnet = smoothStep(body_.nose.z - 0.12f, body_.nose.z - 0.6f, z) *
                           smoothStep(shape_.canopy.cowl - 0.35f, shape_.canopy.cowl + 0.3f, z);
    return height + body_.dome.y * onBonnet * smoothStep(body_.dome.x + 0.1f, body_.dome.x, share);
}

float BodySurface::canopyHalfWidth(float z) const {
    const CanopyShape& canopy = shape_.canopy;
    // 0 at the header and 1 at the foot of the rear window, so the taper acts behind the header
    // and grows with the square.
    const float back = inverseLerp(canopy.header.x, canopy.foot, z);
    // It follows the body's waist, but not its hips.
    const float waist = body_.halfWidth((canopy.header.x + canopy.roofEnd.x) / 2);
    // It must stand on the deck, not on the shoulder.
    const float ledge = std::max(canopy.ledge, body_.section(1) + body_.shoulder * kShoulderReach - 0.015f);
    return std::min(waist, body_.halfWidth(z)) - ledge - canopy.taper * back * back;
}

Vec2 BodySurface::plan(float station, Vec3 setBack) const {
    const Vec2 front = endPlan(body_.nose, body_.halfWidth(body_.nose.z), std::min(station, 2.0f));
    const Vec2 rear = endPlan(body_.tail, body_.halfWidth(body_.tail.z), std::min(5 - station, 2.0f));
    // Up to station 2 the nose alone must set z, and from 3 on the tail alone, which relies on
    // lerp keeping its share within 0 to 1. The half width is then read at the resulting z, so the
    // order matters.
    const float z = lerp(body_.nose.z - setBack.y - front.y, body_.tail.z + setBack.z + rear.y, station - 2);
    return {std::min(front.x, rear.x) * (body_.halfWidth(z) - setBack.x), z};
}

Vec3 BodySurface::setBackAt(float level) const {
    return {body_.section(level), body_.nose.profile(level), body_.tail.profile(level)};
}

Vec3 BodySurface::wallPoint(float station, float level) const {
    const Vec3 setBack = setBackAt(level);
    // The wall's top is taken from the rim at level 1 whatever level is asked for, so height grows
    // evenly with level at a given z.
    const Vec2 at = plan(station, setBack), rim = plan(station, setBackAt(1));
    const float sill = body_.sill(at.y);
    const float y = sill + (deckHeight(rim.x, rim.y) - body_.shoulder - sill) * level;

    // Round an arch the sculpted flank gives way to a flat flare.
    const WheelShape& wheels = shape_.wheels;
    // Below the hub only the distance along the car counts, so the flare runs straight down to the
    // sill.
    const Vec2 fromHub{std::min(std::abs(at.y - wheels.axles.x), std::abs(at.y - wheels.axles.y)),
                       std::max(0.0f, y - wheels.radius)};
    const float arch = smoothStep(archRadius() + 0.24f, archRadius() - 0.02f, length(fromHub));
    // Close to the arch this undoes 85% of the flank's set-back and adds the flare; by the top of
    // the wall only a quarter of it is left. It is applied as a factor on x, so points on the
    // centre line stay there.
    const float swell = (body_.flare + setBack.x * 0.85f) * arch * (1 - 0.75f * smoothStep(0.7f, 1, level));
    return {at.x * (1 + swell / body_.halfWidth(at.y)), y, at.y};
}

Vec3 BodySurface::point(float station, float level) const {
    if (level <= 1)
        return wallPoint(station, level);
    const Vec3 wallTop = wallPoint(station, 1);
    const auto onDeck = [&](float inset) {
        const Vec2 rim = plan(station, setBackAt(1)), at = plan(station, setBackAt(1) + inset);
        // The rim here is the one without flare, so the difference carries what the flare added at
        // the wall's top over to the deck, and no step appears between them.
        const float x = at.x + wallTop.x - rim.x;
        return Vec3(x, deckHeight(x, at.y), at.y);
    };
    return bezier(wallTop, onDeck(body_.shoulder * 0.45f), onDeck(body_.shoulder * kShoulderReach), level - 1);
}

Corner BodySurface::deckCorner(float x, float z) const {
    constexpr float kReach = 0.008f;
    const Vec3 normal{deckHeight(x - kReach, z) - deckHeight(x + kReach, z), 2 * kReach,
                      deckHeight(x, z - kReach) - deckHeight(x, z + kReach)};
    const CanopyShape& canopy = shape_.canopy;
    const float half = canopyHalfWidth(z), bow = x * x / (half * half);
    // Each value of the chart is positive inside the glasshouse's foot. The bow shifts the front
    // and rear limits with the square of x: at the side the windscreen's foot lies the full
    // sweep.x further back than on the centre line.
    return {{x, deckHeight(x, z), z},
            normalized(normal),
            {half - x, canopy.cowl - canopy.sweep.x * bow - z, z - canopy.foot - canopy.sweep.y * bow}};
}

// Every whole station ends a run of steps, so the joints between face, corner and flank fall on a
// row of the mesh at any grain.
std::vector<float> BodySurface::stations(Grain grain) const {
    const int face = byGrain(grain, 5, 2, 2, 1), corner = byGrain(grain, 5, 3, 2, 1);
    std::vector<float> list{0};
    extendTo(list, 1, face);
    extendTo(list, 2, corner);
    extendTo(list, 3, byGrain(grain, 32, 11, 7, 3));
    extendTo(list, 4, corner);
    extendTo(list, 5, face);
    return list;
}

std::vector<float> BodySurface::levels(Grain grain) const {
    if (grain >= Grain::Rough)
        return grain == Grain::Rough ? std::vector<float>{0, 0.4f, 1, 2} : std::vector<float>{0, 0.7f, 2};
    // A coarse body keeps only the creases of its flank.
    std::vector<float> creases{1};
    for (const Curve* curve : {&body_.section, &body_.nose.profile, &body_.tail.profile})
        for (const Curve::Knot& knot : curve->knots())
            if (knot.corner && std::ranges::count(creases, knot.x) == 0 &&
                (grain == Grain::Fine || (curve == &body_.section && knot.x > 0.25f)))
                creases.push_back(knot.x);
    // The loop below only moves upwards, so the creases must be in order. A first crease at 0.4
    // takes ceil(0.4 / 0.15) = 3 steps in a fine mesh and 2 in a coarse one.
    std::ranges::sort(creases);
    std::vector<float> list{0};
    for (const float crease : creases) {
        extendTo(list, crease, int(std::ceil((crease - list.back()) / (grain == Grain::Fine ? 0.15f : 0.3f))));
        // The row is entered twice, as an exact copy, because mesh recognises a crease by two
        // equal neighbours. Level 1 stays single, since the shoulder carries on from it.
        if (crease < 1)
            list.push_back(list.back());
    }
    extendTo(list, 2, byGrain(grain, 2, 1, 1, 1));
    return list;
}

// Runs from the rim inwards. The first entry must be 1 and the last 0: mesh takes its rim normal
// from the first, and the last closes the deck at the centre line. A dome gets extra rows across
// its slope.
std::vector<float> BodySurface::deckShares(Grain grain) const {
    if (grain == Grain::Far)
        return {1, 0};
    if (grain != Grain::Fine)
        return grain == Grain::Coarse ? std::vector{1.0f, 0.65f, 0.35f, 0.0f} : std::vector{1.0f, 0.5f, 0.0f};
    std::vector<float> list{1, 0.78f};
    if (body_.dome.y != 0) {
        extendTo(list, body_.dome.x + 0.1f, 3);
        extendTo(list, body_.dome.x, 2);
    }
    extendTo(list, 0, body_.dome.y != 0 ? 2 : 6);
    return list;
}

Faces BodySurface::mesh(Grain grain) const {
    const std::vector<float> wallLevels = levels(grain), shares = deckShares(grain);
    const auto surface = [this](float station, float level) { return point(station, level); };
    std::vector<Corner> wall, deck;
    for (const float station : stations(grain)) {
        for (std::size_t i = 0; i < wallLevels.size(); ++i) {
            // The two rows of a crease share a place, and each takes its normal from its own side.
            const float level = wallLevels[i];
            const bool belowCrease = i + 1 < wallLevels.size() && wallLevels[i + 1] == level;
            const bool aboveCrease = i > 0 && wallLevels[i - 1] == level;
            // Moves the sample by one step to the row's own side. The difference then spans from
            // the crease to two steps away and never mixes the two slopes.
            const float side = float(aboveCrease) - float(belowCrease);
            wall.push_back({point(station, level), normalOf(surface, station, level + side * kStep), {0, 0, level}});
        }
        const Vec3 rim = wall.back().position;
        // The deck is a regular grid that the rim trims, so its lines run straight to the nose and the tail.
        for (const float share : shares)
            deck.push_back(deckCorner(std::min(rim.x, share * body_.halfWidth(rim.z)), rim.z));
        // The shoulder's last corner takes the normal of the first deck corner in this row, so the
        // shading runs on across the joint between the two grids.
        wall.back().normal = deck[deck.size() - shares.size()].normal;
    }
    Faces faces;
    addGrid(faces, wall, wallLevels.size(), {.zone = Zone::Flank});
    addGrid(faces, deck, shares.size(), {.zone = Zone::Deck});
    return faces;
}

// Holds z, height and sweep. The sweep changes sign because top subtracts it from z: the rail lies
// behind the centre line at the windscreen and ahead of it at the rear window.
Vec3 CanopySurface::profileKnot(int stage) const {
    switch (stage) {
    case 0: return {canopy_.cowl, body_.deckHeight(0, canopy_.cowl), canopy_.sweep.x};
    case 1: return {canopy_.header, canopy_.sweep.x * 0.4f};
    case 2: return {canopy_.roofEnd, canopy_.sweep.y * -0.5f};
    default: return {canopy_.foot, body_.deckHeight(0, canopy_.foot), -canopy_.sweep.y};
    }
}

Vec3 CanopySurface::unblendedProfile(float stage) const {
    const int segment = std::clamp(int(stage), 0, 2);
    const Vec3 from = profileKnot(segment), to = profileKnot(segment + 1);
    const Vec2 along = normalized(Vec2(to - from));
    const Vec3 outward{along.y, -along.x, 0};
    // A curve of this kind passes halfway between its chord and its control point, hence the
    // factor 2: a bulge of 0.04 puts the control point 0.08 out and the middle of the roof 0.04.
    return bezier(from, (from + to) * 0.5f + outward * (2 * canopy_.bulge[segment]), to, stage - float(segment));
}

float CanopySurface::blendShare(int segment) const {
    // Turns the bend's length into stages: 0.2 on a roof 1 m long is 0.2. The cap of 0.4 keeps the
    // bends at the two ends of a segment from meeting.
    return std::min(0.4f, canopy_.blend / distance(Vec2(profileKnot(segment)), Vec2(profileKnot(segment + 1))));
}

Vec3 CanopySurface::profile(float stage) const {
    const int knot = stage < 1.5f ? 1 : 2;
    const float from = float(knot) - blendShare(knot - 1), to = float(knot) + blendShare(knot);
    if (stage <= from || stage >= to)
        return unblendedProfile(stage);
    // The halves are measured separately, so the knot falls on t = 0.5 even if the bend is longer
    // on one side. The knot is only the control point, so the profile rounds it off without
    // touching it.
    const float t = (inverseLerp(from, float(knot), stage) + inverseLerp(float(knot), to, stage)) / 2;
    return bezier(unblendedProfile(from), profileKnot(knot), unblendedProfile(to), t);
}

Vec3 CanopySurface::top(float stage, float share) const {
    const auto heightAt = [&](Vec3 line, float across) { return line.y - canopy_.crown * across * across; };
    // Towards either end the top leaves its own crown and settles on the deck.
    const Vec3 line = profile(stage), end = profileKnot(stage < 1.5f ? 0 : 3);
    // 0 over the whole roof and 1 at stages 0 and 3. There the profile equals its end knot, the
    // two heights cancel, and the top lies 4 mm under the deck.
    const float settling = smoothStep(0.5f, 1.5f, std::abs(stage - 1.5f));
    const auto settled = [&](float across) {
        const float z = end.x - end.z * across * across;
        const float deck = body_.deckHeight(across * body_.canopyHalfWidth(z), z) - 0.004f;
        return heightAt(line, across) + settling * (deck - heightAt(end, across));
    };
    const float railZ = line.x - line.z, foot = body_.canopyHalfWidth(railZ);
    const float rise = settled(1) - body_.deckHeight(foot, railZ);
    // With a lean of 0.45, a rail 0.5 m above the deck moves in by 0.225. At the very ends the
    // rise is slightly negative, and the limit stops it from widening the top.
    const float railX = foot - canopy_.lean * std::max(0.0f, rise);
    return {railX * share, settled(share), line.x - line.z * share * share};
}

Vec3 CanopySurface::point(float stage, float level) const {
    constexpr float kBendStart = 0.9f; // Share of the top's half width.
    if (level >= 2)
        return top(stage, kBendStart * (3 - level));
    const Vec3 rail = top(stage, 1);
    const auto footAt = [&](float z) {
        const float x = body_.canopyHalfWidth(z);
        return Vec3(x, body_.deckHeight(x, z) - 0.006f, z);
    };
    const Vec2 along = normalized(Vec2(profile(stage + 0.01f) - profile(stage - 0.01f)) * 100.0f);
    // The bend shrinks with the side: 0.1 m of height gives a radius of 0.04, and from about 0.14
    // m up it stays at 0.055. Where the side has no height, it vanishes.
    const float radius = std::clamp((rail.y - footAt(rail.z).y) * 0.4f, 0.0f, 0.055f);
    // The step goes down and outwards under the roof but mostly backwards under a steep
    // windscreen, as it is square to the profile in side view.
    const Vec3 sideTop = rail + Vec3(-canopy_.lean * along.x, along.x, -along.y) * radius;
    if (level >= 1)
        return bezier(sideTop, rail, top(stage, kBendStart), level - 1);
    const Vec3 foot = footAt(sideTop.z);
    const float barrel = 0.1f * std::min(sideTop.y - foot.y, 0.4f);
    return bezier(foot, (foot + sideTop) * 0.5f + kRight * barrel, sideTop, level);
}

// Uses the same blendShare as profile, so rows fall exactly where a bend starts and ends. The row
// at the knot itself is dropped from Rough on.
std::vector<float> CanopySurface::stages(Grain grain) const {
    const int bend = byGrain(grain, 2, 1, 1, 1), slope = byGrain(grain, 5, 2, 1, 1);
    std::vector<float> list{0};
    for (const int knot : {1, 2}) {
        extendTo(list, float(knot) - blendShare(knot - 1), knot == 1 ? slope : byGrain(grain, 5, 2, 1, 1));
        if (grain < Grain::Rough)
            extendTo(list, float(knot), bend);
        extendTo(list, float(knot) + blendShare(knot), bend);
    }
    extendTo(list, 3, slope);
    return list;
}

Faces CanopySurface::mesh(Grain grain) const {
    std::vector<float> levels{0};
    extendTo(levels, 1, byGrain(grain, 3, 1, 1, 1));
    extendTo(levels, 2, byGrain(grain, 2, 1, 1, 1));
    extendTo(levels, 3, byGrain(grain, 4, 2, 1, 1));
    const std::vector<float> allStages = stages(grain);
    Outline rail;
    for (const float stage : allStages)
        rail.push_back(kSideView.project(top(stage, 1)));

    const auto surface = [this](float stage, float level) { return point(stage, level); };
    std::vector<Corner> grid;
    for (const float stage : allStages) {
        const Vec3 railPoint = top(stage, 1);
        for (const float level : levels) {
            const Vec3 at = point(stage, level);
            // On the side this is minus the distance to the rail in side view, on the bend 0, and
            // on the top the distance inwards from the rail. The sign lets a cut choose between
            // side windows and windscreen.
            const float fromRail = level <= 1  ? -distanceToLine(rail, kSideView.project(at))
                                   : level < 2 ? 0
                                               : railPoint.x - at.x;
            // At its very ends the side has no height, and so no normal.
            const Vec3 normal = normalOf(surface, std::clamp(stage, 0.08f, 2.92f), level);
            grid.push_back({at, normal, {stage, fromRail, at.y - body_.deckHeight(at.x, at.z)}});
        }
    }
    Faces faces;
    addGrid(faces, grid, levels.size(), {.finish = canopy_.frame, .zone = Zone::Canopy});
    return faces;
}

} // namespace rw::content::cars
