/*
 * Builds the bike's tree of objects from a JSON record. The record and the materials are loaded
 * first, then each group of pieces becomes a mesh on an object placed at the point it turns about,
 * so that steering, axles and wheels can be moved by their own transforms. The caller gets
 * references to the moving parts and lamps; the parked form adds a stand and a shadow and shows
 * the flashers.
 */
#include "content/bike/bike_model.hpp"

#include "content/bike/bike_shapes.hpp"
#include "content/cars/finish.hpp"
#include "engine/core/assets.hpp"

namespace rw::content {
namespace {

constexpr std::string_view kRecord = "bike/patrol.json";

/// Hangs the record's groups of pieces on objects.
struct Assembly {
    Data record;
    std::vector<MaterialPtr> materials;

    /// `origin` is the object's pose in the space in which the group is drawn.
    Object& dress(Object& object, const std::string& group, const Pose& origin = {}) const {
        // The cache key is the group's name alone, so a group needs the same origin at each use.
        // The wheel is used twice, both times with the default one.
        const MeshPtr mesh = cached<Mesh>("bike/" + group, [&] { return buildBikeMesh(record[group], origin); });
        object.add<MeshRenderer>(mesh, materials);
        return object;
    }

    std::vector<Ref<SpriteRenderer>> addGlows(Object& parent, std::string_view lamp) const {
        const Data glows = record["glows"][lamp];
        std::vector<Ref<SpriteRenderer>> sprites;
        for (const Vec3& place : glows["at"].asList<Vec3>()) {
            auto& sprite = parent.addChild("Glow", place).add<SpriteRenderer>();
            sprite.color = glows["color"].as<Color>();
            sprite.size = glows["size"].as<Vec2>();
            sprites.emplace_back(sprite);
        }
        return sprites;
    }

    Object& addFlasher(Object& root, const std::string& lamp) const {
        Object& lit = dress(root.addChild(lamp), lamp);
        lit.get<MeshRenderer>()->castsShadow = false;
        addGlows(lit, lamp);
        // Comes after the glows are added: they are children, so showing or hiding the flasher
        // takes them along.
        lit.hide();
        return lit;
    }
};

Assembly startAssembly(std::optional<Color> color) {
    const Data record = Data::load(kRecord);
    const MaterialPtr paint = cars::paintMaterial(color.value_or(record["paint"].as<Color>()));
    paint->metallic = 0.15f; // A solid coat, as on any working vehicle.
    return {record, bikeMaterials(paint)};
}

BikeModel assemble(Object& parent, const Assembly& parts) {
    Object& root = parent.addChild("Bike");
    BikeModel model{.root = root};
    parts.dress(root.addChild("Body00"), "body");

    // The steering object sits at the front hub, leaned back by the rake, so its y axis runs along
    // the fork. The front axle is its child without an offset and so is drawn from the same pose.
    const Pose fork{bike::kFrontHub, euler(-bike::kRake, 0, 0)};
    model.steering = parts.dress(root.addChild("Steering", fork.position, fork.rotation), "steering", fork);
    model.frontAxle = parts.dress(model.steering->addChild("AxleFront"), "frontAxle", fork);
    model.backAxle = parts.dress(root.addChild("AxleBack", bike::kBackHub), "backAxle", {bike::kBackHub, {}});
    model.frontWheel = parts.dress(model.frontAxle->addChild("WheelFront"), "wheel");
    model.backWheel = parts.dress(model.backAxle->addChild("WheelBack"), "wheel");
    // Both wheels share one mesh; stretching it along the axle makes the rear tyre 1.4 times as
    // wide and leaves it round.
    model.backWheel->setLocalScale({1.4f, 1, 1});

    model.redLamps = parts.addFlasher(root, "red");
    model.blueLamps = parts.addFlasher(root, "blue");
    model.brakeGlows = parts.addGlows(root, "brake");
    parts.addGlows(root, "head");
    return model;
}

} // namespace

BikeModel buildBikeModel(Object& parent, std::optional<Color> paint) {
    return assemble(parent, startAssembly(paint));
}

void addParkedBike(Object& parent) {
    // Kept in a variable so that the stand comes from the same record and materials as the rest.
    const Assembly parts = startAssembly({});
    const BikeModel model = assemble(parent, parts);
    parts.dress(model.root->addChild("CentreStand"), "stand");
    model.root->add<ContactShadow>().size = bike::kFootprint;
    model.redLamps->show();
    model.blueLamps->show();
}

} // namespace rw::content
