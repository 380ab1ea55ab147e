/*
 * Builds the gantry over the start line and switches its lamps. The banner, housing and dark
 * lenses are fixed, while the lit lamps are separate objects just in front of the lenses, which
 * `StartLights::show` turns on and off.
 */
#include "content/props/signs.hpp"
#include "content/race/circuit.hpp"

namespace rw::content {
namespace {

constexpr float kClearance = 7.6f, kBannerHeight = 2.4f; // m
constexpr float kLampRadius = 0.62f, kLampPitch = 1.7f;  // m; large, to be read from the back of the grid
constexpr float kLampHeight = kClearance - 0.9f;
constexpr Color kRed = Color::hex(0xff3226), kGreen = Color::hex(0x35f26b);

// Columns 0 to 2 sit at -1.7, 0 and 1.7 m. The depth puts a lens 2 cm in front of the housing,
// whose face is at -0.3, on the side towards the grid.
Vec3 lampPlace(int column) {
    return {kLampPitch * float(column - 1), kLampHeight, -0.32f};
}

void addLitLamp(Object& parent, int column, Color color) {
    Object& lamp = parent.addChild("Lamp", lampPlace(column) - kForward * 0.05f);
    const MeshPtr lens = MeshBuilder().disc({}, -kForward, kLampRadius, 16).share();
    lamp.add<MeshRenderer>(lens, makeMaterial({.shading = Shading::Unlit, .color = color})).castsShadow = false;
    auto& halo = lamp.addChild("Halo", -kForward * 0.3f).add<SpriteRenderer>();
    halo.color = color.withAlpha(0.7f);
    halo.size = Vec2(kLampRadius * 5);
}

void addChequeredEnds(MeshBuilder& mesh, float span) {
    constexpr int kRows = 3, kColumns = 4;
    constexpr float kSquare = kBannerHeight / kRows;
    const auto restore = mesh.scope();
    mesh.part(surface::Stain); // Over the sign's own paint, from any distance.
    mesh.mirrored([&] {
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                mesh.color((row + column) % 2 ? hue::White : Color::hex(0x1c1e22))
                    .panel({span / 2 - kSquare * (float(column) + 0.5f), kClearance + kSquare * (float(row) + 0.5f),
                            -0.3f},
                           Vec2(kSquare));
    });
}

} // namespace

void StartLights::show(int count) const {
    for (int i = 0; i < int(red.size()); ++i)
        red[i]->setActive(count > 0 && i <= int(red.size()) - count);
    green->setActive(count == 0);
}

StartLights addStartGantry(Scenery& scenery, const PathPoint& line, float span, std::string_view term) {
    const Spot spot{line.position, line.heading()};
    addSign(scenery, spot,
            {.form = SignPlan::Form::Gantry,
             .lines = {scenery.translate(term)},
             .size = {span, kBannerHeight},
             .clearance = kClearance,
             .color = hue::Red});

    MeshBuilder mesh;
    addChequeredEnds(mesh, span);
    mesh.color(Color::hex(0x16181c)).box({0, kLampHeight, 0}, {3 * kLampPitch + 0.3f, 1.8f, 0.6f});
    // This object and the mesh below are both placed by the same spot, so `lampPlace` means the
    // same point in either.
    Object& lamps = scenery.scene().addObject("StartLights", spot.position, spot.pose().rotation);
    StartLights lights;
    (lights.green = lamps.addChild("Green"))->hide();
    for (int column = 0; column < int(lights.red.size()); ++column) {
        mesh.color(Color::hex(0x4a4048)).disc(lampPlace(column), -kForward, kLampRadius, 16);
        (lights.red[column] = lamps.addChild("Red"))->hide();
        // Each red lamp has a parent of its own, to be lit singly. The green ones share one parent
        // and light together.
        addLitLamp(*lights.red[column], column, kRed);
        addLitLamp(*lights.green, column, kGreen);
    }
    scenery.add(mesh, Role::Structure, spot);
    return lights;
}

} // namespace rw::content
