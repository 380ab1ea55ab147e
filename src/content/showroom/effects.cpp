/*
 * Adds the showroom's sounds, floor rings, light flares, exploded view and floating read-outs of a
 * vehicle's measurements. The pieces are built in the order in which they need each other: the
 * rings go to the light button's animation, and the label board goes to the read-outs, which
 * reserve space on it. Later changes come through events: showing a vehicle replaces the chassis
 * and rewrites the figures, and the explode event switches the controls and the chassis. The
 * handlers own copies of what they use, since they run long after the building functions have
 * returned.
 */
#include "content/showroom/effects.hpp"

#include "content/bike/bike_model.hpp"
#include "content/showroom/chassis.hpp"
#include "content/showroom/studio.hpp"
#include "content/sounds/sounds.hpp"
#include "shell/cameras/motions.hpp"
#include "shell/cameras/orbit_cameras.hpp"
#include "shell/effects/event_center.hpp"
#include "shell/effects/exploded_view.hpp"
#include "shell/effects/labels.hpp"
#include "shell/effects/light_flare.hpp"
#include "shell/showroom/demo_manager.hpp"

namespace rw::content {
namespace {

constexpr float kFloorLift = 0.006f;                             // m
constexpr float kSideYaw = 70;                                   // Degrees that the camera orbits to face a read-out.
constexpr float kSideSector = 40;                                // Degrees to either side of that.
constexpr float kReadoutHeight = 1.65f, kHeightOverBike = 2.28f; // m

void addServices(Object& holder, Camera& camera, ui::Canvas& canvas, const GarageScreen& screen) {
    auto& sounds = holder.add<SoundManager>();
    sounds.audioSource = holder.add<AudioSource>();
    sounds.lightOpen = soundClip(Sound::LightOpen);
    sounds.lightClose = soundClip(Sound::LightClose);
    sounds.explode = soundClip(Sound::Explode);
    sounds.colorWheel = soundClip(Sound::ColorWheel);
    sounds.carColorChange = soundClip(Sound::CarColorChange);

    auto& lock = holder.add<MouseLock>();
    lock.raycaster = canvas;
    lock.dimmed = screen.controls;
    holder.add<Global>().mainCamera = camera;
    holder.add<ScreenResize>().canvasScaler = canvas;
}

/// Fades out towards both edges of a shape, so that a thin one does not break up into steps.
TexturePtr softEdges() {
    // Opacity depends on the distance to the nearer edge and is full from 0.4 inwards, so only the
    // middle fifth is solid. At uv.x = 0.1 the distance is 0.1, a quarter of the way, which
    // smooths to about 0.16.
    const auto shade = [](Vec2 uv) { return kWhite.withAlpha(smoothStep(0, 0.4f, 0.5f - std::abs(uv.x - 0.5f))); };
    return cachedTexture("studio/soft-edges",
                         [=] {
                             return Bitmap::generate({32, 1}, shade);
                         },
                         {.repeat = false, .mipmaps = false});
}

template <class Shape>
Shape& addShape(Object& parent, Color color, Vec3 position = {}, Quat rotation = {}) {
    Object& object = parent.addChild("Shape", position, rotation);
    const MaterialPtr glow = glowMaterial(color, Blend::Additive);
    glow->texture = softEdges();
    // The renderer starts without a mesh; the form is described by the shape component that joins
    // it on the same object.
    object.add<MeshRenderer>(nullptr, glow).castsShadow = false;
    return object.add<Shape>();
}

void addArc(Object& parent, float radius, float width, float sweep, Color color, Quat rotation = {}) {
    auto& ring = addShape<RingMesh>(parent, color, {}, rotation);
    ring.ringRadius = radius;
    ring.ringWidth = width;
    ring.angleEnd = sweep;
    // One segment for every 5 degrees: a sweep of 250 gets 50 and one of 70 gets 14. A sweep below
    // 5 would round down to none.
    ring.segment = int(sweep / 5);
}

/// Arcs of light that circle the turntable.
RingMeshAnim& addFloorRings(Object& parent) {
    // Lying slightly above the floor keeps the rings from flickering against it, as surfaces at
    // equal depth do.
    Object& rings = parent.addChild("FloorRings", {0, kFloorLift, 0});
    addArc(rings, kTurntableRadius + 0.3f, 0.08f, 250, theme::kAccent.withAlpha(0.7f));
    addArc(rings, kTurntableRadius + 0.55f, 0.16f, 70, theme::kAccent.withAlpha(0.45f), euler(0, 120, 0));
    addArc(rings, kTurntableRadius + 0.8f, 0.08f, 160, kWhite.withAlpha(0.12f), euler(0, 230, 0));
    auto& spin = rings.add<RotateChildren>();
    spin.minSpeed = 0.04f;
    spin.maxSpeed = 0.2f;
    auto& animation = rings.add<RingMeshAnim>();
    animation.animAtStart = true;
    return animation;
}

void addFlares(Object& parent, const GarageScreen& screen, RingMeshAnim& rings) {
    constexpr int kFlares = 10;
    Object& flares = parent.addChild("LightFlares");
    for (int i = 0; i < kFlares; ++i) {
        // The lamps stand 36 degrees apart on the turntable's rim, even ones 1.15 high and odd
        // ones 1.55. Turning about the y axis leaves the height as it was, so it can go in before
        // the turn.
        const Vec3 home = euler(0, 360.0f * float(i) / kFlares, 0) * Vec3(0, i % 2 ? 1.55f : 1.15f, kTurntableRadius);
        Object& lamp = flares.addChild("Flare", home);
        auto& flare = lamp.add<Flare>();
        flare.color = i % 2 ? Color::hex(0x9fd6ff) : Color::hex(0xfff0d8);
        flare.brightness = 0;
        flare.size = 0.3f;
        // Lamps 0, 3, 6 and 9 also light the scene. The other six are flares alone, which holds
        // the cost to four real lights.
        if (i % 3 == 0)
            lamp.add<Light>().range = 7;
    }
    flares.add<LightFlare>().sizeMultiply = 9;

    // The click goes to UILightFlare, which holds this ButtonAnim, which in turn holds the rings'
    // animation and the text on the button. That is why the rings must exist before this function
    // is called.
    auto& animation = parent.add<ButtonAnim>();
    animation.tweenText = screen.lightState->object().add<TweenText>();
    animation.ringMeshAnim = rings;
    animation.OnText = "garage.on";
    animation.OffText = "garage.off";
    auto& button = parent.add<UILightFlare>();
    button.anim = animation;
    screen.lights->onClick.subscribe(button, &UILightFlare::ClickButton);
}

// Fills the template of one label: a point without size, and on it a sliding box with the dot, the
// stem and the plate at the stem's top. BillBoardItem gets references to the pieces that it has to
// move, fill or fade.
void buildLabel(Object& label) {
    constexpr float kStem = BillBoard::kStemLength;
    label.add<ui::Box>(Placement::at(ui::kBottomLeft, {}, {0, 0}));
    Object& sliding = addBox(label, "Sliding", sized({0, 0}));
    ui::Image& stem = addImage(sliding, "Stem", Placement::at(ui::kBottom, {}, {3, kStem}), {}, theme::kAccent);
    addImage(sliding, "Dot", sized(Vec2(16)), ui::Sprite::rounded(theme::kPill), theme::kAccent);
    Object& plate = addPanel(sliding, "Plate", Placement::at(ui::kBottom, {0, kStem}, {180, 48}), theme::kDialog, 24);
    // Pointer input passes through the plate, so a label that floats over the car does not get in
    // the way of a drag.
    plate.get<ui::Image>()->blocksPointers = false;
    auto& item = label.add<BillBoardItem>();
    item.stem = stem.object().get<ui::Box>();
    item.plate = plate.get<ui::Box>();
    item.uiText = addLabel(plate, "Part", Placement::fill(6), {}, {.size = 25, .weight = FontWeight::Bold});
    item.canvasGroup = label.add<ui::Group>();
    // Starts invisible; raising the group's alpha brings in the whole label at once.
    item.canvasGroup->alpha = 0;
    item.delayRange = 0.6f;
    item.duration = 0.4f;
}

BillBoard& addExplodedView(DemoManager& showroom, Object& parent, const GarageScreen& screen) {
    Scene& scene = showroom.scene();
    Object& labels = addCanvas(scene, "Labels");
    ui::Canvas& canvas = *labels.get<ui::Canvas>();
    canvas.referenceSize = {BillBoard::kCanvasWidth, 1080};
    // Scales by the width alone, so kCanvasWidth units span the view whatever its proportions, and
    // the reference height of 1080 plays no part.
    canvas.matchHeight = 0;
    canvas.expand = false;
    auto& billBoard = labels.add<BillBoard>();
    billBoard.itemObject = scene.defineTemplate("Label", buildLabel);
    billBoard.keepClearOf = screen.uncovered;
    screen.explode->onClick.subscribe(parent.add<UIExplode>(), &UIExplode::ClickButton);

    // Both handlers below share this one record. The first replaces its content with each vehicle,
    // so the second finds the current chassis and not the one from when it subscribed.
    const auto chassis = std::make_shared<Chassis>();
    showroom.onCarShown.subscribe(showroom, [&showroom, chassis, button = screen.explode](CarSlot slot) {
        if (chassis->root)
            chassis->root->destroy();
        // A motorbike gets no chassis, so the button must be off for it: the explode handler uses
        // `parts` without checking that there are any.
        button->interactable = !isMotorbike(slot);
        if (!isMotorbike(slot))
            showroom.scene().construct([&] { *chassis = addChassis(*showroom.AllThings, slot); });
    });
    // A car that is in pieces can be neither changed nor painted, which keeps every car in step with the button.
    scene.shared<EventCenter::UIEvent>().ExplodeEvent.subscribe(showroom, [&showroom, chassis, screen](bool apart) {
        constexpr float kReassembly = 0.8f; // s
        screen.browsing->setActive(!apart);
        labelOf(*screen.explode).setTerm(apart ? "garage.assemble" : "garage.explode");
        // Going apart, the chassis appears without delay. Coming together, it stays for 0.8 s so
        // that it does not vanish before the car has closed round it. `parts` is looked up when
        // the delay is over, not when it begins.
        showroom.after(apart ? 0 : kReassembly, "showChassis", [chassis, apart] { chassis->parts->setActive(apart); });
    });
    return billBoard;
}

/// A read-out that hangs in the air behind the car, for a camera that has orbited by `yaw`.
Object& addReadout(Object& parent, std::string name, float yaw) {
    const Quat facing = parent.rotation() * euler(0, yaw, 0);
    Object& readout = parent.addChild(std::move(name));
    // The pose is measured from the origin and takes only the parent's rotation, not its position.
    // Seen along `facing`, the read-out hangs 0.2 beyond the turntable's far edge, square to the
    // view.
    readout.setPose({facing * Vec3(0, kReadoutHeight, kTurntableRadius + 0.2f), facing});
    readout.add<RectMeshAnim>();
    readout.add<RingMeshAnim>();
    readout.add<TextMeshAnim>();
    return readout;
}

Text3D& addText(Object& parent, Vec3 position, float height, Color color) {
    auto& text = parent.addChild("Text", position).add<Text3D>();
    text.height = height;
    text.color = color;
    return text;
}

struct Figure {
    Ref<Text3D> caption, value;
};

/// The labels of the parts keep clear of a figure while it shows: its value grows and shrinks with it, so the box is
/// in the value's space, `around` it.
void keepClear(BillBoard& labels, const Figure& figure, Bounds around) {
    labels.keepClear.push_back({figure.value->object(), around});
}

/// A figure over a ruler.
Figure addRuler(Object& readout, float x) {
    const Quat alongX = euler(0, 90, 90), alongY = euler(-90, 0, 0);
    const auto addBar = [&](Vec3 at, Quat rotation, float width, float length) {
        auto& bar = addShape<RectMesh>(readout, theme::kAccent, at, rotation);
        bar.m_Width = width;
        bar.m_Length = length;
    };
    addBar({x, 0, 0}, alongX, 0.028f, 1.3f);
    // The end marks sit at half the bar's length of 1.3, so the two numbers have to change
    // together.
    for (float end : {-0.65f, 0.65f})
        addBar({x + end, 0, 0}, alongY, 0.028f, 0.14f);
    // The order is that of Figure's fields: the caption below the bar first, then the value above
    // it.
    return {addText(readout, {x, -0.16f, 0}, 0.17f, theme::kText), addText(readout, {x, 0.2f, 0}, 0.28f, kWhite)};
}

/// A figure in a dial.
Figure addDial(Object& readout, float x) {
    Object& dial = readout.addChild("Dial", {x, 0.15f, 0});
    // The right-hand rotation applies first and stands the flat ring upright. The turn of -45
    // degrees then decides where the open quarter of the 270 degree arc lies.
    addArc(dial, 0.42f, 0.05f, 270, theme::kAccent, euler(0, 0, -45) * euler(-90, 0, 0));
    addArc(dial, 0.48f, 0.02f, 360, kWhite.withAlpha(0.4f), euler(-90, 0, 0));
    return {addText(dial, {0, -0.14f, 0}, 0.135f, theme::kText), addText(dial, {0, 0.05f, 0}, 0.2f, kWhite)};
}

/// Each with its caption's term, in m.
std::array<std::pair<const char*, float>, 6> measurementsOf(CarSlot slot) {
    // The order here is the order of the figures: the first three entries go over rulers and the
    // last three into dials. A motorbike's seat height therefore takes the dial in which a car
    // shows its track. The count must match the number of figures.
    if (isMotorbike(slot))
        return {{{"garage.length", bike::kFootprint.y},
                 {"garage.width", bike::kFootprint.x},
                 {"garage.height", bike::kHeight},
                 {"garage.wheelbase", bike::kFrontHub.z - bike::kBackHub.z},
                 {"garage.seat", bike::kSeatHeight},
                 {"garage.wheel", 2 * bike::kWheelRadius}}};
    // The height is taken from the ground and not from the underside of the body. The track
    // doubles one hub's distance from the middle, which relies on the wheels being placed evenly
    // to both sides.
    const CarDimensions& car = carDimensions(slot);
    return {{{"garage.length", car.body.size().z},
             {"garage.width", car.body.size().x},
             {"garage.height", car.body.max.y - car.groundHeight},
             {"garage.wheelbase", car.hubs[0].z - car.hubs[2].z},
             {"garage.track", 2 * std::abs(car.hubs[0].x)},
             {"garage.wheel", 2 * car.wheelRadius}}};
}

void addReadouts(DemoManager& showroom, Object& parent, BillBoard& labels) {
    Object& left = addReadout(parent, "LeftReadout", kSideYaw);
    Object& right = addReadout(parent, "RightReadout", -kSideYaw);
    auto& manager = parent.add<MeshAnimManager>();
    manager.leftRoot = left;
    manager.rightRoot = right;
    // The sectors are written within 0 to 360 degrees: 70 gives 30 to 110, and -70 becomes 290 and
    // gives 250 to 330. The parent must already have its CameraOrbit.
    parent.get<CameraOrbit>()->sectors = {{kSideYaw - kSideSector, kSideYaw + kSideSector},
                                          {360 - kSideYaw - kSideSector, 360 - kSideYaw + kSideSector}};

    // Rulers come first and dials after, which both the `i < 3` test below and the order of
    // measurementsOf depend on.
    const std::array figures{addRuler(left, -1.6f), addRuler(left, 0), addRuler(left, 1.6f),
                             addDial(right, -1.3f), addDial(right, 0), addDial(right, 1.3f)};
    // From the value, the ruler reaches to either side and down past its caption; the dial is round about.
    for (std::size_t i = 0; i < figures.size(); ++i)
        keepClear(labels, figures[i],
                  i < 3 ? Bounds{{-0.8f, -0.56f, -0.02f}, {0.8f, 0.22f, 0.02f}}
                        : Bounds{{-0.6f, -0.66f, -0.02f}, {0.6f, 0.56f, 0.02f}});
    // Rewrites the figures for the current vehicle. Each position is first flattened to the floor
    // and then raised, so repeated calls set the height afresh and do not add to it. The lambda
    // holds Refs by value and can be copied into several subscriptions.
    const auto describe = [&showroom, figures, readouts = std::array<Ref<Object>, 2>{left, right}] {
        const float height = isMotorbike(showroom.index()) ? kHeightOverBike : kReadoutHeight;
        for (const Ref<Object>& readout : readouts)
            readout->setPosition(projectOnPlane(readout->position(), kUp) + kUp * height);
        // `i` advances only at its second use, so the caption and the value of one pass go to the
        // same figure.
        for (std::size_t i = 0; const auto& [term, metres] : measurementsOf(showroom.index())) {
            figures[i].caption->text = showroom.translate(term);
            figures[i++].value->text = format("{:.2f} m", metres);
        }
    };
    // The slot passed in is ignored in favour of showroom.index(), so the index must be up to date
    // by the time this event fires.
    showroom.onCarShown.subscribe(showroom, [describe](CarSlot) { describe(); });
    // The language may have changed since the car was put up.
    showroom.scene().shared<EventCenter::CameraEvent>().CameraReachAngleEvent.subscribe(
        showroom, [describe](int, bool) { describe(); });
}

} // namespace

void addShowroomEffects(DemoManager& showroom, Camera& camera, ui::Canvas& canvas, const GarageScreen& screen) {
    Object& always = showroom.scene().addObject("Effects");
    addServices(always, camera, canvas, screen);
    // The flares hang from Camera2 and so show only while it is active, whereas the rings and the
    // services belong to the separate Effects object.
    addFlares(*showroom.Camera2, screen, addFloorRings(always));
    // The exploded view is the inner call, so its label board exists before the read-outs register
    // the boxes that labels must avoid.
    addReadouts(showroom, *showroom.Camera2, addExplodedView(showroom, always, screen));
}

} // namespace rw::content
