/*
 * Builds road signs and striped arches as meshes and hands them to the scenery as structures.
 * addSign first stands the supports on the ground, then moves the builder's origin to the middle
 * of the board and draws the rest around it. The front looks towards negative z, and text, ground
 * colour and rim are thin layers stacked that way. Supports add an obstacle for each foot, so the
 * space between them is left free.
 */
#include "content/props/signs.hpp"

namespace rw::content {
namespace {

using Form = SignPlan::Form;

// Drawn in a square from -1 to 1 and scaled by half the size. The heading is negated to turn
// clockwise for the reader.
void drawArrow(MeshBuilder& b, Vec3 centre, float size, float heading) {
    const auto placed = b.at(centre, euler(0, 0, -heading), Vec3(size / 2));
    b.part(surface::Glow)
        .triangle({-0.85f, 0.05f, 0}, {0, 1, 0}, {0.85f, 0.05f, 0})
        .panel({0, -0.47f, 0}, {0.6f, 1.06f});
}

void addFace(Scenery& scenery, MeshBuilder& b, const SignPlan& plan, float depth) {
    // The rim is the text colour showing round a smaller panel that lies 5 mm in front. On a board
    // of 3 by 1.2 m it is 4.8 cm wide.
    const float border = std::min(plan.size.x, plan.size.y) * 0.04f;
    const auto front = b.at({0, 0, -depth / 2});
    b.part(surface::Plain).color(plan.textColor).panel({}, plan.size);
    b.part(surface::Marking).color(plan.color).panel({0, 0, -0.005f}, plan.size - 2 * border);
    // The arrow counts as one more row, at the bottom. Two lines and an arrow make three rows,
    // centred at 1, 0 and -1 times the row height.
    const float rows = float(plan.lines.size() + plan.arrow.has_value());
    const Vec2 line(plan.size.x - 6 * border, (plan.size.y - 4 * border) / rows);
    if (plan.arrow)
        drawArrow(b.color(plan.textColor), {0, line.y * (1 - rows) / 2, -0.03f}, line.y * 0.95f, *plan.arrow);
    for (std::size_t i = 0; i < plan.lines.size(); ++i) {
        const float y = line.y * ((rows - 1) / 2 - float(i));
        scenery.write(b.color(plan.textColor), plan.lines[i], {0, y, -0.01f}, line);
    }
}

void addRoundel(Scenery& scenery, MeshBuilder& b, const SignPlan& plan) {
    // Only the height counts for a roundel; it is the diameter. All lines are written at the
    // centre, so there is room for one.
    const float radius = plan.size.y / 2;
    b.color(plan.color).cylinder({0, 0, -0.03f}, {}, radius, 16);
    b.part(surface::Marking).color(hue::White).disc({0, 0, -0.035f}, -kForward, radius * 0.78f, 16);
    for (const std::string& line : plan.lines)
        scenery.write(b.color(hue::Graphite), line, {0, 0, -0.04f}, Vec2(radius * 1.15f));
}

/// The rails that hold a board to its posts, across its bare back.
void addBackRails(MeshBuilder& b, const SignPlan& plan, float depth) {
    constexpr Color kRail = Color::hex(0x868c94);
    constexpr float kHeight = 0.07f, kThickness = 0.035f; // m
    const float width = plan.size.x * 0.94f;
    // The board's box ends 2 cm short of depth / 2, and the rails lie on that back surface.
    for (const float share : {-0.28f, 0.28f})
        b.color(kRail).box({0, plan.size.y * share, depth / 2 - 0.02f + kThickness / 2}, {width, kHeight, kThickness});
}

void addTrussLeg(MeshBuilder& b, float height) {
    constexpr float kHalf = 0.4f;
    b.color(hue::Concrete).box({0, 0.35f, 0}, {1.3f, 0.7f, 1.1f});
    b.color(hue::White).mirrored([&] { b.box({kHalf, height / 2, 0}, {0.18f, height, 0.4f}); });
    // The lacing zigzags: each tube starts on the side where the last one ended. It begins on top
    // of the concrete foot and stops before a step would pass the top.
    float side = kHalf;
    for (float y = 0.7f; y + 0.9f < height; y += 0.9f, side = -side)
        b.tube({{side, y, 0}, {-side, y + 0.9f, 0}}, 0.06f, 4);
}

void addSupports(Scenery& scenery, MeshBuilder& b, const Spot& spot, const SignPlan& plan) {
    const float top = plan.clearance + plan.size.y;
    const bool gantry = plan.form == Form::Gantry, single = !gantry && plan.size.x < 1.6f;
    // Wider boards get thicker posts, set closer than their edges: 3 m gives a radius of 7.1 cm
    // and posts at 1.08 m either side. A gantry's legs stand 0.45 m beyond its ends instead.
    const float radius = 0.035f + 0.012f * plan.size.x;
    const float out = gantry ? plan.size.x / 2 + 0.45f : plan.size.x * 0.36f;
    for (const float x : single ? std::vector{0.0f} : std::vector{-out, out}) {
        // Posts go behind the board, with their front at z = 0.04, which is within the thickness
        // of the rails.
        const Vec3 foot(x, 0, gantry ? 0 : radius + 0.04f);
        const auto placed = b.at(foot);
        if (gantry)
            addTrussLeg(b, top);
        else
            b.color(hue::Steel).cone({}, kUp * (top - 0.05f), radius, radius, 6, false);
        scenery.addObstacle(spot.moved(foot), gantry ? Vec3(1.3f, top, 1.1f) : Vec3(2 * radius, top, 2 * radius));
    }
}

} // namespace

void addSign(Scenery& scenery, const Spot& spot, const SignPlan& plan) {
    MeshBuilder b;
    if (plan.form != Form::Plate && plan.form != Form::Disc)
        addSupports(scenery, b, spot, plan);
    // Supports are measured from the ground, so they must be drawn before this move.
    b.translate(kUp * (plan.clearance + plan.size.y / 2));
    if (plan.form == Form::Roundel || plan.form == Form::Disc) {
        addRoundel(scenery, b, plan);
    } else {
        const float depth = plan.form == Form::Gantry ? 0.5f : 0.08f;
        b.color(plan.form == Form::Board ? hue::Steel : plan.color).box({}, {plan.size, depth - 0.04f});
        if (plan.form == Form::Board)
            addBackRails(b, plan, depth);
        addFace(scenery, b, plan, depth);
        // The second face is the first turned half round, on the other side of the box. The turn
        // stays on the builder, so nothing may be drawn after it.
        if (plan.form == Form::Gantry)
            addFace(scenery, b.rotate(euler(0, 180, 0)), plan, depth);
    }
    scenery.add(b, Role::Structure, spot);
}

void addArch(Scenery& scenery, const Spot& spot, float span, const std::vector<Color>& stripes) {
    constexpr int kSegments = 15, kSides = 8;
    const float radius = span / 2, girth = 0.35f + span * 0.022f;
    MeshBuilder b;
    // Each stripe has three rings, the middle one fatter, so it bulges and meets its neighbours at
    // a waist. The ninth column uses side 0 again, which closes the tube exactly. The span is
    // measured between the tube's centre lines, so the clear width is smaller. There must be at
    // least one stripe colour, as their number is the divisor.
    for (int segment = 0; segment < kSegments; ++segment)
        b.color(stripes[segment % stripes.size()]).grid(kSides + 1, 3, [&](int side, int ring) {
            const float angle = kPi * (float(segment) + float(ring) / 2) / kSegments;
            const Vec3 out(std::cos(angle), std::sin(angle), 0);
            const Vec3 round = bearing(-360 * float(side % kSides) / kSides) * (ring == 1 ? girth : girth * 0.88f);
            return MeshBuilder::GridPoint{out * (radius + round.x) + kForward * round.z};
        });
    scenery.add(b, Role::Structure, spot);
    scenery.addSolid(b, spot);
}

} // namespace rw::content
