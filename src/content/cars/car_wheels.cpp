/*
 * Drafts a wheel and its caliper as lists of faces in the wheel's own space, with the axle along x
 * and the visible side at positive x. draftWheel picks a tyre builder by grain and lays spokes
 * over the result, except for the far wheel, which returns early with a plain disc. The parts are
 * layered by small offsets along x from half the width, so a change to one offset can hide or
 * uncover another part.
 */
#include "content/cars/car_draft.hpp"
#include "content/cars/solids.hpp"

namespace rw::content::cars {
namespace {

using namespace finishes;

constexpr Finish kRubber = matt(Color::hex(0x26272a));
constexpr Finish kBrakeDisc{Coat::Metal, Color::hex(0x474a50)};
constexpr float kHubRadius = 0.06f; // m

/// Lathes turn about z, wheels about x.
Mat4 axleFrame() {
    // After this turn, the first number of a lathe point is its place along the axle and the
    // second its radius.
    return composeMatrix({}, euler(0, 90, 0));
}

Vec3 onWheel(float x, float radius, float angle) {
    // Angles are in degrees from straight up towards +z: 0 gives (x, radius, 0) and 90 gives (x,
    // 0, radius).
    return {x, radius * std::cos(radians(angle)), radius * std::sin(radians(angle))};
}

/// `side` is -1 or 1 for the halves of a split spoke.
void addSpoke(Faces& faces, const WheelShape& wheel, float angle, float side, Grain grain) {
    const bool fine = grain == Grain::Fine;
    // A fine spoke sits 12 mm inside the tyre's side, over an open well. The coarse tyre is closed
    // down to the axle, so its spokes lie 2 mm in front of it or they would be hidden.
    const float face = wheel.width / 2 - (fine ? 0.012f : -0.002f), rim = wheel.radius * wheel.rim - 0.008f;
    const int steps = fine ? 2 : 1;
    const auto edge = [&](int step, float across) {
        const float t = float(step) / float(steps);
        // The fork is the full angle between the halves: with a fork of (10, 30) they stand 5
        // degrees either side at the hub and 15 at the rim.
        const float turned = angle + side * lerp(wheel.fork.x, wheel.fork.y, t) / 2 + wheel.twist * t;
        const float x = face - (fine ? wheel.dish * (1 - t) * (1 - t) : 0);
        const float width = lerp(wheel.spokeWidth.x, wheel.spokeWidth.y, t);
        return onWheel(x, lerp(kHubRadius * 0.6f, rim, t), turned) + onWheel(0, across * width / 2, turned + 90);
    };
    for (int step = 0; step < steps; ++step) {
        addFlat(faces, {edge(step, -1), edge(step, 1), edge(step + 1, 1), edge(step + 1, -1)}, kRight, {wheel.finish});
        if (!fine)
            continue;
        for (const float across : {-1.0f, 1.0f}) {
            const Vec3 a = edge(step, across), b = edge(step + 1, across), out = a - edge(step, 0);
            const Vec3 depth = normalized(out) * 0.004f - kRight * 0.03f;
            addFlat(faces, {a, b, b + depth, a + depth}, out, {{wheel.finish.coat, wheel.finish.color.shaded(0.6f)}});
        }
    }
}

void addSpokes(Faces& faces, const WheelShape& wheel, Grain grain) {
    for (int i = 0; i < wheel.spokes; ++i) {
        const float angle = 360 * float(i) / float(wheel.spokes);
        addSpoke(faces, wheel, angle, 1, grain);
        // Without a fork both halves would fall on the same place, so one is enough.
        if (wheel.fork != Vec2(0))
            addSpoke(faces, wheel, angle, -1, grain);
    }
}

void addFineWheel(Faces& faces, const WheelShape& wheel) {
    constexpr int kSides = 32;
    const Mat4 frame = axleFrame();
    const float side = wheel.width / 2, tread = wheel.radius, rim = tread * wheel.rim;
    addLathe(faces, frame,
             {{-side, rim},
              {0.02f - side, tread},
              {side - 0.03f, tread},
              {side - 0.004f, tread - 0.02f},
              {side + 0.005f, (tread + rim) / 2},
              {side - 0.004f, rim}},
             kSides, {kRubber});
    addLathe(faces, frame,
             {{side - 0.006f, rim + 0.004f}, {side + 0.002f, rim - 0.005f}, {side - 0.016f, rim - 0.018f}}, kSides,
             {wheel.lip});
    addLathe(faces, frame, {{side - 0.016f, rim - 0.012f}, {side - 0.11f, rim - 0.02f}, {side - 0.12f, 0}}, kSides / 2,
             {kShadow});
    addLathe(faces, frame, {{-side, 0}, {-side, rim + 0.01f}}, kSides / 2, {kShadow});
    addLathe(faces, frame, {{side - 0.075f, rim * 0.76f}, {side - 0.075f, rim * 0.4f}}, 16, {kBrakeDisc});

    // The hub stands 4 mm plus a quarter of the dish in front of the spokes' inner ends. Those
    // start at 0.6 of the hub radius, so it covers them.
    const float hub = side - 0.008f - wheel.dish * 0.75f, cover = std::max(kHubRadius, rim * wheel.cover);
    const float edge = wheel.cover > 0 ? side - 0.009f : hub;
    addLathe(faces, frame, {{edge - 0.03f, cover + 0.004f}, {edge, cover}, {edge, cover}, {edge + 0.003f, 0.028f}},
             wheel.cover > 0 ? 18 : 10, {wheel.finish});
    addLathe(faces, frame, {{edge + 0.003f, 0.03f}, {edge + 0.008f, 0}}, 10, {kPlastic});
}

void addCoarseWheel(Faces& faces, const WheelShape& wheel, int sides) {
    const Mat4 frame = axleFrame();
    const float side = wheel.width / 2, rim = wheel.radius * wheel.rim;
    addLathe(faces, frame, {{-side, wheel.radius}, {side, wheel.radius}, {side, wheel.radius}, {side, 0}}, sides,
             {kRubber});
    addLathe(faces, frame, {{side + 0.003f, rim}, {side + 0.003f, rim * (wheel.cover > 0 ? 0 : 0.86f)}}, sides,
             {wheel.cover > 0 ? wheel.finish : wheel.lip});
}

void addFarWheel(Faces& faces, const WheelShape& wheel) {
    const float side = wheel.width / 2, rim = wheel.radius * wheel.rim;
    // The flats of a hexagon lie at 0.866 of its corner radius, so the factor 1.05 brings them to
    // about 0.91 of the wheel's.
    addPrism(faces, kSideView, oval({}, Vec2(wheel.radius * 1.05f), 6), {-side, side}, {kRubber});
    addLathe(faces, axleFrame(), {{side + 0.01f, rim}, {side + 0.01f, 0}}, 6, {matt(wheel.finish.color.shaded(0.55f))});
}

} // namespace

Faces draftWheel(const WheelShape& wheel, Grain grain) {
    Faces faces;
    if (grain == Grain::Far) {
        addFarWheel(faces, wheel);
        return faces;
    }
    if (grain == Grain::Fine)
        addFineWheel(faces, wheel);
    else
        addCoarseWheel(faces, wheel, grain == Grain::Coarse ? 16 : 12);
    addSpokes(faces, wheel, grain);
    // One draw is enough for a coarse wheel, but its paint stays paint.
    for (Face& face : faces)
        if (grain != Grain::Fine && face.look.finish.coat == Coat::Gloss)
            face.look.finish.coat = Coat::Matt;
    return faces;
}

Faces draftCaliper(const WheelShape& wheel) {
    const float rim = wheel.radius * wheel.rim;
    Outline outline;
    for (const float angle : {-108.0f, -88.0f, -68.0f, -48.0f})
        outline.push_back(kSideView.project(onWheel(0, rim * 0.84f, angle)));
    // The inner arc runs back the other way, so that the outline closes without crossing itself.
    for (const float angle : {-52.0f, -104.0f})
        outline.push_back(kSideView.project(onWheel(0, rim * 0.58f, angle)));
    Faces faces;
    // For a width of 0.2 this spans x from 0.01 to 0.05, so the caliper straddles the fine wheel's
    // brake disc at 0.025.
    addPrism(faces, kSideView, outline, Vec2(wheel.width / 2) - Vec2(0.09f, 0.05f), {wheel.caliper});
    return faces;
}

} // namespace rw::content::cars
