/*
 * Puts the shared meshes of a body together into the object tree of one car. `Assembler` goes
 * through the pieces in CarPart order, adds their objects, records in the `CarModel` what can
 * later move or light up, then adds wheels, speed display and contact shadow as the grain asks.
 * Meshes are shared between cars, while the objects and, except at the rough grain, the paint
 * belong to one. Heights in the shape count from the road, so positions under the root are raised
 * by the shape's ground height. `carDimensions` gives the main measures without building a model.
 */
#include "content/cars/car_model.hpp"

#include "content/cars/car_meshes.hpp"
#include "engine/core/assets.hpp"

namespace rw::content {
namespace {

using namespace cars;

constexpr float kRoughFrom = 30, kFarFrom = 70; // m

// CarPanel::Kind repeats the order of CarPart from Door to Spoiler, so the distance from Door is
// the kind: Door gives 0, the part after it 1. The assertion compares only the distance between
// the ends; the parts in between must be kept in step by hand.
std::optional<CarPanel::Kind> panelKind(CarPart part) {
    static_assert(int(CarPart::Spoiler) - int(CarPart::Door) == int(CarPanel::Kind::Spoiler));
    if (part < CarPart::Door || part > CarPart::Spoiler)
        return {};
    return CarPanel::Kind(int(part) - int(CarPart::Door));
}

// One material per colour serves the rough cars, so a change to it would show on each of that
// colour. Other grains get a material of their own.
MaterialPtr sharedPaint(Color color) {
    return *cached<MaterialPtr>(fmt::format("cars/paint/{}/{}/{}", color.r, color.g, color.b),
                                [&] { return paintMaterial(color); });
}

/// A soft glow round the outer end of each lamp, which is what makes it read as lit by day and from afar.
void addHalos(Object& lamp, CarPart part, const Bounds& lenses) {
    if (part == CarPart::Daytime)
        return;
    // Headlamps glow just in front of their lenses, the others just behind theirs. One lamp object
    // carries the lenses of both sides, hence two halos: lenses that reach out to 0.8 put them at
    // 0.64 and -0.64.
    const float z = part == CarPart::Head ? lenses.max.z + 0.08f : lenses.min.z - 0.03f;
    const bool strong = part == CarPart::Brake || part == CarPart::Head;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 at{side * (lenses.max.x - (part == CarPart::Reverse ? 0.06f : 0.16f)), lenses.centre().y, z};
        auto& halo = lamp.addChild("Halo", at).add<SpriteRenderer>();
        halo.color = glowOf(part).withAlpha(strong ? 0.6f : 0.35f);
        halo.size = Vec2(0.8f, 0.45f) * (part == CarPart::Reverse ? 0.5f : 1);
    }
}

/// Turns a body's shared meshes into the objects of one model.
class Assembler {
public:
    Assembler(Object& parent, const CarShape& shape, Grain grain, Color paint)
        : shape_(shape), meshes_(carMeshes(shape, grain)), grain_(grain), road_(0, shape.ground, 0),
          paint_(grain == Grain::Rough ? sharedPaint(paint) : paintMaterial(paint)) {
        model_.root = &parent.addChild(shape.name);
    }

    CarModel assemble() {
        // The pieces must come first, because the speed display hangs on the cockpit that they
        // create.
        for (const CarPiece& piece : meshes_.pieces)
            addPiece(piece);
        if (grain_ != Grain::Rough)
            addWheels();
        if (grain_ == Grain::Fine) {
            const Pose dials = Seating(shape_).dials;
            model_.speedDisplay = &model_.cockpit->addChild(
                "SpeedDisplay", dials.position - dials.rotation * kForward * 0.003f, dials.rotation);
        }
        const float nose = shape_.body.nose.z, tail = shape_.body.tail.z;
        model_.root->addChild("ContactShadow", road_ + Vec3(0, 0.02f, (nose + tail) / 2)).add<ContactShadow>().size = {
            2 * shape_.body.halfWidth(0) + 0.5f, nose - tail + 0.4f};
        return std::move(model_);
    }

private:
    /// Objects on the way are plain groups at their parent's origin.
    Object& addAtPath(Object& parent, std::string_view path, Vec3 position) {
        // Peels off one name at a time: "Lamps/Head" finds or makes the group Lamps and adds Head
        // in it. The last name gets a new object even if one like it exists. Since groups lie at
        // their parent's origin, `position` can be passed on unchanged.
        const std::size_t slash = path.find('/');
        if (slash == std::string_view::npos)
            return parent.addChild(std::string(path), position);
        const Ref<Object> group = parent.child(path.substr(0, slash));
        return addAtPath(group ? *group : parent.addChild(std::string(path.substr(0, slash))), path.substr(slash + 1),
                         position);
    }

    MeshRenderer& show(Object& object, const CoatedMesh& look) {
        MeshRenderer& renderer = object.add<MeshRenderer>();
        renderer.mesh = look.mesh;
        renderer.castsShadow = false;
        for (const Coat coat : look.coats) {
            // The slot is noted before the material goes in, so `materials.size()` is the index
            // that it is about to get. Materials follow the order of the mesh's parts.
            if (coat == Coat::Paint || coat == Coat::Glass)
                (coat == Coat::Paint ? model_.paint : model_.glass).push_back({&renderer, renderer.materials.size()});
            // A mirror gets a copy of its material, so that it can show a picture of its own.
            renderer.materials.push_back(coat == Coat::Paint    ? paint_
                                         : coat == Coat::Mirror ? makeMaterial(*sharedMaterial(coat))
                                                                : sharedMaterial(coat));
        }
        return renderer;
    }

    void addPiece(const CarPiece& piece) {
        const std::string name = usualName(piece.part, piece.side);
        const std::size_t side = piece.side > 0 ? 1 : 0;
        if (piece.part == CarPart::FrontSignal || piece.part == CarPart::RearSignal) {
            // The first segment makes the signal's object, hidden; the next ones are added under
            // it and can light up one after another.
            Ref<Object>& signal = (piece.part == CarPart::FrontSignal ? lamps().frontSignal : lamps().rearSignal)[side];
            if (!signal)
                (signal = &addAtPath(*model_.root, "Lamps/" + name, road_))->hide();
            show(signal->addChild(fmt::format("Segment{}", piece.segment)), piece.look);
            return;
        }
        // Windows and mirrors become children of their door, so they swing with it, and their
        // origin then counts from the door: 0.82 under a door at 0.80 leaves 0.02. The door must
        // have been added before.
        const bool ridesOnDoor = doors_[side] && (piece.part == CarPart::Window || piece.part == CarPart::SideMirror);
        const Vec3 origin = road_ + piece.hinge.at - (ridesOnDoor ? doors_[side]->localPosition() : Vec3(0));
        const std::string path = piece.part >= CarPart::Daytime ? "Lamps/" + name : pathOf(shape_, name).path;
        Object& object = addAtPath(ridesOnDoor ? *doors_[side] : *model_.root, path, origin);
        MeshRenderer& renderer = show(object, piece.look);
        if (const auto kind = panelKind(piece.part)) {
            using enum CarPanel::Side;
            const CarPanel::Side panelSide = piece.side == CarPiece::kBoth ? Centre : side ? Right : Left;
            model_.panels.push_back(
                {*kind, panelSide, &object, piece.hinge.angles, piece.hinge.offset, piece.hinge.scale, origin});
        }
        putToUse(piece.part, side, object, renderer);
    }

    void putToUse(CarPart part, std::size_t side, Object& object, MeshRenderer& renderer) {
        using enum CarPart;
        renderer.castsShadow = part == Shell || part == Roof || part == Spoiler || part == Wing;
        switch (part) {
        case Shell:
            renderer.shadowMesh = meshes_.shadow;
            // A coarse shell changes to rough at 30 m and to far at 70, a rough one only to far at
            // 70, and a fine one keeps its mesh.
            if (grain_ == Grain::Coarse)
                renderer.detailLevels.push_back({kRoughFrom, shellAt(Grain::Rough)});
            if (grain_ != Grain::Fine)
                renderer.detailLevels.push_back({kFarFrom, shellAt(Grain::Far)});
            break;
        case Door: doors_[side] = &object; break;
        case Cabin: model_.cabin = &object; break;
        case Cockpit:
            model_.cockpit = &object;
            object.hide();
            break;
        case SteeringWheel: mountSteeringWheel(object); break;
        case RearMirror:
            // Hangs under the cockpit so that it is shown along with it. The cockpit must exist by
            // now, which the order of CarPart ensures.
            object.setParent(&*model_.cockpit, Object::Keep::LocalPose);
            object.setLocalPosition({});
            model_.rearMirror = &renderer;
            break;
        case SideMirror: model_.sideMirrors[side] = &renderer; break;
        // The array below follows CarPart from Daytime to Reverse, so a part's distance from
        // Daytime picks its lamp.
        case Daytime:
        case Head:
        case Tail:
        case Brake:
        case Reverse:
            *std::array{&lamps().daytime, &lamps().head, &lamps().tail, &lamps().brake,
                        &lamps().reverse}[int(part) - int(Daytime)] = &object;
            addHalos(object, part, renderer.mesh->bounds);
            object.hide();
            break;
        default: break;
        }
    }

    /// On a tilted column, so that the wheel itself is unrotated when straight.
    void mountSteeringWheel(Object& wheel) {
        const Pose pose = Seating(shape_).steeringWheel;
        wheel.setParent(&model_.cabin->addChild("SteeringColumn", pose.position, pose.rotation),
                        Object::Keep::LocalPose);
        wheel.setLocalPosition({});
        model_.steeringWheel = &wheel;
    }

    void addWheels() {
        for (std::size_t corner = 0; corner < kWheelCorners.size(); ++corner) {
            const auto addAtHub = [&](const std::string& name) {
                return &addAtPath(*model_.root, pathOf(shape_, name + kWheelCorners[corner]).path,
                                  road_ + hubPosition(shape_, corner));
            };
            model_.wheels[corner] = addAtHub("Wheel");
            model_.calipers[corner] = addAtHub("Caliper");
            MeshRenderer& wheel = show(*model_.wheels[corner], meshes_.wheels[corner]);
            // Coarse wheels vanish a car's length beyond the 30 m at which the shell switches to a
            // mesh with wheels built in, so at 34.4 m for a car 4.4 m long. The overlap avoids a
            // moment without wheels.
            if (grain_ == Grain::Fine) {
                wheel.castsShadow = true;
                wheel.shadowMesh = meshes_.wheelShadow;
                show(*model_.calipers[corner], meshes_.calipers[corner]);
            } else {
                // From there on the shell has wheels of its own.
                wheel.drawDistance = kRoughFrom + shape_.body.nose.z - shape_.body.tail.z;
            }
        }
    }

    /// Below the fine grain every shell has the same three coats, so one can stand in for another.
    MeshPtr shellAt(Grain grain) const { return carMeshes(shape_, grain).pieces.front().look.mesh; }
    CarLamps& lamps() { return model_.lamps; }

    const CarShape& shape_;
    const CarMeshes& meshes_;
    Grain grain_;
    Vec3 road_;
    MaterialPtr paint_;
    PerSide<Ref<Object>> doors_;
    CarModel model_;
};

CarDimensions measure(const CarShape& shape) {
    const Vec3 road{0, shape.ground, 0};
    const BodyShape& body = shape.body;
    CarDimensions dimensions{.groundHeight = shape.ground,
                             .wheelRadius = shape.wheels.radius,
                             .wheelWidth = shape.wheels.width,
                             .driverHip = road + Seating(shape).hip};
    if (shape.doors.edges.size() > 1) {
        dimensions.doorFront = shape.doors.edges[0];
        dimensions.doorRear = shape.doors.edges[1];
    }
    dimensions.doorHingedAtRear = shape.doors.style == DoorStyle::Rearward;
    const float half =
        std::max(body.halfWidth(shape.wheels.axles.x), body.halfWidth(shape.wheels.axles.y)) + body.flare;
    dimensions.body.include(road + Vec3(-half, body.sill(0), body.tail.z));
    dimensions.body.include(road + Vec3(half, CanopySurface(shape).top(1.45f, 0).y, body.nose.z));
    for (std::size_t corner = 0; corner < kWheelCorners.size(); ++corner)
        dimensions.hubs[corner] = road + hubPosition(shape, corner);
    // An exhaust off the centre line stands for a pair: x = 0.5 gives 0.5 and -0.5, while x = 0
    // gives a single one.
    for (const Vec4& exhaust : shape.exhausts) {
        dimensions.exhausts.push_back(road + Vec3(exhaust.x, exhaust.y, body.tail.z));
        if (exhaust.x != 0)
            dimensions.exhausts.push_back(dimensions.exhausts.back() * Vec3(-1, 1, 1));
    }
    return dimensions;
}

} // namespace

// `openness` runs from 0, closed, to 1, open, and offset, angles and scale follow it in
// proportion. The roof's lift is a half sine: 0 at both ends and 0.35 halfway. `closedPosition`
// counts from the parent, which for a window is its door.
void CarPanel::pose(float openness) const {
    // A roof rises clear of the seats on its way back.
    const float lift = kind == Kind::Roof ? 0.35f * std::sin(kPi * openness) : 0;
    object->setLocalPosition(closedPosition + openOffset * openness + kUp * lift);
    object->setLocalEulerAngles(openAngles * openness);
    object->setLocalScale(lerp(Vec3(1), openScale, openness));
}

const CarDimensions& carDimensions(CarSlot slot) {
    const CarShape& shape = carShape(slot);
    return *cached<CarDimensions>(shape.name, [&] { return measure(shape); });
}

CarModel buildCarModel(Object& parent, CarSlot slot, CarDetail detail, std::optional<Color> paint) {
    const CarShape& shape = carShape(slot);
    // The far grain is not chosen here; it appears only as a detail level of the coarse and rough
    // models.
    const Grain grain = detail == CarDetail::Full      ? Grain::Fine
                        : detail == CarDetail::Traffic ? Grain::Coarse
                                                       : Grain::Rough;
    CarModel model = Assembler(parent, shape, grain, paint.value_or(shape.paint)).assemble();
    // The panels stay in the list and only their objects are hidden, so code that goes through
    // `panels` still finds them.
    if (slot == CarSlot::RazorOpen)
        for (const CarPanel& panel : model.panels)
            if (panel.kind == CarPanel::Kind::Roof || panel.kind == CarPanel::Kind::Window)
                panel.object->hide();
    return model;
}

} // namespace rw::content
