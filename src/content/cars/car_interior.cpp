/*
 * Fills the cabin with seats, dashboard, steering wheel, instruments, roof lining and mirror, all
 * placed from the driver's eye and the windscreen. Seating first derives the shared positions from
 * the car's shape alone, and the helpers build around them. Whatever would pierce the windscreen
 * is then pressed back by tuckIn, which picks faces by part and so leaves the steering wheel
 * alone. The lining and the rear mirror follow last, since they are meant to lie close to the
 * glass. The lining is traced from the canopy faces, so those must already be in the right half.
 */
#include "content/cars/car_draft.hpp"
#include "content/cars/solids.hpp"

namespace rw::content::cars {
namespace {

using namespace finishes;

constexpr float kWheelRadius = 0.165f; // m, of the steering wheel
constexpr float kNearest = 0.23f;      // m ahead of the eye; nothing nearer is drawn
constexpr Finish kDash = matt(Color::hex(0x44464c));
constexpr Finish kLeather = matt(Color::hex(0x2e2e33));
constexpr Finish kWheelLeather = matt(Color::hex(0x585a62)); // It must stand out against the binnacle.

Look inCabin(const Finish& finish) {
    return {finish, CarPart::Cabin};
}
Look inCockpit(const Finish& finish) {
    return {finish, CarPart::Cockpit};
}

/// A z that is just behind the windscreen, at some x and height.
float behindWindscreen(const CarShape& shape, Vec2 at) {
    const BodySurface body(shape);
    const CanopyShape& canopy = shape.canopy;
    // The glass curves back towards the sides with the square of x, and leans back by the rake for
    // each metre above the deck. With the cowl at 0.9, the header at z 0.2 and height 1.35, and a
    // deck at 0.95, the rake is 1.75; in the middle at height 1.15 this gives 0.9 - 0.35 - 0.015 =
    // 0.535. Below the deck the rake counts for nothing.
    const float share = at.x / body.canopyHalfWidth(canopy.cowl), foot = canopy.cowl - canopy.sweep.x * share * share;
    const float rake = (canopy.cowl - canopy.header.x) / (canopy.header.y - body.deckHeight(0, canopy.cowl));
    return foot - rake * std::max(0.0f, at.y - body.deckHeight(at.x, foot)) - 0.015f;
}

/// One dashboard serves every body, so whatever would pierce the windscreen is pressed back.
void tuckIn(const CarShape& shape, Faces& faces) {
    for (Face& face : faces)
        if (face.look.part == CarPart::Cabin || face.look.part == CarPart::Cockpit)
            for (Corner& corner : face.corners)
                if (corner.position.z > shape.interior.eye.z)
                    corner.position.z = std::min(corner.position.z, behindWindscreen(shape, corner.position));
}

// Builds one seat upwards from the hip. The foot of the backrest lies a little below and behind
// the hip.
void addSeat(CarDraft& draft, Vec3 hip, float headTop, bool shaped) {
    const Look cover = inCabin(matt(draft.shape.interior.seats));
    const Look bolster = inCabin(matt(draft.shape.interior.seats.shaded(0.6f)));
    const Vec3 recline{-17, 0, 0}, up = euler(recline) * kUp, foot = hip + Vec3(0, -0.08f, -0.15f);
    // Measured along the leaning back, so that the headrest ends at headTop: from a foot at 0.42
    // to a top at 1.16 it is 0.74 / 0.956 = 0.774. The last 0.17 of that is the headrest.
    const float height = (headTop - foot.y) / up.y, back = height - 0.17f;
    addPad(draft.half, {hip + Vec3(0, -0.12f, 0.12f), {0.46f, 0.13f, 0.52f}, 0.045f, {-8, 0, 0}}, cover);
    addPad(draft.half, {foot + up * (back / 2), {0.46f, back, 0.11f}, 0.045f, recline, 0.85f}, cover);
    addPad(draft.half, {foot + up * (height - 0.085f), {0.23f, 0.17f, 0.09f}, 0.04f, recline, 0.85f}, cover);
    if (!shaped)
        return;
    for (const float side : {-1.0f, 1.0f})
        addPad(draft.half,
               {foot + up * (back * 0.45f) + Vec3(side * 0.2f, 0, 0.06f), {0.07f, back * 0.75f, 0.14f}, 0.03f, recline},
               bolster);
}

void addSeats(CarDraft& draft) {
    const InteriorShape& interior = draft.shape.interior;
    // The driver's hip is left of the centre, but the half holds the right side. Mirroring that
    // half then gives both front seats.
    const Vec3 hip = draft.seating.hip * Vec3(-1, 1, 1);
    addSeat(draft, hip, interior.eye.y + 0.01f, true);
    const float pitch = interior.rows > 3 ? 1.15f : 0.82f;
    const float x = interior.rows > 3 ? draft.body.canopyHalfWidth(0) - 0.4f : hip.x;
    // A row that would go through the bulkhead is moved forward to 28 cm ahead of it. With the hip
    // at 0.1, a pitch of 0.82 and the bulkhead at -0.9, row 1 is placed at -0.62 and not at -0.72.
    // With a single row the loop adds nothing.
    for (int row = 1; row < interior.rows; ++row)
        addSeat(draft, {x, hip.y, std::max(hip.z - pitch * float(row), draft.seating.bulkhead + 0.28f)},
                interior.eye.y - 0.03f, false);
}

void addDashboard(CarDraft& draft) {
    const Seating& seating = draft.seating;
    const float half = draft.body.canopyHalfWidth(seating.dashboard) - 0.02f;
    const Vec2 top{seating.dashboard, seating.dashboardTop};
    // Draws a profile of z and height, measured from the dashboard's top edge, across the right
    // half. Each strip is a grid of its own, so its normals do not blend into the next one.
    const auto sweepAcross = [&](const Outline& profile, const Finish& finish) {
        std::vector<Corner> grid;
        for (const float share : {0.0f, 0.5f, 0.8f, 1.0f}) {
            // It settles towards the doors and wraps round into them.
            const Vec3 shift{share * half, -0.03f * share * share, -0.05f * std::pow(share, 4.0f)};
            for (std::size_t i = 0; i < profile.size(); ++i) {
                const Vec2 along =
                    normalized(profile[std::min(i + 1, profile.size() - 1)] - profile[i > 0 ? i - 1 : 0]);
                grid.push_back({shift + Vec3(0, top.y + profile[i].y, top.x + profile[i].x), {0, -along.x, along.y}});
            }
        }
        addGrid(draft.half, grid, profile.size(), inCabin(finish));
    };
    // How far the deck at the door lies below the dashboard's top, and 2 cm more. The front edge
    // follows it down under the deck, but by no less than 3 cm.
    const float drop = draft.body.deckHeight(half, top.x) - top.y - 0.02f;
    sweepAcross(
        {{0.12f, std::min(drop, -0.03f)}, {0.06f, 0.004f}, {-0.05f, 0.004f}, {-0.09f, -0.02f}, {-0.095f, -0.095f}},
        kDash);
    // This strip and the next begin at the very point where the one before ends, so the change of
    // finish leaves no gap.
    sweepAcross({{-0.095f, -0.095f}, {-0.102f, -0.102f}, {-0.095f, -0.112f}}, matt(draft.shape.interior.trim));
    sweepAcross({{-0.095f, -0.112f}, {-0.09f, -0.19f}, {0, std::min(drop, -0.3f)}}, matt(draft.shape.interior.seats));

    // The console runs from the dashboard to 20 cm behind the hip, and stands from the floor to 8
    // cm above the hip.
    const float length = top.x - seating.hip.z + 0.2f, height = seating.hip.y + 0.08f - seating.floor;
    addPad(draft.whole, {{0, seating.floor + height / 2, top.x - length / 2}, {0.2f, height, length}, 0.03f},
           inCabin(kDash));
    // Its near face lies about 2 mm beyond the dials, so they show in front of it.
    addPad(draft.whole, {seating.dials.position + Vec3(0, -0.004f, 0.062f), {0.35f, 0.15f, 0.12f}, 0.03f, {10, 0, 0}},
           inCabin(kLeather));
}

/// In its own frame, facing the driver along -z.
void addSteeringWheel(CarDraft& draft) {
    Faces wheel;
    const Look leather{kWheelLeather, CarPart::SteeringWheel},
        bright{matt(draft.shape.interior.trim), CarPart::SteeringWheel};
    Outline section = oval({0, kWheelRadius}, Vec2(0.016f), 6);
    std::ranges::reverse(section);
    // The section is an open line to the lathe; repeating its first point closes the rim all
    // round.
    section.push_back(section.front());
    addLathe(wheel, Mat4(1), section, 24, leather);
    addPad(wheel, {{0, -0.005f, 0.005f}, {0.11f, 0.095f, 0.06f}, 0.025f}, leather);
    addPad(wheel, {{0, 0, 0.012f}, {2 * kWheelRadius, 0.04f, 0.018f}, 0}, {kDash, CarPart::SteeringWheel});
    addPad(wheel, {{0, -0.024f, 0.01f}, {2 * kWheelRadius - 0.02f, 0.008f, 0.02f}, 0}, bright);
    for (const float x : {-0.018f, 0.018f})
        addPad(wheel, {{x, -kWheelRadius * 0.6f, 0.012f}, {0.012f, kWheelRadius * 0.75f, 0.014f}, 0}, bright);
    addPad(wheel, {{0, kWheelRadius, 0}, {0.012f, 0.033f, 0.033f}, 0.01f}, bright);
    addLathe(wheel, Mat4(1), {{-0.026f, 0.011f}, {-0.026f, 0.017f}}, 10, bright);
    append(draft.whole, std::move(wheel));

    const Pose& pose = draft.seating.steeringWheel;
    addTube(draft.whole,
            {pose.position + pose.rotation * kForward * 0.03f, pose.position + pose.rotation * kForward * 0.25f},
            0.035f, 6, inCabin(kLeather));
}

// Three pads round one centre, each deeper than the last: the shadow stands 1.5 mm out of the
// frame and the slats 2 mm out of the shadow, so none of them share a surface. Being in the half,
// each vent appears on both sides.
void addVent(CarDraft& draft, Vec3 centre) {
    addPad(draft.half, {centre, {0.13f, 0.052f, 0.02f}, 0.008f}, inCockpit(matt(draft.shape.interior.trim)));
    addPad(draft.half, {centre, {0.116f, 0.04f, 0.023f}, 0}, inCockpit(kShadow));
    for (const float y : {-0.01f, 0.0f, 0.01f})
        addPad(draft.half, {centre + kUp * y, {0.116f, 0.003f, 0.027f}, 0}, inCockpit(kDash));
}

/// A map with a route on it, and a row of keys below.
void addCentreScreen(CarDraft& draft, Vec3 centre) {
    const Quat tilt = euler(12, 0, 0);
    // Offsets are in the tilted plane of the screen, with -z towards the driver. Roads and keys
    // lie 1 mm in front of the background and the route 2 mm, so that no two layers fight for the
    // same depth.
    const auto show = [&](Vec3 offset, Vec2 size, float roll, std::uint32_t rgb) {
        addPicture(draft.whole, {centre + tilt * offset, tilt * euler(0, 0, roll)}, size,
                   inCockpit({Coat::Glow, Color::hex(rgb)}));
    };
    addPad(draft.whole, {centre + tilt * kForward * 0.016f, {0.23f, 0.135f, 0.03f}, 0.008f, {12, 0, 0}},
           inCockpit(kShadow));
    show({}, {0.21f, 0.115f}, 0, 0x101c2a);
    show({0, 0.028f, -0.001f}, {0.2f, 0.004f}, 6, 0x2c4058);
    show({0, -0.012f, -0.001f}, {0.2f, 0.004f}, 6, 0x2c4058);
    show({-0.055f, 0.008f, -0.001f}, {0.004f, 0.09f}, 6, 0x2c4058);
    show({0.06f, 0.008f, -0.001f}, {0.004f, 0.09f}, 6, 0x2c4058);
    show({0.002f, -0.002f, -0.002f}, {0.006f, 0.064f}, 6, 0x4fc3f7);
    show({0.034f, 0.0315f, -0.002f}, {0.074f, 0.006f}, 6, 0x4fc3f7);
    for (const float x : {-0.08f, -0.04f, 0.0f, 0.04f, 0.08f})
        show({x, -0.048f, -0.001f}, {0.026f, 0.007f}, 0, 0x64788e);
}

/// All that the driver sees high above the road.
Limit overhead(Vec3 eye) {
    const Vec3 up = euler(-22, 0, 0) * kUp;
    return above(up, dot(up, eye));
}

/// The eye point lies under the windscreen, ahead of a real head. The roof lining is carried on over the glass, for
/// that view only, so that the road is still framed from above.
void addHeader(CarDraft& draft) {
    // Moved to the right side, because the half that is traced and mirrored is the right one.
    const Vec3 eye = draft.shape.interior.eye * Vec3(-1, 1, 1);
    const Limit edge = overhead(eye);
    Limit beyondSeal = edge;
    beyondSeal.offset -= 0.006f;
    // Takes the overhead part of the canopy, windscreen included but without the side glass.
    // Starting 2 cm ahead of the eye also keeps the divisor in the loop below greater than zero.
    Faces lining = trace(draft.half, {edge, above(kForward, eye.z + 0.02f)}, [](const Face& face) {
        const bool isSideGlass = face.look.finish == kGlass && face.corners[0].chart[CanopySurface::kFromRail] < 0;
        return face.look.zone == Zone::Canopy && face.look.part == CarPart::Shell && !isSideGlass;
    });
    for (Face& face : lining) {
        face.look = inCockpit(kHeadliner);
        face.flip();
        // For the slide that follows, a corner 0.18 ahead of the eye is scaled by 0.23 / 0.2 =
        // 1.15, to 0.207 ahead. Corners 0.21 or more ahead stay where they are.
        face.lift(0.004f);
        // Sliding a corner along the line of sight keeps the picture, and gets it past the camera's near plane.
        for (Corner& corner : face.corners)
            corner.position =
                eye + (corner.position - eye) * std::max(1.0f, kNearest / (corner.position.z - eye.z + 0.02f));
    }
    append(draft.half, cutOut(lining, {beyondSeal}, [](const Face&) { return true; }).faces);
    for (Face& seal : lining)
        seal.look.finish = kPlastic;
    append(draft.half, std::move(lining));
}

void addRearMirror(CarDraft& draft) {
    const Vec3 eye = draft.shape.interior.eye;
    // Starts at the top of the windscreen and walks down in small steps until the mount is within
    // 5 mm of the edge of the overhead view. A mirror mounted higher would be hidden by the
    // lining.
    float stage = draft.shape.canopy.windscreen.y;
    while (stage > 0.3f && overhead(eye).depth({draft.canopy.top(stage, 0)}) > 0.005f)
        stage -= 0.01f;
    // A near mirror is made smaller and drawn towards the driver, to keep it in view.
    Vec3 mount = draft.canopy.top(stage, 0) - kUp * 0.004f;
    // With the eye at x -0.35 and the mount 0.4 ahead, the mirror hangs at -0.13 and is drawn at
    // 0.57 of its size. At 0.7 ahead it is back on the centre line at full size; it never passes
    // to the other side.
    mount.x = std::min(0.0f, eye.x + (mount.z - eye.z) * 0.55f);
    const float scale = std::clamp((mount.z - eye.z) / 0.7f, 0.4f, 1.3f);
    // A mirror has to face halfway between the line of sight and straight back, hence half the
    // heading from the eye.
    const Vec3 centre = mount - Vec3(0, 0.06f, 0.03f) * scale, angles{0, headingOf(centre - eye) / 2, 0};
    addTube(draft.whole, {mount, centre + kForward * 0.012f * scale}, 0.007f * scale, 5, inCockpit(kLeather));
    addPad(draft.whole, {centre, Vec3(0.2f, 0.062f, 0.02f) * scale, 0.009f * scale, angles}, inCockpit(kLeather));
    addPicture(draft.whole, {centre - euler(angles) * kForward * (0.011f * scale), euler(angles)},
               Vec2(0.186f, 0.05f) * scale, {{Coat::Mirror}, CarPart::RearMirror}, 0.008f * scale);
}

void addInstruments(CarDraft& draft) {
    const Seating& seating = draft.seating;
    addPicture(draft.whole, seating.dials, {0.29f, 0.105f}, inCockpit({Coat::Dials}), 0.02f);
    addPad(draft.whole, {seating.dials.position + Vec3(0, 0.066f, 0.03f), {0.34f, 0.016f, 0.13f}, 0.008f},
           inCockpit(kLeather));
    // The face of the dashboard, from which the screen and vents are measured; one pair of vents
    // sits by the doors and the other beside the centre, below the screen.
    const Vec3 face{0, seating.dashboardTop, seating.dashboard - 0.1f};
    addCentreScreen(draft, face + Vec3(0, -0.035f, -0.025f));
    addVent(draft, face + Vec3(draft.body.canopyHalfWidth(face.z) - 0.14f, -0.075f, -0.02f));
    addVent(draft, face + Vec3(0.07f, -0.145f, 0));
}

} // namespace

// Works from the shape alone, before any face exists. The order matters, as each value is read by
// those after it.
Seating::Seating(const CarShape& shape) {
    const Vec3 eye = shape.interior.eye;
    const BodySurface body(shape);
    floor = shape.interior.floor.value_or(shape.body.sill(eye.z) + 0.06f);
    dashboard = std::min(eye.z + 0.76f, shape.canopy.cowl - shape.canopy.sweep.x * 0.35f);
    // With the dashboard 0.76 ahead of the eye its top may lie up to 0.266 below the eye; when
    // near, 0.18. That is always below the upper bound of 0.17 under the eye, so the clamp's
    // bounds stay in order.
    const float lowest = eye.y - std::max(0.18f, 0.35f * (dashboard - eye.z)); // Keeps the dials in view.
    dashboardTop = std::clamp(body.deckHeight(0, dashboard) + 0.01f, lowest, eye.y - 0.17f);
    // The windscreen leans back, so how far forward the dashboard may reach depends on its height,
    // which therefore has to be settled first. The step after this can only raise the top: at 0.4
    // ahead of the eye it must be no more than 0.106 below it.
    dashboard = std::min(dashboard, behindWindscreen(shape, {0.5f, dashboardTop + 0.045f}) + 0.11f);
    // In a flat-fronted cab the dials are so near that they would lie under the speed on the screen.
    dashboardTop = std::max(dashboardTop, eye.y - 0.48f * (dashboard - eye.z - 0.18f));
    // The driver sits at least 33 cm left of the centre and 16 cm above the floor, and otherwise
    // 62 cm below the eye.
    hip = {std::min(eye.x, -0.33f), std::max(floor + 0.16f, eye.y - 0.62f), eye.z - 0.1f};
    const float lastSeat = hip.z - 0.5f - 0.85f * float(shape.interior.rows - 1);
    // A floor higher than the wheels has no arches to avoid, so the cabin may run on over them.
    // Otherwise it ends at the front of the rear arch if that comes first: a last seat at -1.25,
    // an axle at -1.35 and an arch of 0.36 put the bulkhead at -0.99.
    bulkhead = floor > 2 * shape.wheels.radius ? lastSeat - 0.3f * float(shape.interior.rows - 1)
                                               : std::max(lastSeat, shape.wheels.axles.y + body.archRadius());
    dials = {{hip.x, dashboardTop - 0.028f, dashboard - 0.125f}, euler(10, 0, 0)};
    // The wheel is 11.5 cm nearer to the driver than the dials and 7.2 cm lower, so that they can
    // be read over its hub.
    steeringWheel = {{hip.x, dashboardTop - 0.1f, dashboard - 0.24f}, euler(16, 0, 0)};
}

void draftInterior(CarDraft& draft) {
    addSeats(draft);
    addDashboard(draft);
    addSteeringWheel(draft);
    addInstruments(draft);
    // Comes after everything that hangs on the dashboard and before the lining and rear mirror.
    // Those carry the same parts and lie closer to the glass than the 15 mm kept here, so they
    // would be pushed out of place.
    tuckIn(draft.shape, draft.half);
    tuckIn(draft.shape, draft.whole);
    addHeader(draft);
    addRearMirror(draft);
}

} // namespace rw::content::cars
