/*
 * Defines a template that makes the motorbike when the pack is built, not when the rig is.
 * buildBikePack creates the bike, copies the player's identity to it and points the rig's car and
 * cockpit at it. For the local player, addInterface then adds a camera and a canvas.
 */
#include "content/rig/bike_template.hpp"

#include "content/bike/motorbike.hpp"
#include "content/rig/paint_wiring.hpp"
#include "content/screens/bike_screen.hpp"
#include "shell/paint/paint.hpp"
#include "vehicle/car/car_build.hpp"
#include "vehicle/car/rig_identity.hpp"

namespace rw::content {
namespace {

void addInterface(const Rig& rig, Object& body, Object& model) {
    GearSwich& cockpit = *rig.cockpit;
    auto& camera = addBikeCamera(body);
    // The canvas is a sibling of the body, not a child of it.
    Object& canvas = addCanvas(*body.parent(), "CanvasBike");

    Object& row = addStack(canvas, "Switches",
                           Placement::at(ui::kTopLeft, {theme::kMargin, -theme::kMargin}, {320, 2 * kSwitchSize.y}),
                           ui::Stack::Direction::Right);
    row.get<ui::Stack>()->wrapAfter = 4; // A race shows the place beside them.
    ui::Button& pause = addIconButton(row, "pause", sized(kSwitchSize), "pause");
    addKeyCap(pause.object(), Key::Escape);
    pause.onClick.subscribe(cockpit, &GearSwich::pause);
    addBikeScreen(canvas, row, camera);
    addDrivingPalette({.hud = canvas, .carMenu = row}, body, model, CarSlot::Patrol);
}

void buildBikePack(const Rig& rig, Object& pack) {
    const RigIdentity identity = rigIdentity(*rig.root);
    auto& bike = addMotorbike(pack);
    bike.activeControl = bike.local = identity.local;
    bike.online = identity.online;
    bike.object().addChild("CarDistanceObj_Car");

    Object& model = *bike.bikeSetting.MainBody->child("Bike");
    // This needs the car's build part, so wireCar has to have run on the rig before a pack is
    // built.
    rig.car->parts.build->paint = paintMaterials(model);
    rig.car->rideHeight = kBikeRideHeight;
    rig.cockpit->BikePack = pack;
    if (identity.local)
        addInterface(rig, bike.object(), model);
}

} // namespace

TemplatePtr defineBike(std::shared_ptr<const Rig> rig) {
    // The scene is fetched before `rig` is moved into the lambda. The lambda then shares
    // ownership, which keeps the rig alive for as long as the template can build from it.
    Scene& scene = rig->root->scene();
    return scene.defineTemplate("BikePack", [rig = std::move(rig)](Object& pack) { buildBikePack(*rig, pack); });
}

} // namespace rw::content
