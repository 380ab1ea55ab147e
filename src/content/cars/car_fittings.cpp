/*
 * Bolts the outer parts onto a car whose shell is already drafted. Each helper finds its place by
 * asking the body or canopy surface for a point, or by probing the faces already in the right
 * half, and then appends solids there. Parts beside the centre line go into the half that is
 * mirrored, and those on it into the whole. A fitting that moves with a panel carries that panel's
 * part, so the doors must have their hinges by now. A coarse car stops after the mirrors, wing,
 * rails, plates and the blocks not marked fine.
 */
#include "content/cars/car_draft.hpp"
#include "content/cars/solids.hpp"

namespace rw::content::cars {
namespace {

using namespace finishes;

void addMirror(CarDraft& draft) {
    const CarShape& shape = draft.shape;
    // With no hinged door in the draft the mirror belongs to the shell; otherwise it has to swing
    // with the door.
    const CarPart part = draft.hinges.contains(CarPart::Door) ? CarPart::Door : CarPart::Shell;
    const Vec3 size = shape.mirror;
    const float z = shape.doors.edges.front() - 0.13f, x = draft.body.canopyHalfWidth(z);
    const Vec3 root{x + 0.02f, draft.body.deckHeight(x + 0.02f, z) - 0.01f, z + 0.02f};
    // The housing's lower edge stays at least 3 cm above the root, and its centre no more than 30
    // cm below the eye. With the root at 0.9, a height of 0.14 and the eye at 1.15, the centre is
    // at max(1.0, 0.85) = 1.0.
    const float height = std::max(root.y + 0.03f + size.y / 2, shape.interior.eye.y - 0.3f);
    const Vec3 centre{x + 0.05f + size.x / 2, height, z}, angles{0, 16, 0};
    const Finish housing = size.y > size.x ? kPlastic : kPaint;
    addPad(draft.half, {centre, size, draft.isFine() ? 0.028f : 0, angles, 0.88f}, {housing, part});
    if (!draft.isFine())
        return;
    // Towards the rear, turned with the housing. The backing pad ends at 0.3 + 0.21 = 0.51 of the
    // depth behind the centre, so the glass, 2 mm further, lies just clear of it.
    const Vec3 back = euler(angles) * -kForward;
    addPad(draft.half,
           {centre + back * (size.z * 0.3f), {size.x * 0.86f, size.y * 0.84f, size.z * 0.42f}, 0.012f, angles},
           {kPlastic, part});
    addTube(draft.half, {root, {centre.x - size.x * 0.25f, height - size.y * 0.3f, z}}, 0.016f, 5, {kPlastic, part});
    addPicture(draft.half, {centre + back * (size.z * 0.51f + 0.002f), euler(angles)}, Vec2(size) * Vec2(0.77f, 0.68f),
               {{Coat::Mirror}, CarPart::SideMirror}, 0.015f);
}

void addHandles(CarDraft& draft) {
    const DoorShape& doors = draft.shape.doors;
    if (doors.style != DoorStyle::Fixed && doors.style != DoorStyle::Swing)
        return;
    // The first edge is the front of the front door, so handles start at the second, each 17 cm
    // ahead of a door's rear edge. Only the first door of a swinging kind moves; the handles
    // behind it stay on the shell. Where the probe meets no bodywork there is no handle.
    for (std::size_t i = 1; i < doors.edges.size(); ++i) {
        const float z = doors.edges[i] + 0.17f;
        const CarPart part = i == 1 && doors.style == DoorStyle::Swing ? CarPart::Door : CarPart::Shell;
        if (const auto at = probe(draft.half, kSideView, {z, draft.shape.body.belt(z) - 0.13f}, isBodywork)) {
            addPad(draft.half, {*at - kUp * 0.008f, {0.012f, 0.03f, 0.13f}, 0}, {kShadow, part});
            addPad(draft.half, {*at + kRight * 0.012f, {0.024f, 0.024f, 0.16f}, 0.012f}, {kPaint, part});
        }
    }
}

/// A point of the wing's leading edge.
Vec3 leadingEdge(const CarDraft& draft, const WingShape& wing, float share) {
    // wing.at.x is a z and wing.at.y a height, where zero or less means that the wing lies on the
    // deck, 12 mm above it. Sweep grows with the square of the share and droop with its cube:
    // halfway out, a sweep of 0.08 moves the edge back 0.02 and a droop of 0.04 lowers it 0.005.
    const float x = share * wing.halfSpan, z = wing.at.x - wing.sweep * share * share;
    const float lying = draft.body.deckHeight(x, z) + 0.012f;
    return {x, wing.at.y > 0 ? wing.at.y - wing.droop * std::pow(share, 3.0f) : lying, z};
}

void addWing(CarDraft& draft, const WingShape& wing) {
    const std::optional<LidShape>& trunk = draft.shape.trunk;
    const bool onTrunk = trunk && trunk->opens && wing.at.x < trunk->span.x && wing.at.x > trunk->span.y;
    // A wing that rises needs a part of its own to move. A fixed one goes with the trunk lid if it
    // stands within the lid's span, or it would hang in the air when the lid opens.
    const CarPart part = wing.rise > 0 ? CarPart::Spoiler : onTrunk ? CarPart::Trunk : CarPart::Wing;
    // Shares of the chord, back and up, round the top and back underneath.
    const Outline foil{{0, 0},      {-0.1f, 0.05f},  {-0.55f, 0.08f}, {-1, 0.2f}, {-1, 0.2f},
                       {-1, 0.16f}, {-0.5f, -0.03f}, {-0.1f, -0.04f}, {0, 0}};
    std::vector<Corner> grid;
    const int steps = draft.isFine() ? 6 : 2;
    for (int step = 0; step <= steps; ++step) {
        const Vec3 edge = leadingEdge(draft, wing, float(step) / float(steps));
        for (std::size_t i = 0; i < foil.size(); ++i) {
            // The normal is square to the line between the neighbouring points. The doubled point
            // at (-1, 0.2) therefore gets two normals, one up from the top surface and one
            // straight back from the rear face, which makes a sharp edge there.
            const Vec2 along = normalized(foil[std::min(i + 1, foil.size() - 1)] - foil[i > 0 ? i - 1 : 0]);
            grid.push_back({edge + Vec3(0, foil[i].y, foil[i].x) * wing.chord, {0, -along.x, along.y}});
        }
    }
    addGrid(draft.half, grid, foil.size(), {wing.finish, part});

    const Vec2 tip = kSideView.project(leadingEdge(draft, wing, 1));
    const float chord = wing.chord, plate = wing.endPlate;
    // The plate overlaps the wing's end by 4 mm and stands out by 8, so no gap shows: a half span
    // of 0.7 gives a plate from 0.696 to 0.708.
    addPrism(draft.half, kSideView,
             {tip + Vec2(0.01f, 0.01f), tip + Vec2(-chord - plate * 0.2f, chord * 0.2f + plate * 0.25f),
              tip + Vec2(-chord, chord * 0.14f - plate * 0.75f), tip + Vec2(-chord * 0.2f, -0.012f - plate * 0.6f)},
             {wing.halfSpan - 0.004f, wing.halfSpan + 0.008f}, {wing.finish, part});
    if (wing.strut > 0) {
        const Vec2 top =
            kSideView.project(leadingEdge(draft, wing, wing.strut / wing.halfSpan)) - Vec2(chord * 0.25f, 0);
        // The strut goes 3 cm into the deck, and deeper by the rise, so it is still rooted when
        // the wing is up. With a rise of 0.08 it starts 11 cm down and keeps about 3.
        const float foot = draft.body.deckHeight(wing.strut, top.x + 0.05f) - 0.03f - wing.rise;
        const float rake = (top.y - foot) * 0.45f, width = chord * 0.4f;
        addPrism(draft.half, kSideView,
                 {top, top - Vec2(width, 0), {top.x + rake - width * 1.3f, foot}, {top.x + rake, foot}},
                 {wing.strut - 0.011f, wing.strut + 0.011f}, {kPlastic, part});
    }
    if (wing.rise > 0)
        draft.hinges[part] = {leadingEdge(draft, wing, 0), {10, 0, 0}, {0, wing.rise, -wing.rise * 0.3f}};
}

void addSplitter(CarDraft& draft) {
    std::vector<Corner> grid;
    for (int step = 0; step <= 10; ++step) {
        const float station = 0.2f * float(step);
        const Vec3 root = draft.body.point(station, 0);
        // The tangent is taken across 0.01 on both sides, so the surface is also asked for a point
        // just before station 0. Its product with up is tiny, hence the scaling before it is
        // normalized.
        const Vec3 along = draft.body.point(station + 0.01f, 0) - draft.body.point(station - 0.01f, 0);
        const Vec3 out = normalized(cross(along, kUp) * 100.0f);
        // Full depth where the nose faces forward, 45 percent where it faces sideways: a splitter
        // of 0.06 shrinks to 0.027 at the side.
        const Vec3 tip = root + out * (draft.shape.splitter * lerp(0.45f, 1, out.z));
        grid.insert(grid.end(), {{root - out * 0.03f + kUp * 0.022f, kUp},
                                 {tip + kUp * 0.004f, normalized(kUp + out * 0.4f)},
                                 {tip - kUp * 0.018f, out},
                                 {root - out * 0.03f - kUp * 0.02f, -kUp}});
    }
    addGrid(draft.half, grid, 4, {kPlastic});
}

void addDiffuser(CarDraft& draft) {
    const int fins = draft.shape.diffuserFins;
    for (int i = 0; i < fins; ++i) {
        // The half step keeps the fins off both ends of the range. Two fins stand at stations 4.79
        // and 4.36; with none the loop does not run, so nothing is divided by zero.
        const Vec3 top = draft.body.point(5 - 0.85f * (float(i) + 0.5f) / float(fins), 0);
        const float low = std::max(top.y - 0.07f, draft.shape.body.sill(0));
        addPrism(draft.half, kSideView,
                 {{top.z - 0.02f, top.y + 0.11f},
                  {top.z - 0.075f, top.y + 0.08f},
                  {top.z - 0.055f, top.y - 0.02f},
                  {top.z + 0.12f, low},
                  {top.z + 0.4f, low}},
                 {top.x - 0.008f, top.x + 0.008f}, {matt(Color::hex(0x3c3e44))});
    }
}

void addExhaust(CarDraft& draft, Vec4 exhaust) {
    // x and y place the pipe, z and w are its radii. If no bodywork lies behind that point, the
    // tail's outline gives the depth.
    const float z = probe(draft.half, kRearView, exhaust, isBodywork).value_or(draft.body.point(4.5f, 0)).z;
    const Mat4 frame = composeMatrix({exhaust.x, exhaust.y, z}, euler(0, 180, 0), {exhaust.z, exhaust.w, 1});
    const int sides = draft.isFine() ? 12 : 6;
    // A pipe on the centre line must not be mirrored, or it would be there twice.
    Faces& faces = exhaust.x == 0 ? draft.whole : draft.half;
    addLathe(faces, frame, {{-0.08f, 1}, {0.055f, 1}, {0.055f, 1}, {0.055f, 0.8f}}, sides, {kChrome});
    addLathe(faces, frame, {{0.055f, 0.8f}, {0.035f, 0}}, sides, {kShadow});
}

void addPlate(CarDraft& draft, const View& view, float height) {
    const Vec2 size{0.44f, 0.1f};
    float depth = -kInfinity;
    // Probed at the lower edge, middle and upper edge, just right of the centre line because only
    // that half exists. The outermost hit counts, so a sloping panel does not cut through the
    // plate: hits at 2.10, 2.12 and 2.11 put it at 2.136.
    for (const float up : {-0.5f, 0.0f, 0.5f})
        if (const auto at = probe(draft.half, view, {0.01f, height + size.y * up}, isBodywork))
            depth = std::max(depth, dot(*at, view.out));
    const Vec3 centre = kUp * height + view.out * (depth + 0.016f);
    addPicture(draft.whole, {centre, lookRotation(-view.out)}, size, {{Coat::Plate}});
    // The backing ends 2 mm behind the picture and reaches into the body, which closes the gap
    // that a sloping panel leaves.
    if (draft.isFine())
        addPad(draft.whole, {centre - view.out * 0.032f, Vec3(size + 0.012f, 0.06f), 0}, {kPlastic});
}

void addRoofRails(CarDraft& draft, const Finish& finish) {
    std::vector<Vec3> path;
    // The first and last points are sunk 1 cm into the roof, so the rail grows out of it; those
    // between run 3.5 cm above.
    for (const float stage : {1.12f, 1.17f, 1.35f, 1.55f, 1.75f, 1.9f, 1.94f})
        path.push_back(draft.canopy.top(stage, 0.86f) + kUp * (stage < 1.15f || stage > 1.92f ? -0.01f : 0.035f));
    addTube(draft.half, path, 0.018f, draft.isFine() ? 6 : 3, {finish});
}

} // namespace

void draftFittings(CarDraft& draft) {
    const CarShape& shape = draft.shape;
    addMirror(draft);
    if (shape.wing)
        addWing(draft, *shape.wing);
    if (shape.roofRails)
        addRoofRails(draft, *shape.roofRails);
    for (const Block& block : shape.blocks)
        if (draft.isFine() || !block.fine)
            addPrism(draft.half, block.view, block.outline, block.depths, {block.finish});
    if (shape.body.nose.plate)
        addPlate(draft, kFrontView, *shape.body.nose.plate);
    if (shape.body.tail.plate)
        addPlate(draft, kRearView, *shape.body.tail.plate);
    if (!draft.isFine())
        return;
    addHandles(draft);
    for (const Vec4& exhaust : shape.exhausts)
        addExhaust(draft, exhaust);
    if (shape.splitter > 0)
        addSplitter(draft);
    addDiffuser(draft);
}

} // namespace rw::content::cars
