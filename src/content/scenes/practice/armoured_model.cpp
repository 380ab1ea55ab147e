/*
 * Generates the hull and wheel meshes of an eight-wheeled armoured vehicle in code and hangs them
 * on a car object. Most of the hull is described for the right side and mirrored, while the turret
 * is added once, since its fittings differ from side to side. The builder keeps its current part
 * and colour until they are changed, so the order of the calls decides how each shape is painted.
 * Both meshes are cached by name, and the part numbers in them pick from the list of materials.
 */
#include "content/scenes/practice/armoured_model.hpp"

#include "content/geometry/mesh_builder.hpp"
#include "engine/core/assets.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace rw::content::armoured {
namespace {

// Front to back, because hub() turns a wheel's number into an index here.
constexpr float kAxles[] = {2.25f, 0.9f, -0.9f, -2.25f}; // m
constexpr float kHalfTrack = 1.16f;                      // m
constexpr float kDeck = 2.2f, kTail = -3.5f;             // m

constexpr Color kArmour = Color::hex(0x7d8a5c), kTrim = Color::hex(0x5c6844), kSand = Color::hex(0xc2b083);
constexpr Color kIron = Color::hex(0x30353a), kRubber = Color::hex(0x25272a), kVisor = Color::hex(0x16303f);
constexpr Color kLamp = Color::hex(0xfff4d6), kAmber = Color::hex(0xffa21f), kRed = Color::hex(0xe0261c);

// These values index the list that materials() returns, so the two must keep the same order.
enum Part : std::size_t { Matt, Gloss, Glow };

std::vector<MaterialPtr> materials() {
    return {makeMaterial({.smoothness = 0.25f}), makeMaterial({.smoothness = 0.9f}),
            makeMaterial({.shading = Shading::Unlit})};
}

/// The right half of a cross-section, from the keel up to the middle of the roof.
struct Rib {
    float z;
    // The first and last points lie at x = 0 in the ribs below, so that the mirrored halves meet
    // without a gap.
    std::array<Vec2, 6> points;
};

/// Joins ribs, front to back, with flat plates, and closes both ends.
void plate(MeshBuilder& b, std::span<const Rib> ribs) {
    // Six points give five strips along the body, so the five ribs of the shell make 5 x 4 = 20
    // quads a side. There must be at least one rib, since ribs[0] is read at once.
    b.mirrored([&] {
        const auto at = [&](std::size_t rib, std::size_t point) { return Vec3(ribs[rib].points[point], ribs[rib].z); };
        std::vector<Vec3> nose, tail;
        for (std::size_t point = 0; point < ribs[0].points.size(); ++point) {
            nose.push_back(at(0, point));
            // The tail's outline is gathered in reverse, so that its plate faces backwards while
            // the nose's faces forwards.
            tail.insert(tail.begin(), at(ribs.size() - 1, point));
            // A quad needs the point before it as well, so point 0 adds none.
            for (std::size_t rib = 1; point > 0 && rib < ribs.size(); ++rib)
                b.quad(at(rib, point - 1), at(rib, point), at(rib - 1, point), at(rib - 1, point - 1));
        }
        b.polygon(nose).polygon(tail);
    });
}

void addShell(MeshBuilder& b) {
    // The lower wall stays within 0.88 m of the middle, while the wheels reach in to 1.16 - 0.21 =
    // 0.95 m, so they clear it. The wider upper side begins 0.08 m above the belt.
    const auto rib = [](float z, float keel, float belt, float width, float roof, float roofWidth) {
        return Rib{z, {{{0, keel}, {0.78f, keel}, {0.88f, belt}, {width, belt + 0.08f}, {roofWidth, roof}, {0, roof}}}};
    };
    const Rib ribs[] = {rib(3.65f, 1.25f, 1.3f, 1.05f, 1.48f, 0.95f), rib(2.85f, 0.55f, 1.3f, 1.38f, 1.8f, 1.15f),
                        rib(1.5f, 0.5f, 1.3f, 1.4f, kDeck, 1.08f), rib(-2.9f, 0.5f, 1.3f, 1.4f, kDeck, 1.08f),
                        rib(kTail, 0.75f, 1.3f, 1.4f, kDeck, 1.08f)};
    plate(b.color(kArmour), ribs);
}

void addFlank(MeshBuilder& b) {
    // This strip spans heights from 1.295 m to 1.385 m and so covers the step in the shell between
    // 1.3 m and 1.38 m.
    b.color(kTrim).bevelledBox({1.2f, 1.34f, -0.25f}, {0.5f, 0.09f, 6.3f}, 0.03f, Edges::Sharp);
    // It fills the space between the two middle wheels. Their tyres leave 0.32 m free on either
    // side of z = 0, and the box takes 0.23 m of that.
    b.bevelledBox({1.14f, 0.98f, 0}, {0.5f, 0.62f, 0.46f}, 0.05f, Edges::Sharp);
    b.color(kRubber).box({1.17f, 0.98f, -3.02f}, {0.44f, 0.7f, 0.03f});
    // Each axle slopes from 0.7 m inside the hull down to the hub's height.
    for (const float z : kAxles)
        b.color(kIron).cylinder({0.6f, 0.7f, z}, {1.05f, kWheelRadius, z}, 0.1f, 8);

    // Bolted plates and vision blocks, on the sloping side.
    const auto side = b.at({1.245f, 1.79f, 0}, euler(0, 0, 21.3f));
    // The frame above lies on the upper side of the shell, which leans in by 0.32 m over a rise of
    // 0.82 m: atan(0.32 / 0.82) is 21.3 degrees. In it, x points out of the plate and y runs up
    // it.
    for (const float z : {0.85f, -0.3f, -1.45f, -2.6f}) {
        // The exact comparison works because z comes from the same literal in the list; change one
        // and the other must follow.
        b.part(Matt).color(z == -0.3f ? kSand : kArmour.shaded(1.08f));
        b.bevelledBox({0, -0.08f, z}, {0.08f, 0.52f, 1.05f}, 0.025f, Edges::Sharp);
        for (const float end : {-0.42f, 0.42f})
            for (const float y : {-0.26f, 0.1f})
                b.color(kIron).cylinder({0, y, z + end}, {0.055f, y, z + end}, 0.022f, 6);
        b.part(Gloss).color(kVisor).box({0, 0.3f, z}, {0.04f, 0.1f, 0.36f});
    }
}

void addNose(MeshBuilder& b) {
    b.part(Matt).color(kTrim).bevelledBox({1.02f, 1.7f, 3.15f}, {0.42f, 0.24f, 0.34f}, 0.04f, Edges::Sharp);
    // The housing's front face is at 3.15 + 0.17 = 3.32 m. The lamps stand 5 mm ahead of it, so
    // that the surfaces don't flicker through each other.
    b.part(Glow).color(kLamp).disc({0.93f, 1.71f, 3.325f}, kForward, 0.08f);
    b.color(kAmber).disc({1.12f, 1.71f, 3.325f}, kForward, 0.05f);
    b.part(Matt).color(kIron).box({0.6f, 1.15f, 3.55f}, {0.07f, 0.2f, 0.24f});
    b.tube({{1.15f, 1.85f, 2.5f}, {1.5f, 2.0f, 2.55f}, {1.52f, 2.2f, 2.55f}}, 0.018f);
    b.bevelledBox({1.52f, 2.28f, 2.55f}, {0.18f, 0.3f, 0.06f}, 0.02f);

    // The sloping front plate rises from 1.8 m to 2.2 m over a length of 1.35 m, which is 16.5
    // degrees, and this frame sits at its middle. If the ribs of the shell change, this position
    // and angle must change with them.
    const auto glacis = b.at({0, 2.0f, 2.175f}, euler(16.5f, 0, 0));
    b.color(kTrim).bevelledBox({0.52f, 0.08f, -0.25f}, {0.86f, 0.26f, 0.7f}, 0.07f, Edges::Sharp);
    b.part(Gloss).color(kVisor).box({0.52f, 0.09f, 0.1f}, {0.66f, 0.1f, 0.02f});
    for (const float z : {0.3f, 0.4f, 0.5f, 0.6f})
        b.part(Matt).color(kIron).box({0.36f, 0.01f, z}, {0.66f, 0.03f, 0.05f});
}

void addTail(MeshBuilder& b) {
    // The leaf runs from x = 0.02 to 0.64, so its mirror image leaves a 4 cm gap down the middle,
    // like a double door.
    b.part(Matt).color(kTrim).bevelledBox({0.33f, 1.45f, kTail}, {0.62f, 1.22f, 0.12f}, 0.04f, Edges::Sharp);
    b.color(kIron).box({0.1f, 1.35f, kTail - 0.08f}, {0.04f, 0.24f, 0.04f});
    for (const float y : {1.08f, 1.8f})
        b.cylinder({0.66f, y - 0.08f, kTail - 0.04f}, {0.66f, y + 0.08f, kTail - 0.04f}, 0.04f, 6);
    b.box({0.3f, 0.68f, kTail - 0.05f}, {0.6f, 0.05f, 0.3f});
    b.bevelledBox({1.08f, 1.46f, kTail - 0.02f}, {0.44f, 0.17f, 0.12f}, 0.02f);
    b.color(kSand).bevelledBox({0.94f, 1.86f, kTail - 0.09f}, {0.32f, 0.46f, 0.18f}, 0.04f);
    b.color(kIron).box({0.94f, 1.82f, kTail - 0.09f}, {0.34f, 0.04f, 0.2f});
    b.part(Gloss).color(kVisor).box({0.33f, 1.82f, kTail - 0.06f}, {0.3f, 0.11f, 0.02f});
    // The lamp is centred on the back face of its housing, at kTail - 0.08, and so stands out by 1
    // cm.
    b.part(Glow).color(kRed).box({1.0f, 1.46f, kTail - 0.08f}, {0.2f, 0.09f, 0.02f});
    b.color(kAmber).box({1.2f, 1.46f, kTail - 0.08f}, {0.11f, 0.09f, 0.02f});
}

void addDeck(MeshBuilder& b) {
    // Centred on the deck's own height, the box is half sunk, and 7 cm of it shows.
    b.part(Matt).color(kTrim).bevelledBox({0.46f, kDeck, -2.45f}, {0.72f, 0.14f, 1.3f}, 0.05f, Edges::Sharp);
    b.color(kIron).tube({{1, kDeck, -1.2f}, {1, kDeck + 0.13f, -1.3f}, {1, kDeck + 0.13f, -3.1f}, {1, kDeck, -3.2f}},
                        0.02f);
    b.cone({0.9f, kDeck, -3.35f}, {0.92f, kDeck + 1.4f, -3.5f}, 0.018f, 0.008f, 5);
}

void addTurret(MeshBuilder& b) {
    // The frame lasts as long as this variable, so the heights below count from the deck.
    const auto turret = b.at({0, kDeck, 0.1f});
    const auto rib = [](float z, float width, float roof) {
        return Rib{
            z, {{{0, 0.1f}, {width - 0.1f, 0.1f}, {width, 0.2f}, {width, 0.28f}, {width - 0.22f, roof}, {0, roof}}}};
    };
    const Rib ribs[] = {rib(1.05f, 0.42f, 0.45f), rib(0.35f, 0.85f, 0.66f), rib(-0.6f, 0.85f, 0.66f),
                        rib(-1.05f, 0.62f, 0.58f)};
    // The ring reaches up to 0.12 m and so closes the gap under the turret, whose floor is at 0.1
    // m.
    b.part(Matt).color(kIron).cylinder({}, {0, 0.12f, 0}, 0.7f, 16);
    plate(b.color(kArmour), ribs);
    b.color(kTrim).bevelledBox({0, 0.36f, 1.05f}, {0.36f, 0.28f, 0.4f}, 0.05f, Edges::Sharp);
    b.cylinder({-0.25f, 0.66f, -0.2f}, {-0.25f, 0.76f, -0.2f}, 0.29f, 14);
    b.bevelledBox({0.36f, 0.76f, 0.1f}, {0.26f, 0.24f, 0.26f}, 0.04f);
    b.color(kSand).cylinder({-0.5f, 0.36f, -1.16f}, {0.5f, 0.36f, -1.16f}, 0.14f, 10);
    b.color(kIron).cone({0, 0.37f, 1.2f}, {0, 0.48f, 2.8f}, 0.065f, 0.04f, 8);
    b.cylinder({0, 0.47f, 2.65f}, {0, 0.485f, 2.88f}, 0.062f, 8);
    // These tubes come in pairs, so they are mirrored here on their own; the hatch, the sight and
    // the lamp stand on one side.
    b.mirrored([&] {
        for (const float z : {-0.45f, -0.28f, -0.11f})
            b.cylinder({0.78f, 0.36f, z}, {0.95f, 0.58f, z + 0.14f}, 0.05f, 6);
    });
    b.part(Gloss).color(kVisor).box({0.36f, 0.78f, 0.23f}, {0.17f, 0.12f, 0.02f});
    b.part(Glow).color(kAmber).cone({0.4f, 0.66f, -0.5f}, {0.4f, 0.82f, -0.5f}, 0.07f, 0.055f, 8);
}

Mesh buildHull() {
    MeshBuilder b;
    addShell(b);
    // The part is set back to Matt for each function, because the one before may have left Gloss
    // or Glow behind, as addFlank and addTail do.
    for (const auto add : {addFlank, addNose, addTail, addDeck})
        b.mirrored([&] { add(b.part(Matt)); });
    addTurret(b);
    return b.build();
}

/// Alike on both faces, so that one mesh serves either side.
Mesh buildWheel() {
    constexpr int kLugs = 16, kNuts = 8;
    constexpr float r = kWheelRadius;
    MeshBuilder b;
    b.mirrored([&] {
        // A lathe turns about y, so the frame is laid over until y points outwards along the axle.
        const auto face = b.at({}, euler(0, 0, -90));
        // The outline starts at height 0, the wheel's middle plane, where the mirrored half joins
        // it. Each pair is a radius and a distance outwards, which gives a tyre 0.42 m wide.
        b.color(kRubber).lathe({{r - 0.03f, 0}, {r - 0.04f, 0.15f}, {r - 0.12f, 0.21f}, {0.33f, 0.19f}}, 20);
        b.color(kArmour).lathe(
            {{0.33f, 0.19f}, {0.29f, 0.19f}, {0.26f, 0.11f}, {0.12f, 0.13f}, {0.1f, 0.22f}, {0, 0.22f}}, 14,
            Edges::Sharp);
        for (int lug = 0; lug < kLugs; ++lug) {
            // Sixteen lugs stand 22.5 degrees apart.
            const auto turned = b.at({}, 360.0f * float(lug) / kLugs);
            b.color(kRubber).beam({0.04f, 0.01f, r - 0.035f}, {-0.04f, 0.18f, r - 0.045f}, {0.09f, 0.09f});
            // Every second lug gets a nut, which makes eight. kNuts must divide kLugs: with 5 the
            // step would be 16 / 5 = 3, and six nuts would appear.
            if (lug % (kLugs / kNuts) == 0)
                b.color(kIron).cylinder({0, 0.1f, 0.19f}, {0, 0.15f, 0.19f}, 0.02f, 4);
        }
    });
    return b.build();
}

} // namespace

Vec3 hub(std::size_t wheel) {
    // Wheel 5 is odd and so on the right, and 5 / 2 = 2 picks the third axle: {1.16, 0.58, -0.9}.
    // Numbers above 7 would read past the table.
    return {wheel % 2 == 0 ? -kHalfTrack : kHalfTrack, kWheelRadius, kAxles[wheel / 2]};
}

void addHull(Object& car) {
    // The mesh uses all three parts, so the renderer gets the whole list of materials.
    car.addChild("Hull").add<MeshRenderer>(cached<Mesh>("armoured/hull", buildHull), materials());
    car.addChild("ContactShadow").add<ContactShadow>().size = {3, 7.2f};
}

Object& addWheel(Object& car, Vec3 hub) {
    Object& wheel = car.addChild("Tyre", hub);
    // The wheel's mesh stays in part 0, so one material is enough.
    wheel.add<MeshRenderer>(cached<Mesh>("armoured/wheel", buildWheel), materials()[Matt]);
    return wheel;
}

} // namespace rw::content::armoured
