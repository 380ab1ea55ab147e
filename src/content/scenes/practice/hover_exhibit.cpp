/*
 * Turns a car model into a hovercraft, with folded wheels, running thrusters, moving fins, touch
 * buttons and a camera that follows it. The body, collider and model come first, because the hover
 * gear, wheel folding and fins are all fitted to them. A corner's index means the same place in
 * the lists of wheels, calipers and thrusters. A floating tower with its own mesh hangs over the
 * road ahead as scenery.
 */
#include "content/parts/accessories.hpp"
#include "content/parts/hover_gear.hpp"
#include "content/parts/part_motion.hpp"
#include "content/rig/chase_view.hpp"
#include "content/scenes/practice/test_car.hpp"
#include "content/sounds/sounds.hpp"
#include "content/ui/widgets.hpp"
#include "engine/core/assets.hpp"
#include "vehicle/hover/hovercraft_extras.hpp"

namespace rw::content::exhibit {
namespace {

constexpr CarSlot kCraft = CarSlot::Retrowave;

/// Two fins on the tail, which the animator's "steer" turns.
void addRudders(Object& craft, const CarModel& model) {
    const Accessories accessories(model, kCraft);
    // The fins hang from a shared parent 5 cm inside the tail end of the body, so their own
    // offsets are only sideways.
    Object& fins = craft.addChild("Fins", {0, 0.2f, carDimensions(kCraft).body.min.z + 0.05f});
    for (const auto& [name, x] : {std::pair("FinL", -0.55f), {"FinR", 0.55f}})
        accessories.addMesh(fins, name, kRight * x, [](MeshBuilder& b) {
            // The turn by 90 degrees makes the outline's x run backwards and its thickness run
            // across the craft. The fins are thus 0.55 m long and 3 cm thick.
            b.rotate(euler(0, 90, 0)).part(kPaintPart);
            b.extrude({{0, 0}, {0.28f, 0.5f}, {0.55f, 0.55f}, {0.45f, 0}}, -0.015f, 0.015f);
        });
    const auto turned = [](float angle) {
        const auto track = [&](const char* fin) {
            // The one key at time 0 makes this clip a fixed pose rather than a movement.
            return AnimationClip::Track{fin, AnimationClip::Channel::Rotation, {{0, kUp * angle}}};
        };
        // The paths start from the object that holds the animator, so they must match the names
        // given to the parent and the fins above.
        return clipOf(1, {track("Fins/FinL"), track("Fins/FinR")});
    };
    // The poses at -1 and 1 are mirror images, so a steer of 0 blends them into straight fins.
    craft.add<Animator>().addState(
        {.name = "Steer", .blendParameter = "steer", .blend = {{-1, turned(35)}, {1, turned(-35)}}});
    craft.add<Pelvo_HovercraftAnimator>();
}

Object& addCraft(const Stage& stage) {
    const CarDimensions& dimensions = carDimensions(kCraft);
    const Pose& ground = stage.grounds.start;
    // The craft starts 1.6 m up and comes down onto its thrusters.
    Object& craft = stage.root.addChild("Car", ground.position + kUp * 1.6f, ground.rotation);
    const CarModel model = buildCarModel(craft, kCraft, CarDetail::Full);
    model.lamps.daytime->show();
    model.lamps.tail->show();
    // The shadow patch belongs to a car that stands on its tyres, which this one does not.
    model.root->child("ContactShadow")->hide();
    craft.add<BoxCollider>(dimensions.body.size(), dimensions.body.centre());
    addPracticeCar(stage, craft.add<Body>(BodySettings{.mass = 1400, .linearDrag = 0.25f, .angularDrag = 0.3f}));

    auto& controller = addHoverGear(craft, model, kCraft, true);
    controller._controllerType = ControllerType::MobileUIController;
    // Both are on from the start, so the craft hovers without waiting for the driver.
    controller.Airmode = controller.engineRunning = true;
    controller.stabilizerConstant = Pelvo_HovercraftController::kFullSpring;
    controller.stabilizerDamperConstant = Pelvo_HovercraftController::kFullDamper;
    controller.steerTorque = 4000;
    // The calipers and thrusters are read with the wheels' count, so neither list may be shorter.
    for (std::size_t corner = 0; corner < model.wheels.size(); ++corner) {
        Animator& wheel = addWheelFolding(*model.wheels[corner], kCraft, corner, {"Fold", "Unfold"});
        // The animator is switched on before it is asked to play.
        wheel.setEnabled(true);
        wheel.play("Fold");
        // With the wheel folded away, its caliper would be left hanging in the open.
        model.calipers[corner]->hide();
        controller.stabilizerThrusters[corner]->show();
        // Full fuel at every corner lets the four push alike.
        controller.stabilizerThrusters[corner]->get<Pelvo_Thruster>()->fuelInput = 1;
    }
    addRudders(craft, model);
    craft.add<Pelvo_CreateAudioSource>().loopClip = soundClip(Sound::HoverThrust);
    return craft;
}

void addButtons(Object& hud) {
    const auto add = [&](std::string name, Vec2 corner, Vec2 offset, std::string icon, Key key) -> ui::Button& {
        // Each button is 88 units across and its neighbour starts 100 units further on, which
        // leaves a gap of 12.
        return addIconButton(hud, std::move(name), Placement::at(corner, offset, Vec2(88)), std::move(icon), key);
    };
    const auto told = [](ui::Button& button) -> Pelvo_HovercraftMirloButton& {
        // The press and the release both go to the same ramp, so steering lasts as long as the
        // finger or key is down. The handlers refer to the component, which outlives this call.
        auto& ramp = button.object().add<Pelvo_HovercraftMirloButton>();
        button.onDown.subscribe(ramp, [&ramp](const ui::Pointer&) { ramp.OnPress(true); });
        button.onUp.subscribe(ramp, [&ramp](const ui::Pointer&) { ramp.OnPress(false); });
        return ramp;
    };
    auto& buttons = hud.add<Pelvo_HovercraftMobileButtons>();
    buttons.leftButton = told(add("leftButton", ui::kBottomLeft, {24, 24}, "back", Key::Left));
    buttons.rightButton = told(add("rightButton", ui::kBottomLeft, {124, 24}, "next", Key::Right));
    // The drive buttons get a component of another kind and need no handlers here.
    buttons.accelerateButton =
        add("accelerateButton", ui::kBottomRight, {-180, 124}, "up", Key::Up).object().add<Pelvo_HovercraftUIButton>();
    buttons.reverseButton =
        add("reverseButton", ui::kBottomRight, {-180, 24}, "down", Key::Down).object().add<Pelvo_HovercraftUIButton>();
}

/// A beacon that floats over the avenue.
Mesh buildTower() {
    constexpr Color kHull = Color::hex(0xe9edf2), kFrame = Color::hex(0x39424f);
    MeshBuilder b;
    // The outline ends at radius 1.5 and height -0.3, exactly where the next one begins, so the
    // two pieces close.
    b.color(kFrame).lathe({{0, -3.2f}, {0.5f, -2.4f}, {1.5f, -0.5f}, {1.5f, -0.3f}}, 12, Edges::Sharp);
    b.color(kHull).lathe({{1.5f, -0.3f}, {2.6f, 0}, {2.6f, 0.4f}, {1, 0.9f}, {0.6f, 4.4f}, {1.3f, 4.9f}}, 12,
                         Edges::Sharp);
    // The disc faces down and closes the cap from below, since the gap under it leaves its
    // underside in view.
    b.lathe({{1.5f, 5.7f}, {0.15f, 6.3f}, {0, 8.6f}}, 12, Edges::Sharp).disc(kUp * 5.7f, -kUp, 1.5f);
    for (int arm = 0; arm < 3; ++arm) {
        // Three arms, at 0, 120 and 240 degrees.
        const auto turn = b.at({}, 120.0f * float(arm));
        b.color(kFrame).beam({2.3f, 0.2f, 0}, {4.2f, 0.6f, 0}, {0.5f, 0.2f});
        b.color(Color::hex(0xf2762e)).cone({4.4f, -0.2f, 0}, {4.4f, 1.3f, 0}, 0.65f, 0.45f);
        b.part(1).cone({4.4f, -1.1f, 0}, {4.4f, -0.2f, 0}, 0.05f, 0.5f);
    }
    // Fills the gap between the top of the column at 4.9 m and the cap at 5.7 m.
    b.part(1).cone(kUp * 4.9f, kUp * 5.7f, 1.25f, 1.4f);
    return b.build();
}

void addTower(const Stage& stage) {
    const Pose& start = stage.grounds.start;
    // In the start's axes this is 3 m left, 8 m up and 60 m ahead. The mesh reaches 3.2 m below
    // its origin, so its tip hangs 4.8 m above the start's height.
    Object& tower = stage.root.addChild("FlyingTower", start.position + start.rotation * Vec3(-3, 8, 60));
    const Material jets{.shading = Shading::Unlit, .color = Color::hex(0x5fd8ff)};
    // The order matters: parts 0 and 1 of the mesh take the first and the second material.
    tower.add<MeshRenderer>(cached<Mesh>("practice/tower", buildTower),
                            std::vector{makeMaterial({.smoothness = 0.3f}), makeMaterial(jets)});
    tower.add<Pelvo_FlyingTower>().rotatespeed = 25;
}

} // namespace

void hovercraft(const Stage& stage) {
    Object& craft = addCraft(stage);
    addButtons(stage.hud);
    addTower(stage);
    // The camera starts at the distance it will keep, 7 m behind, and so needs only a small move
    // when it begins to follow.
    Object& camera = stage.root.addChild("HovercraftCamera", craft.toWorldPoint({0, 2, -7}), craft.rotation());
    addViewCamera(camera, 50);
    auto& follow = camera.add<Pelvo_HovercraftCamera>();
    follow.player = craft;
    follow.distance = 7;
    follow.height = 1.6f;
}

} // namespace rw::content::exhibit
