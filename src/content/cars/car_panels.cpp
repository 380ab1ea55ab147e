/*
 * Splits one half of a drafted body into the parts that can move, and builds the surfaces that
 * show once they do. The work passes through one shared list, draft.half: a region is cut out of
 * it, the cut faces are tagged with a part and put back, and the rim of the cut yields shut lines,
 * jambs and walls. Hinges are stored beside it, one for each moving part. draftPanels does all of
 * this in a fixed order, while draftDoorLines draws the doors' outlines on a shell that stays
 * whole.
 */
#include "content/cars/car_draft.hpp"
#include "content/cars/solids.hpp"

namespace rw::content::cars {
namespace {

using namespace finishes;

constexpr int kStage = CanopySurface::kStage, kFromRail = CanopySurface::kFromRail;
constexpr float kDoorCardInset = 0.025f; // m, from the foot of the side glass
constexpr Finish kShelf = matt(Color::hex(0x292a2e));
// A shut line is drawn wider than the real 4 mm gap, so that it stays whole at a pixel or more from the showroom's
// camera, and in the paint, darkened, rather than black, so that where it does thin out it does not break into black
// dashes but into a shade of the body's own colour.
constexpr float kShutLineWidth = 0.01f; // m
constexpr Finish kShutLine{Coat::Paint, Color::hex(0x5a5a5c)};

bool isDeck(const Face& face) {
    return face.look.zone == Zone::Deck;
}
bool isGlass(const Face& face) {
    return face.look.finish.coat == Coat::Glass;
}
// Judged by the first corner alone: a negative distance from the rail means the side of the
// canopy, zero or more the screens and roof.
bool isSideGlass(const Face& face) {
    return isGlass(face) && face.corners[0].chart[kFromRail] < 0;
}
bool isCanopyFrame(const Face& face) {
    return face.look.zone == Zone::Canopy && !isGlass(face);
}

// Retags the faces and returns them to the half. A cut takes faces out of the list, so those that
// are not handed back leave a hole.
void assign(CarDraft& draft, Faces faces, CarPart part) {
    for (Face& face : faces)
        face.look.part = part;
    append(draft.half, std::move(faces));
}

// Lays a strip along the inner side of the rim. It belongs to `part`, so the line on an opening
// panel travels with it.
void addShutLine(CarDraft& draft, const std::vector<Edge>& rim, CarPart part) {
    for (const Edge& edge : rim) {
        // The rim of a door also runs through the card inside the cabin, where no line is wanted.
        if (edge.look.zone == Zone::DoorCard)
            continue;
        // Lifted 1.5 mm off the skin, so that the strip does not fight with the paint for the same
        // depth.
        const Vec3 a = edge.from.position + edge.from.normal * 0.0015f, b = edge.to.position + edge.to.normal * 0.0015f;
        const Vec3 width = edge.inward * kShutLineWidth;
        addFlat(draft.half, {a, b, b + width, a + width}, edge.from.normal, {kShutLine, part});
    }
}

// Lowers a point to `y` but never raises it: a point already below keeps its height, so a wall
// cannot fold upwards.
Vec3 atHeight(Vec3 point, float y) {
    return {point.x, std::min(point.y, y), point.z};
}

// Works in two cuts. The first takes the deck under the canopy, the second takes the tub out of
// that piece. What is left of the piece returns as shelves; the tub's own faces are dropped and
// its rim alone is used, to hang the walls from.
void hollowCabin(CarDraft& draft) {
    Region inside{chartAbove(0, kDoorCardInset), chartAbove(1, 0.005f), chartAbove(2, 0.005f)};
    Faces shelves = cutOut(draft.half, inside, isDeck).faces;
    const Seating& seating = draft.seating;
    // Narrows the same region to the stretch between bulkhead and dashboard, so the tub keeps the
    // insets from the glass.
    inside.within(above(kForward, seating.bulkhead)).within(below(kForward, seating.dashboard));
    const Cutting tub = cutOut(shelves, inside, isDeck);
    for (Face& face : shelves)
        face.look = {kShelf};
    append(draft.half, std::move(shelves));

    for (const Edge& edge : tub.rim) {
        // The half lies at positive x, so a rim edge facing strongly towards negative x is the
        // outer wall, beside the door. The -0.7 admits walls up to about 45 degrees off square.
        const Zone zone = edge.inward.x < -0.7f ? Zone::DoorCard : Zone::Other;
        Vec3 a = edge.from.position, b = edge.to.position;
        // Hangs one strip of wall and moves a and b down to its foot, so that the next call
        // carries on from there. The floor stops it: with 0.1 m left, a band of 0.16 m is drawn
        // 0.1 m deep.
        const auto band = [&](float depth, const Finish& finish) {
            const Vec3 lowA = atHeight(a, std::max(seating.floor, a.y - depth));
            const Vec3 lowB = atHeight(b, std::max(seating.floor, b.y - depth));
            addFlat(draft.half, {a, b, lowB, lowA}, edge.inward, {.finish = finish, .zone = zone});
            a = lowA;
            b = lowB;
        };
        // The card's bands reach 0.08 + 0.012 + 0.16 = 0.252 m below the rim; the plain wall
        // beneath takes the rest.
        if (zone == Zone::DoorCard) {
            band(0.08f, kPlastic);
            band(0.012f, matt(draft.shape.interior.trim));
            band(0.16f, matt(draft.shape.interior.seats));
        }
        // An infinite depth is clamped to the floor, which leaves a and b at floor height for the
        // strip below.
        band(kInfinity, kShelf);
        // The floor is laid as one strip for each edge, from the wall to the centre plane. An edge
        // running straight across the car has one z at both ends, so its strip has no area.
        addFlat(draft.half, {a, b, {0, b.y, b.z}, {0, a.y, a.z}}, kUp, {kShelf});
    }
}

// Gives the pivot, the open angles in degrees and, for some styles, a slide in metres. Swing and
// Rearward turn in opposite senses because they hang from opposite edges. The gullwing's pivot
// lies up on the canopy, and partDoors also uses its x to split the roof.
Hinge doorHinge(const CarDraft& draft, float front, float rear) {
    const BodyShape& body = draft.shape.body;
    const float x = body.halfWidth(front) - 0.03f, y = body.belt(front) - 0.2f;
    switch (draft.shape.doors.style) {
    case DoorStyle::Rearward: return {{x, y, rear}, {-12, 62, 0}};
    case DoorStyle::Scissor: return {{x, y, front}, {62, -8, 0}, {0.07f, 0.05f, 0}};
    case DoorStyle::Butterfly: return {{x, y, front}, {48, -32, 18}, {0.05f, 0.1f, 0}};
    case DoorStyle::Gullwing: return {draft.canopy.top(1.5f, 0.4f), {0, 0, 72}};
    default: return {{x, y, front}, {0, -58, 0}};
    }
}

// Points are z and y in the side view. The outline runs up to y = 5, far above the car, so its top
// cuts nothing: the caller's face test decides how high the door reaches.
Outline doorOutline(const CarDraft& draft, float front, float rear) {
    const float sill = draft.shape.body.sill((front + rear) / 2) + 0.1f, belt = draft.shape.body.belt(rear);
    // The lower rear corner keeps clear of the wheel arch.
    const float heel = std::max(rear + 0.1f, draft.shape.wheels.axles.y + draft.body.archRadius() + 0.14f);
    // With rear = -1.0, the rear axle at -1.3 and an arch radius of 0.36, the heel is max(-0.9,
    // -0.8) = -0.8. From there the edge slants back to `rear`, which it meets three quarters of
    // the way from sill to belt.
    return {{front, 5},          {front, sill + 0.07f}, {front - 0.02f, sill + 0.02f},   {front - 0.07f, sill},
            {heel + 0.1f, sill}, {heel, sill + 0.06f},  {rear, lerp(sill, belt, 0.75f)}, {rear, 5}};
}

/// Closes the gap between the skin and the card, on the door and on the body.
void addJambs(CarDraft& draft, const std::vector<Edge>& rim) {
    // Moves a point sideways onto the plane of the card, with the same inset that hollowCabin cut
    // it at, so that jamb and card meet.
    const auto onCard = [&](Vec3 p) { return Vec3(draft.body.canopyHalfWidth(p.z) - kDoorCardInset, p.y, p.z); };
    for (const Edge& edge : rim) {
        if (edge.look.zone != Zone::Flank)
            continue;
        const Vec3 a = edge.from.position, b = edge.to.position;
        // The same strip twice, facing opposite ways: this one stays on the body, the next swings
        // with the door.
        addFlat(draft.half, {a, b, onCard(b), onCard(a)}, edge.inward, {kPlastic});
        addFlat(draft.half, {a, b, onCard(b), onCard(a)}, -edge.inward, {kPlastic, CarPart::Door});
    }
}

// Glass that does not wind becomes part of the door and swings with it. Glass that winds becomes
// its own part, with a hinge at the foot of the pane.
void partWindow(CarDraft& draft, float front, float rear) {
    const CanopyShape& canopy = draft.shape.canopy;
    const bool winds = draft.shape.doors.windowsWind;
    // An empty region sets no limits, so without posts the whole side glass winds down as one
    // pane. Otherwise the pane ends at the door's edges.
    const Region pane =
        winds && canopy.posts.empty() ? Region{} : Region{below(kForward, front), above(kForward, rear)};
    assign(draft, cutOut(draft.half, pane, isSideGlass).faces, winds ? CarPart::Window : CarPart::Door);
    if (!winds)
        return;
    const float z = (front + rear) / 2, x = draft.body.canopyHalfWidth(z), y = draft.body.deckHeight(x, z);
    // The length of the pane along its slope, which is how far it must drop. A rise of 0.4 m with
    // a lean of 0.5 gives 0.4 * 1.118 = 0.447 m.
    const float height = (draft.canopy.top(1.5f, 1).y - y) * std::hypot(1.0f, canopy.lean);
    // As it drops, the pane turns by the angle of its lean, about 26.6 degrees for 0.5, so that it
    // stands upright in the door, and it shrinks to 85% of its length.
    draft.hinges[CarPart::Window] = {
        {x, y, z}, {0, 0, -degrees(std::atan(canopy.lean))}, {-0.01f, -height, 0}, {1, 1, 0.85f}};
}

void partDoors(CarDraft& draft) {
    const DoorShape& doors = draft.shape.doors;
    // Neighbouring doors share an edge: 0.6, -0.4, -1.3 describes two doors. The first is the one
    // that can open; those behind it go back to the shell with a shut line drawn round them.
    for (std::size_t i = 0; i + 1 < doors.edges.size(); ++i) {
        const float front = doors.edges[i], rear = doors.edges[i + 1];
        const bool opens = i == 0 && doors.style != DoorStyle::Fixed;
        const CarPart part = opens ? CarPart::Door : CarPart::Shell;
        Cutting door = cutOut(draft.half, Region(kSideView, doorOutline(draft, front, rear)), [&](const Face& face) {
            // The ledge between the skin and the side glass goes with the door. The test on x
            // keeps deck nearer the middle out of the cut, which passes through the full width of
            // the half.
            const bool isLedge = isDeck(face) && face.bounds.min.x > draft.body.canopyHalfWidth(front) * 0.7f;
            return face.look.zone == Zone::Flank || face.look.zone == Zone::DoorCard || isLedge;
        });
        assign(draft, std::move(door.faces), part);
        addShutLine(draft, door.rim, part);
        if (!opens)
            continue;
        addJambs(draft, door.rim);
        partWindow(draft, front, rear);
        draft.hinges[CarPart::Door] = doorHinge(draft, front, rear);
    }
    if (doors.style == DoorStyle::Gullwing) {
        // Needs the hinge stored by the loop above: roof frame outboard of it, ahead of the door's
        // rear edge, lifts with the door.
        const Region top{chartAbove(kStage, 1.1f), above(kForward, doors.edges[1]),
                         above(kRight, draft.hinges[CarPart::Door].at.x)};
        Cutting wing = cutOut(draft.half, top, isCanopyFrame);
        assign(draft, std::move(wing.faces), CarPart::Door);
        addShutLine(draft, wing.rim, CarPart::Door);
    }
}

void addEngine(CarDraft& draft, Vec3 centre, float length) {
    addPad(draft.half, {centre + Vec3(0.2f, 0, 0), {0.15f, 0.12f, length}, 0.03f, {0, 0, -20}},
           {matt(Color::hex(0xb3202a))});
    addPad(draft.half, {centre, {0.16f, 0.14f, length * 0.9f}, 0.03f}, {kChrome});
    // Fractions of the length: for 0.7 m the pipes sit 0.07 and 0.21 m either side of the centre.
    for (const float along : {-0.3f, -0.1f, 0.1f, 0.3f}) {
        const Vec3 from = centre + Vec3(0.05f, 0.04f, along * length);
        addTube(draft.half, {from, from + Vec3(0.1f, 0.035f, 0), from + Vec3(0.3f, -0.02f, 0)}, 0.014f, 5, {kSteel});
    }
}

// span.x is the hinged end and span.y the free one, in either direction, so the same code serves a
// lid hinged at its front or its rear.
void partLid(CarDraft& draft, const LidShape& lid, CarPart part) {
    const float hinge = lid.span.x, tip = lid.span.y;
    const Outline outline =
        rounded({{0, hinge}, {lid.halfWidth, hinge}, {lid.halfWidth * 0.92f, tip}, {0, tip}}, 0.07f);
    Cutting cut = cutOut(draft.half, Region(kTopView, outline), isDeck);
    // The outline closes along x = 0, where the two halves meet. Left in, those edges would draw a
    // line down the middle of the lid and a wall through the bay.
    std::erase_if(cut.rim, [](const Edge& edge) { return edge.from.position.x + edge.to.position.x < 0.001f; });
    addShutLine(draft, cut.rim, lid.opens ? part : CarPart::Shell);
    if (!lid.opens)
        return append(draft.half, std::move(cut.faces));

    // Each face is copied, and this has to come before the originals are moved away below.
    for (Face underside : cut.faces) {
        underside.look = {kPlastic, part};
        underside.flip();
        underside.lift(0.006f);
        draft.half.push_back(std::move(underside));
    }
    assign(draft, std::move(cut.faces), part);
    const float middle = (hinge + tip) / 2;
    // Measured from the lower end of the lid, so that the well is at least 0.2 m deep at both.
    const float floor = std::min(draft.body.deckHeight(0, hinge), draft.body.deckHeight(0, tip)) - 0.2f;
    for (const Edge& edge : cut.rim) {
        const Vec3 a = edge.from.position, b = edge.to.position;
        addFlat(draft.half, {a, b, atHeight(b, floor), atHeight(a, floor)}, edge.inward, {kPlastic});
    }
    addFlat(draft.half,
            {{0, floor, hinge}, {lid.halfWidth, floor, hinge}, {lid.halfWidth, floor, tip}, {0, floor, tip}}, kUp,
            {kShelf});
    if (lid.engine)
        addEngine(draft, {0, floor + 0.09f, middle}, std::abs(tip - hinge) * 0.7f);
    // The sign makes the free end rise either way: a hinge at 0.8 with its tip at 2.0 turns by -52
    // degrees, a hinge at -1.4 with its tip at -2.1 by +52.
    draft.hinges[part] = {{0, draft.body.deckHeight(0, hinge), hinge}, {sign(hinge - tip) * 52, 0, 0}, {0, 0.04f, 0}};
}

void partRoof(CarDraft& draft) {
    const CanopyShape& canopy = draft.shape.canopy;
    // Takes in the glass of the screens as well as the frame, so that a folding roof carries its
    // rear window along.
    const auto isTop = [](const Face& face) { return face.look.zone == Zone::Canopy && !isSideGlass(face); };
    // The offset is the way from the hinge to a point 0.16 m under the deck at `z`, so the fully
    // open roof has its origin there, flattened to 12% of its height.
    const auto stowAt = [&](Vec3 hinge, float z) {
        const Vec3 stowed{0, draft.body.deckHeight(0, z) - 0.16f, z};
        draft.hinges[CarPart::Roof] = {hinge, {-8, 0, 0}, stowed - hinge, {0.7f, 0.12f, 0.25f}};
    };
    if (draft.shape.roof == RoofStyle::Sunroof) {
        const Region opening{chartAbove(kStage, 1.15f), chartBelow(kStage, 1.55f), chartAbove(kFromRail, 0.16f)};
        Faces lid = cutOut(draft.half, opening, isTop).faces;
        for (Face& face : lid)
            face.look.finish = kDarkGlass;
        assign(draft, std::move(lid), CarPart::Sunroof);
        const Vec3 front = draft.canopy.top(1.15f, 0), back = draft.canopy.top(1.55f, 0);
        // Slides back by its own length, so its front edge ends where the rear one was, and 12 mm
        // up to clear the roof.
        draft.hinges[CarPart::Sunroof] = {front, {}, back - front + kUp * 0.012f};
    } else if (draft.shape.roof == RoofStyle::Targa) {
        // The limit is negative, so the cut reaches past the rail and down the side by the
        // pillar's width and 2 cm more.
        const Region top{chartAbove(kStage, 1.04f), chartBelow(kStage, 1.9f),
                         chartAbove(kFromRail, -canopy.pillar - 0.02f)};
        Cutting roof = cutOut(draft.half, top, isTop);
        assign(draft, std::move(roof.faces), CarPart::Roof);
        stowAt(draft.canopy.top(1.9f, 0), canopy.roofEnd.x - 0.5f);
    } else if (draft.shape.roof == RoofStyle::Folding) {
        assign(draft, cutOut(draft.half, {chartAbove(kStage, 1.03f)}, isTop).faces, CarPart::Roof);
        stowAt(draft.canopy.top(3, 0), canopy.foot);
    }
}

/// Pillars and roof are seen from inside too.
void lineCanopy(CarDraft& draft) {
    // Gathered apart, because growing the half while walking through it would invalidate the loop.
    Faces lining;
    for (const Face& face : draft.half) {
        if (!isCanopyFrame(face))
            continue;
        Face& inner = lining.emplace_back(face);
        // Keeping the part makes the lining move with the door or roof that it lines.
        inner.look = {face.look.finish == kBlackGloss ? kPlastic : kHeadliner, face.look.part};
        inner.flip();
    }
    append(draft.half, std::move(lining));
}

} // namespace

void draftDoorLines(CarDraft& draft) {
    const std::vector<float>& edges = draft.shape.doors.edges;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        // Cut from a copy, so that the shell keeps its few faces.
        Faces copy = draft.half;
        const Region door(kSideView, doorOutline(draft, edges[i], edges[i + 1]));
        const auto isFlank = [](const Face& face) { return face.look.zone == Zone::Flank; };
        addShutLine(draft, cutOut(copy, door, isFlank).rim, CarPart::Shell);
    }
}

// The cabin comes first, because the door cut also takes the cards made there. The lining comes
// last, because it copies the part that each frame face has been given by then.
void draftPanels(CarDraft& draft) {
    hollowCabin(draft);
    partDoors(draft);
    if (draft.shape.trunk)
        partLid(draft, *draft.shape.trunk, CarPart::Trunk);
    if (draft.shape.bonnet)
        partLid(draft, *draft.shape.bonnet, CarPart::Bonnet);
    partRoof(draft);
    lineCanopy(draft);
}

} // namespace rw::content::cars
