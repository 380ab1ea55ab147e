/*
 * Generates the floor, wall and lights as meshes coloured by vertex, most of them rings swept
 * round the vertical axis, and stands a vehicle, a trophy or a camera among them. buildStudio
 * comes first, because it hands back the turntable object under which the chosen car is then
 * added. What has to turn hangs from that object, while floor and wall have one of their own.
 */
#include "content/showroom/studio.hpp"

#include "common/pref_keys.hpp"
#include "content/bike/bike_model.hpp"
#include "content/geometry/mesh_builder.hpp"
#include "content/ui/theme.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/assets.hpp"
#include "shell/cameras/motions.hpp"
#include "shell/effects/services.hpp"
#include "shell/paint/paint.hpp"

namespace rw::content {
namespace {

constexpr float kWallRadius = 15;   // m
constexpr float kWallHeight = 9;    // m
constexpr float kLongestCar = 5.7f; // m that fit on the turntable
constexpr float kBikeScale = 1.45f; // so that it fills the picture as a car does
constexpr int kRound = 72;          // Sides

Vec3 onCircle(float angle, float radius, float height) {
    return euler(0, angle, 0) * Vec3(0, height, radius);
}

struct Band {
    float radius, height;
    Color color;
};

/// A surface of revolution that faces up and inwards, with its colours blended from band to band.
void addBands(MeshBuilder& mesh, const std::vector<Band>& bands, int sides = kRound) {
    // One column more than there are sides: the last lies at 360 degrees, on top of the first, and
    // closes the ring.
    mesh.grid(sides + 1, int(bands.size()), [&](int column, int row) {
        const Band& band = bands[std::size_t(row)];
        return MeshBuilder::GridPoint{
            onCircle(360.0f * float(column) / float(sides), band.radius, band.height), {}, band.color};
    });
}

/// A pool of light under the car, fading out towards the wall.
Mesh floorMesh() {
    MeshBuilder mesh;
    const float edge = kTurntableRadius;
    // The two bands 1 cm apart, at 3.3 and 3.31 m, make the turntable's edge a sharp step in
    // colour, while wider gaps blend softly. The last band has to reach kWallRadius, or a gap
    // would show at the foot of the wall.
    addBands(mesh, {{0, 0, Color::hex(0x4a515c)},
                    {edge * 0.7f, 0, Color::hex(0x3d434d)},
                    {edge, 0, Color::hex(0x2c313a)},
                    {edge + 0.01f, 0, Color::hex(0x1d222b)},
                    {edge + 2.5f, 0, Color::hex(0x12161d)},
                    {kWallRadius, 0, Color::hex(0x0a0d12)}});
    return mesh.build();
}

Mesh wallMesh() {
    MeshBuilder mesh;
    addBands(mesh, {{kWallRadius, 0, Color::hex(0x24405e)},
                    {kWallRadius, 0.35f, Color::hex(0x182a40)},
                    {kWallRadius, 1.6f, Color::hex(0x0f1927)},
                    {kWallRadius, 4, Color::hex(0x090d14)},
                    {kWallRadius, kWallHeight, Color::hex(0x05070a)}});
    return mesh.build();
}

/// Upright tubes along the wall, each in a halo, and the cove light at its foot.
Mesh wallLightsMesh() {
    constexpr int kTubes = 24;
    constexpr float kTop = 5.5f;
    const Color light = Color::hex(0xbfe2ff), halo = Color::hex(0x2a6fb0);
    MeshBuilder mesh;
    for (int i = 0; i < kTubes; ++i) {
        auto tube = mesh.at({}, 360.0f * (float(i) + 0.5f) / kTubes);
        // Alpha is the product of the two tables, so it drops to zero along all four borders and
        // no hard edge shows. In the core it is 0.9 at a height of 0.5 m and 0.9 * 0.6 = 0.54 at
        // 2.2 m.
        const std::array across{-0.55f, -0.14f, -0.05f, -0.012f, 0.012f, 0.05f, 0.14f, 0.55f};
        const std::array strength{0.0f, 0.16f, 0.35f, 0.9f, 0.9f, 0.35f, 0.16f, 0.0f};
        const std::array heights{0.25f, 0.5f, 2.2f, kTop};
        const std::array fade{0.0f, 1.0f, 0.6f, 0.0f};
        mesh.grid(int(across.size()), int(heights.size()), [&](int column, int row) {
            const auto c = std::size_t(column), r = std::size_t(row);
            const Color color = (strength[c] > 0.6f ? light : halo).withAlpha(strength[c] * fade[r]);
            // The strip is flat. At 14.9 m it clears the wall, whose flat sides come in to about
            // 14.99 m between their corners.
            return MeshBuilder::GridPoint{{across[c], heights[r], kWallRadius - 0.1f}, {}, color};
        });
    }
    addBands(mesh, {{kWallRadius - 0.1f, 0, theme::kAccent.withAlpha(0)},
                    {kWallRadius - 0.1f, 0.04f, theme::kAccent.withAlpha(0.5f)},
                    {kWallRadius - 0.1f, 0.12f, theme::kAccent.withAlpha(0)}});
    return mesh.build();
}

/// The lit rim and the degree marks that show the turntable turning.
Mesh turntableMarksMesh() {
    constexpr float kLift = 0.004f, r = kTurntableRadius;
    const Color accent = theme::kAccent;
    MeshBuilder mesh;
    addBands(mesh,
             {{r - 0.07f, kLift, accent.withAlpha(0)},
              {r, kLift, Color::hex(0xa8dfff, 0.9f)},
              {r + 0.07f, kLift, accent.withAlpha(0.35f)},
              {r + 0.3f, kLift, accent.withAlpha(0)}},
             2 * kRound);
    for (int i = 0; i < kRound; ++i) {
        auto mark = mesh.at({0, kLift, 0}, 360.0f * float(i) / kRound);
        const bool major = i % 6 == 0;
        // Every sixth mark, so one per 30 degrees, is longer: it starts 2.98 m from the centre
        // instead of 3.1 m, and both kinds end at 3.2 m.
        const float from = r - (major ? 0.32f : 0.2f), half = major ? 0.014f : 0.008f;
        mesh.color(kWhite.withAlpha(major ? 0.3f : 0.12f))
            .floor({{-half, from}, {half, from}, {half, r - 0.1f}, {-half, r - 0.1f}});
    }
    return mesh.build();
}

// The mesh is cached under the name, so surfaces of different shape need different names.
void addSurface(Object& parent, const std::string& name, Mesh (*make)(), MaterialPtr material) {
    parent.addChild(name).add<MeshRenderer>(cached<Mesh>("studio/" + name, make), std::move(material)).castsShadow =
        false;
}

} // namespace

MaterialPtr glowMaterial(Color color, Blend blend) {
    return makeMaterial({.name = "Glow", .shading = Shading::Unlit, .blend = blend, .color = color, .twoSided = true});
}

Object& buildStudio(Scene& scene) {
    const Environment studio = scene.shared<Environment>() = Environment::studio();
    Object& room = scene.addObject("Studio");
    auto& surroundings = room.add<SetGlobalShaderValue>();
    surroundings.cubeMap = studio.sky;
    surroundings.cubeMapBlur = {studio.skyAmbient, studio.groundAmbient};

    addSurface(room, "Floor", floorMesh, makeMaterial({.name = "Floor", .floorReflection = 0.4f}));
    addSurface(room, "Wall", wallMesh, glowMaterial(kWhite));
    addSurface(room, "WallLights", wallLightsMesh, glowMaterial(kWhite, Blend::Additive));

    // Only the marks turn with the car. The floor's disc can stay still, as it looks the same from
    // every angle.
    Object& turntable = scene.addObject("AllThings");
    addSurface(turntable, "Marks", turntableMarksMesh, glowMaterial(kWhite, Blend::Additive));
    return turntable;
}

void standOnTurntable(Object& holder, CarSlot slot) {
    const CarDimensions& size = carDimensions(slot);
    const float scale = std::min(1.0f, kLongestCar / size.body.size().z);
    holder.setLocalScale(Vec3(scale));
    // A position is in the parent's units and is not affected by the holder's own scale, so the
    // offset has to be scaled here: at 0.95, a centre 0.2 m forward moves the holder back by 0.19
    // m.
    holder.setLocalPosition(-scale * Vec3(0, size.groundHeight, size.body.centre().z));
}

std::optional<CarModel> addStudioCar(Object& parent, CarSlot slot) {
    Object& holder = parent.addChild("Stand");
    if (isMotorbike(slot)) {
        holder.setLocalScale(Vec3(kBikeScale));
        addParkedBike(holder);
        return {};
    }
    standOnTurntable(holder, slot);
    // Read after standOnTurntable has set the scale. The shadow hangs from the parent, not from
    // the holder, so it does not inherit that scale and needs it multiplied into its size.
    const Vec3 size = carDimensions(slot).body.size() * holder.localScale();
    parent.addChild("Shadow").add<ContactShadow>().size = {size.x, size.z};
    const CarModel car = buildCarModel(holder, slot, CarDetail::Full);
    car.lamps.daytime->show();
    return car;
}

void addChosenCar(Object& turntable) {
    const Preferences& prefs = turntable.scene().game().prefs();
    const CarSlot slot = pref::storedCar(prefs);
    addStudioCar(turntable, slot);
    restorePaint(turntable, slot, prefs);
}

void addTrophy(Object& plinth) {
    constexpr float kHeight = 0.7f; // m
    MeshBuilder base;
    base.color(Color::hex(0x8793a6)).bevelledBox({0, kHeight / 2, 0}, {0.42f, kHeight, 0.42f}, 0.02f);
    plinth.add<MeshRenderer>(base.share(), makeMaterial({.name = "Plinth", .smoothness = 0.7f}));

    // Modelled along z, the axis about which a trophy is turned.
    MeshBuilder cup;
    cup.rotate(euler(90, 0, 0));
    // Pairs of radius and height. The profile climbs the outside to the rim at 0.62, then drops
    // inside to 0.35 on the axis, which hollows the bowl.
    cup.lathe({{0.15f, 0},
               {0.14f, 0.04f},
               {0.04f, 0.09f},
               {0.03f, 0.22f},
               {0.11f, 0.3f},
               {0.17f, 0.44f},
               {0.19f, 0.62f},
               {0.17f, 0.62f},
               {0, 0.35f}},
              24);
    cup.mirrored([&] {
        cup.tube({{0.17f, 0.56f, 0}, {0.28f, 0.58f, 0}, {0.3f, 0.48f, 0}, {0.23f, 0.38f, 0}, {0.13f, 0.34f, 0}},
                 0.018f);
    });
    // Upright takes the quarter turn that brings z back to vertical, so that Trophy's own rotation
    // starts from zero and is free for TropyRot.
    Object& trophy = plinth.addChild("Upright", {0, kHeight, 0}, euler(-90, 0, 0)).addChild("Trophy");
    trophy.add<MeshRenderer>(
        cup.share(),
        makeMaterial({.name = "Gold", .color = Color::hex(0xffc63f), .smoothness = 0.8f, .metallic = 0.55f}));
    trophy.add<TropyRot>().speedpan = 30;
}

Camera& addStudioCamera(Object& object) {
    auto& camera = object.add<Camera>();
    camera.farClip = 60;
    object.add<KeepViewWidth>();
    object.add<AudioListener>();
    return camera;
}

// Yaw and pitch place the camera, and a positive pitch raises it: with 0, 0 and 8 it stands at (0,
// 0.55, -8) and looks along +z. `aside` is taken off the view direction alone, so the position
// stays the same.
Pose studioViewpoint(float yaw, float pitch, float distance, float aside) {
    return {kStudioFocus + euler(pitch, yaw, 0) * Vec3(0, 0, -distance), euler(pitch, yaw - aside, 0)};
}

} // namespace rw::content
