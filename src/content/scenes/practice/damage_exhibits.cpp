/*
 * Sets up two crash exhibits, each with a test car, a chase camera and a striped barrier in its
 * lane. In the first, a script dents the bodywork, whose meshes are first rescaled to the small
 * units it works in. In the second, the doors become separate parts that buttons can drop, unlatch
 * or refit, while the trunk is left to the general damage component. Both replace the car's box
 * collider with a bevelled hull.
 */
#include "common/layers.hpp"
#include "content/geometry/mesh_builder.hpp"
#include "content/parts/damage_gear.hpp"
#include "content/parts/part_motion.hpp"
#include "content/scenes/practice/test_car.hpp"
#include "content/ui/widgets.hpp"
#include "engine/core/assets.hpp"
#include "vehicle/damage/damage_system_script.hpp"
#include "vehicle/damage/detachable_part.hpp"

namespace rw::content::exhibit {
namespace {

constexpr Vec3 kBarrierSize{6, 1.6f, 1.2f};
constexpr Vec2 kButtonSize{196, 52};

Mesh buildBarrier() {
    MeshBuilder b;
    // Centred at half its height, the block stands on its object's origin.
    b.color(Color::hex(0xb9b6ae)).bevelledBox(kUp * kBarrierSize.y / 2.0f, kBarrierSize, 0.05f, Edges::Sharp);
    // Twelve columns of 0.475 m cover 5.7 m of the 6 m width. The tiles are 1.22 m deep against
    // the block's 1.2 m, so they show 1 cm proud on both faces.
    for (int column = 0; column < 12; ++column)
        for (int row = 0; row < 2; ++row)
            b.color(Color::hex((column + row) % 2 ? 0x1b1c1f : 0xffc21a))
                .box({-2.61f + 0.475f * float(column), 0.6f + 0.475f * float(row), 0}, {0.475f, 0.475f, 1.22f});
    return b.build();
}

/// Across the car's lane, that many metres from the start.
void addBarrier(const Stage& stage, float ahead) {
    // The distance is measured along the start's own forward direction, so the barrier faces the
    // car however the lane is turned.
    const Pose& start = stage.grounds.start;
    Object& barrier =
        stage.root.addChild("Barrier", start.position + start.rotation * kForward * ahead, start.rotation);
    barrier.add<MeshRenderer>(cached<Mesh>("practice/barrier", buildBarrier), makeMaterial({}));
    barrier.add<BoxCollider>(kBarrierSize, kUp * kBarrierSize.y / 2.0f);
}

/// A hull in the place of the car's box, which is left disabled.
MeshCollider& addHull(Object& car) {
    // The car must already have its box, because its centre, size and material are read here.
    BoxCollider& box = *car.get<BoxCollider>();
    box.setEnabled(false);
    auto& hull = car.add<MeshCollider>(MeshBuilder().bevelledBox(box.centre(), box.size(), 0.12f).share());
    hull.setMaterial(box.material());
    return hull;
}

Object& addButtonColumn(const Stage& stage) {
    return addStack(stage.hud, "Buttons", Placement::at(ui::kBottomLeft, Vec2(theme::kMargin), {kButtonSize.x, 240}),
                    ui::Stack::Direction::Up);
}

/// The script moves vertices by up to 13 of their mesh's own units, so those are made 2 cm.
void useSmallUnits(MeshRenderer& renderer) {
    // At this size, 13 units come to 0.26 m.
    constexpr float kUnit = 0.02f; // m
    // A separate shadow mesh would still be in metres and would shrink with the new scale, so it
    // is dropped.
    renderer.shadowMesh = nullptr;
    Mesh& mesh = renderer.ownMesh();
    // Positions grow fiftyfold and the object's scale shrinks them again: a vertex at 1 m becomes
    // 50 units and is still drawn at 1 m.
    for (Vec3& position : mesh.positions)
        position /= kUnit;
    // Must follow the edit, since it reports the new positions.
    mesh.changed();
    renderer.object().setLocalScale(Vec3(kUnit));
    // Children inherit the scale, so their offsets are enlarged by the same factor to keep them in
    // place.
    for (Object* child : renderer.object().children())
        child->setLocalPosition(child->localPosition() / kUnit);
}

DetachablePart& makeDetachable(const CarPanel& door, Body& car) {
    Object& object = *door.object;
    const Bounds& bounds = object.get<MeshRenderer>()->mesh->bounds;
    object.setLayer(layer::Debris);
    // The box is a fifth smaller than the panel, which keeps it off the bodywork around it.
    object.add<BoxCollider>(bounds.size() * 0.8f, bounds.centre());

    auto& part = object.add<DetachablePart>();
    part.parentBody = car;
    part.mass = 25;
    part.angularDrag = 1;
    part.breakForce = 6000;
    // The sign of the angle depends on the side the door opens to, while the limits must run from
    // low to high. An angle of -70 gives -70 to 0 with the spring at -49; 70 gives 0 to 70 with
    // the spring at 49.
    const float open = door.openAngles.y;
    part.joints = {{.hingeAxis = kUp,
                    .limits = HingeSettings::Limits{std::min(open, 0.0f), std::max(open, 0.0f), 0.3f},
                    .spring = HingeSettings::Spring{40, 6, open * 0.7f}}};
    return part;
}

} // namespace

void crashTest(const Stage& stage) {
    const TestCar car = addTestCar(stage, CarSlot::Bruiser, stage.grounds.start);
    addChaseCamera(stage, car);
    addBarrier(stage, 130);
    addHull(car.object);
    car.drive.maxTorque = 800;

    auto& dents = car.object.add<DamageSystemScript>(car.slot);
    dents.maxCollisionStrength = 8;
    dents.demolutionRange = 1.1f;
    // The doors stay in metres, since the windows ride on them.
    for (const Ref<MeshRenderer>& renderer : bodyworkOf(car.model)) {
        // True for a renderer that belongs to a panel; the loop then leaves it out of the dents.
        const auto carries = [&](const CarPanel& panel) { return renderer->object().isInside(*panel.object); };
        if (std::ranges::any_of(car.model.panels, carries))
            continue;
        // The rescaling comes before the renderer is handed over, so that the script meets the
        // mesh in its final units.
        useSmallUnits(*renderer);
        dents.optionalMeshList.push_back(renderer);
    }
    dents.Shatt = addGlassAndAirbags(car.model, car.slot);
    addToggle(addButtonColumn(stage), "DamageButton", sized(kButtonSize), "practice.dents", true)
        .onChange.subscribe(dents, &DamageSystemScript::DamageButton);
}

void looseParts(const Stage& stage) {
    const TestCar car = addTestCar(stage, CarSlot::Maverick, stage.grounds.start);
    addChaseCamera(stage, car);
    addBarrier(stage, 60);
    VehicleDamage& damage = addVehicleDamage(car.object, car.model, car.slot);
    // The hull is the one collider listed, as addHull switches the box off.
    damage.colliders = {addHull(car.object)};
    damage.nodes = {panelOf(car.model, CarPanel::Kind::Trunk).object};

    Object& column = addButtonColumn(stage);
    // The return type is spelled out because a lambda would otherwise return a copy of the button
    // instead of a reference.
    const auto addAction = [&](std::string name, std::string term, std::string icon, Key key) -> ui::Button& {
        return addButton(column, std::move(name), sized(kButtonSize),
                         {std::move(term), std::move(icon), Tone::Glass, key});
    };
    ui::Button& refit = addAction("Reattach", "practice.refit", "wrench", kRepairKey);
    ui::Button& drop = addAction("Detach", "practice.drop", "down", Key::J);
    ui::Button& unlatch = addAction("DetachOnHinge", "practice.unlatch", "door", Key::O);
    // One click on this button reaches three subscribers: the general repair here and the Reattach
    // of each door below.
    refit.onClick.subscribe(damage, &VehicleDamage::Repair);

    auto& keeper = car.object.add<DetachedPartsKeeper>();
    for (const CarPanel::Side side : {CarPanel::Side::Left, CarPanel::Side::Right}) {
        // Each door is joined to the car's body, so the test car must have its body by now.
        DetachablePart& door = makeDetachable(panelOf(car.model, CarPanel::Kind::Door, side), *car.script.body);
        keeper.parts.emplace_back(door);
        refit.onClick.subscribe(door, &DetachablePart::Reattach);
        // The capture refers to the component itself, not to the loop's variable, so it stays
        // valid after the loop. The argument tells a door that drops off from one that stays on
        // its hinge.
        drop.onClick.subscribe(door, [&door] { door.Detach(false); });
        unlatch.onClick.subscribe(door, [&door] { door.Detach(true); });
    }
}

} // namespace rw::content::exhibit
