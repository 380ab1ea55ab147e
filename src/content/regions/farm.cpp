/*
 * Sets a horse, a pig, a puppy and a pair of sunglasses at spots the city map names, all under one
 * object. The animals share a mesh builder that is fed a table of proportions. Horse and pig each
 * need a second model on the truck, which has to wait for a rig, so a function is chained onto the
 * rig's `extend` and hands each new pair to the two behaviours. Whatever isn't to be seen at the
 * start is built at once too, and hidden.
 */
#include "content/cars/car_model.hpp"
#include "content/regions/region_kit.hpp"
#include "content/regions/regions.hpp"
#include "shell/cameras/motions.hpp"
#include "world/regions/event_spots.hpp"

namespace rw::content {
namespace {

/// Lengths are metres.
struct Animal {
    Color coat, trim;
    Vec3 body; ///< Radii
    // `neck` is a rise and `head` a radius; `snout` is how far the nose lies in front of the
    // head's middle.
    float legs, neck, head, snout;
    float ears; ///< They stand up, or hang if negative.
};

constexpr Animal kHorse{
    Color::hex(0x8a5430), Color::hex(0x2e2018), {0.33f, 0.38f, 0.85f}, 0.95f, 0.75f, 0.17f, 0.42f, 0.17f};
constexpr Animal kPig{
    Color::hex(0xf3aeb0), Color::hex(0xd9838c), {0.34f, 0.34f, 0.6f}, 0.24f, 0.05f, 0.25f, 0.3f, 0.15f};
constexpr Animal kPuppy{
    Color::hex(0xe6bd7c), Color::hex(0x7a4e2a), {0.16f, 0.17f, 0.33f}, 0.24f, 0.2f, 0.15f, 0.22f, -0.2f};
constexpr Vec3 kTruckBed{0, 0.9f, -1.1f}; // m from the ground below the truck

Mesh animalMesh(const Animal& a) {
    // The chest sits 0.7 of a radius above the legs' length, so the belly closes over their tops:
    // the horse's chest is at 0.95 + 0.27 = 1.22 m, its belly at 0.84 m.
    const Vec3 chest{0, a.legs + a.body.y * 0.7f, 0}, shoulder = chest + kForward * (a.body.z * 0.7f);
    const Vec3 head = shoulder + Vec3(0, a.neck, a.neck * 0.5f + a.head * 0.7f);
    const Vec3 nose = head + Vec3(0, -0.6f * a.neck, 1) * a.snout, rump = chest + Vec3(0, 0.4f, -0.9f) * a.body;
    MeshBuilder b;
    b.color(a.coat).ellipsoid(chest, a.body).sphere(head, a.head);
    b.cone(shoulder, head, a.body.x * 0.8f, a.head * 0.85f).cone(head, nose, a.head * 0.85f, a.head * 0.5f);
    b.color(a.trim).sphere(nose, a.head * 0.48f, 8);
    b.cone(rump, rump + Vec3(0, -0.7f, -0.45f) * a.legs, 0.035f, 0.08f * a.legs, 6);
    b.mirrored([&] {
        for (const float end : {-0.6f, 0.6f}) {
            const Vec3 foot = Vec3(0.55f, 0, end) * a.body;
            b.color(a.coat).cone(foot, foot + kUp * chest.y, a.body.x * 0.17f, a.body.x * 0.36f, 8);
            b.color(a.trim).cylinder(foot, foot + kUp * 0.08f, a.body.x * 0.22f, 8);
        }
        const Vec3 ear = head + Vec3(0.65f, 0.7f, -0.2f) * a.head;
        // The ears keep the trim colour that the last hoof set. One that hangs ends bluntly, one
        // that stands in a point.
        b.cone(ear, ear + Vec3(0.07f, a.ears, 0), a.head * 0.33f, a.ears < 0 ? 0.04f : 0.01f, 6);
        b.color(kBlack).sphere(head + Vec3(0.6f, 0.35f, 0.68f) * a.head, a.head * 0.14f, 6);
    });
    return b.build();
}

Object& addModel(Object& parent, std::string name, const Spot& spot, Mesh mesh) {
    Object& model = parent.addChild(std::move(name), spot.position, spot.pose().rotation);
    model.add<MeshRenderer>(std::make_shared<const Mesh>(std::move(mesh)), makeMaterial({.smoothness = 0.2f}))
        .drawDistance = 120;
    return model;
}

Mesh sunglassesMesh() {
    MeshBuilder b;
    b.color(hue::Yellow).box({0, 0.2f, 0}, {2.5f, 0.12f, 0.1f}).mirrored([&] {
        b.color(hue::Yellow).box({1.22f, 0.2f, 0.7f}, {0.08f, 0.1f, 1.4f});
        b.color(Color::hex(0x14181f)).ellipsoid({0.62f, -0.1f, 0}, {0.52f, 0.38f, 0.07f});
    });
    return b.build();
}

void addSunglasses(Object& parent, const Spot& spot) {
    Object& spindle = parent.addChild("Spindle", spot.position + kUp * 1.6f);
    auto& spin = spindle.add<RotateChildren>();
    spin.minSpeed = spin.maxSpeed = 1;
    addModel(spindle, "Glasses", {}, sunglassesMesh());

    MeshBuilder halo;
    halo.color(hue::Yellow).ribbon(Path::circle(kUp * 0.04f, 2.4f), -0.3f, 0.3f);
    // `Sunglass` is this ring on the ground, not the glasses above it.
    Object& found = addModel(parent, "Sunglass", spot, halo.build());
    found.hide();
    addTrigger<SunglassChk>(parent, spot, Vec3(3)).Sunglass = found;
}

} // namespace

void addFarm(const OpenWorld& world) {
    const MapSpots& spots = world.city.spots;
    // Not below what the gates hide, or each return to the city would take the sunglasses away again.
    Object& farm = world.cityCars.scene().addObject("Farm");
    // The first spot of a name is taken and others are ignored; the map must have at least one.
    const auto spotOf = [&](std::string_view name) { return spots.all(name).front(); };

    auto& horse = addTrigger<HorseEnter>(farm, spotOf("horse"), {7, 3, 7});
    horse.Horse_Island = addModel(farm, "Horse", spotOf("horse"), animalMesh(kHorse));
    Object& pigModel = addModel(farm, "Pig", spotOf("pig"), animalMesh(kPig));
    pigModel.add<BoxCollider>(Vec3(0.7f, 1, 1.3f), kUp * 0.5f);
    auto& pig = pigModel.add<PigEnter>();
    pig.Horse_Island = pigModel;

    Object& puppy = addModel(farm, "Puppy", spotOf("puppy"), animalMesh(kPuppy));
    puppy.add<RotateYoyo>().targetAngle = {0, spotOf("puppy").yaw + 40, 0};
    puppy.hide();
    addTrigger<PuppyCollider>(farm, spotOf("puppy"), {50, 4, 70}).Puppy = puppy;
    addSunglasses(farm, spotOf("sunglasses"));

    // The init capture copies the earlier function before the assignment replaces it, so the chain
    // doesn't call itself. It holds `Ref`s because it can run after this function has returned.
    world.rig.extend = [before = world.rig.extend, horse = Ref<AnimalSpot>(horse),
                        pig = Ref<AnimalSpot>(pig)](const Rig& rig) {
        if (before)
            before(rig);
        const Vec3 bed = kTruckBed + kUp * carDimensions(CarSlot::Packhorse).groundHeight;
        // The two stand 0.76 m apart; their half widths of 0.33 and 0.34 m leave 9 cm between
        // them.
        horse->Horse_Truck = addModel(rig.car->object(), "Horse_Truck", {bed - kRight * 0.38f}, animalMesh(kHorse));
        pig->Horse_Truck = addModel(rig.car->object(), "Pig_Truck", {bed + kRight * 0.38f, 180}, animalMesh(kPig));
        horse->Horse_Truck->hide();
        pig->Horse_Truck->hide();
    };
}

} // namespace rw::content
