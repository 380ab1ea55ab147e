/*
 * Puts the motorbike's gauges and buttons on a canvas and ties them to a BikeCamera. Input goes
 * from the buttons to the camera's handlers: held buttons report both press and release, the small
 * switches only a click. For output, addGauges collects the needle, the bar and the texts in a
 * BikeUIClass, which is stored in the camera's BikeUI. The dial is the one from addSpeedometer,
 * with its needle put on a new mount.
 */
#include "content/screens/bike_screen.hpp"

#include "content/screens/driving_controls.hpp"

namespace rw::content {

using namespace theme;
using Zorvik2::BikeCamera;

namespace {

constexpr Vec2 kSteerSize{124, 124};
constexpr Vec2 kThrottleSize{116, 156}, kBrakeSize{136, 112};
constexpr float kSpacing = 12, kExtraHeight = 84;
constexpr Vec2 kFlankSize{84, 72};
// From the middle of the screen to the middle of a panel. A panel 84 wide begins at 116 - 42 = 74,
// which leaves 8 beside the dial, whose half width is 66.
constexpr float kFlankOffset = 116;

/// Calls `hold` with true when the button goes down, and with false when it comes up.
ui::Button& addHeldButton(Object& canvas, std::string name, const Placement& place, ButtonStyle style,
                          BikeCamera& camera, const std::function<void(bool)>& hold) {
    style.tone = Tone::Glass;
    style.radius = kPanelRadius;
    ui::Button& button = addButton(canvas, std::move(name), place, style);
    // Copies hold, because the function passed in is a temporary that does not outlive the call.
    button.onDown.subscribe(camera, [hold](const ui::Pointer&) { hold(true); });
    button.onUp.subscribe(camera, [hold](const ui::Pointer&) { hold(false); });
    return button;
}

void addSteering(Object& canvas, BikeCamera& camera) {
    // Shared, so that letting go of one button while the other is held steers the other way and not straight on.
    const auto sum = std::make_shared<float>();
    // The sum starts at 0. Left pressed makes it -1, Right pressed as well makes it 0, and letting
    // go of Left makes it 1. This works only if each press is followed by exactly one release;
    // otherwise the bike would keep steering to one side.
    const auto add = [&](std::string name, float x, std::string icon, Key key, float side) {
        addHeldButton(canvas, std::move(name), Placement::at(ui::kBottomLeft, {x, kMargin}, kSteerSize),
                      {.icon = std::move(icon), .key = key}, camera,
                      [&camera, sum, side](bool held) { camera.BikeSteer(*sum += held ? side : -side); });
    };
    add("BikeSteerLeft", kMargin, "back", Key::Left, -1);
    add("BikeSteerRight", kMargin + kSteerSize.x + kSpacing, "next", Key::Right, 1);
}

void addThrottleAndBrakes(Object& canvas, BikeCamera& camera) {
    constexpr float kBrakeInset = kMargin + kThrottleSize.x + kSpacing;
    // The inset counts leftwards from the screen's edge and the lift upwards from the margin. The
    // upper buttons are lifted by the height of the one below plus the spacing: 156 + 12 = 168 for
    // the wheelie, 112 + 12 = 124 for the hand brake.
    const auto place = [](float inset, float lift, Vec2 size) {
        return Placement::at(ui::kBottomRight, {-inset, kMargin + lift}, size);
    };
    addHeldButton(canvas, "BikeAccelForward", place(kMargin, 0, kThrottleSize),
                  {.term = "bike.throttle", .icon = "up", .key = Key::A}, camera,
                  [&camera](bool held) { camera.BikeAccelForward(held ? 1 : 0); });
    addHeldButton(canvas, "BikeAccelBack", place(kBrakeInset, 0, kBrakeSize),
                  {.term = "bike.brake", .icon = "down", .key = Key::Z}, camera,
                  [&camera](bool held) { camera.BikeAccelBack(held ? -1 : 0); });
    addHeldButton(canvas, "BikeShift", place(kMargin, kThrottleSize.y + kSpacing, {kThrottleSize.x, kExtraHeight}),
                  {.term = "bike.wheelie", .icon = "nitro", .key = Key::X}, camera,
                  [&camera](bool held) { camera.BikeShift(held); });
    addHeldButton(canvas, "BikeHandBrake", place(kBrakeInset, kBrakeSize.y + kSpacing, {kBrakeSize.x, kExtraHeight}),
                  {.term = "bike.hand_brake", .icon = "parking_brake", .key = Key::Space}, camera,
                  [&camera](bool held) { camera.BikeHandBrake(held); });
}

Object& addFlank(Object& canvas, std::string name, float side, std::string term) {
    Object& panel =
        addPanel(canvas, std::move(name), Placement::at(ui::kBottom, {side * kFlankOffset, kMargin}, kFlankSize),
                 kPanel, kControlRadius);
    addLabel(panel, "Caption", Placement::at(ui::kBottom, {0, 6}, {kFlankSize.x - kGap, 18}), std::move(term),
             {.size = 14, .color = kMutedText});
    return panel;
}

Zorvik2::BikeUIClass addGauges(Object& canvas) {
    Instruments dial;
    addSpeedometer(canvas, dial);
    // The needle shows engine speed here. Its mount is turned so that the script's 175 degrees point at the scale's 0.
    Object &needle = dial.needle->object(), &mount = addBox(*dial.dial, "NeedleMount");
    // The needle rests at 44 degrees, so the mount gets 44 - 175 = -131, and a needle set to 175
    // comes out at 44 again.
    mount.setLocalEulerAngles(needle.localEulerAngles() - Vec3(0, 0, 175));
    needle.setParent(&mount, Object::Keep::LocalPose);

    ui::Text& gear = addLabel(addFlank(canvas, "Gear", -1, "bike.gear"), "GearText",
                              Placement::at(ui::kTop, {0, -4}, {60, 42}), {}, {.size = 36, .weight = FontWeight::Bold});

    constexpr Vec2 kBarSize{64, 12};
    Object& nitro = addFlank(canvas, "Nitro", 1, "bike.nitro");
    Object& track =
        addImage(nitro, "Track", Placement::at(ui::kTop, {0, -21}, kBarSize), ui::Sprite::rounded(3), kTrack).object();
    // Hangs from the track's left edge, so it keeps its left end in place when it is made shorter.
    Object& bar =
        addImage(track, "Bar", Placement::at(ui::kLeftEdge, {}, kBarSize), ui::Sprite::rounded(3), kAccent).object();
    // These go in by position. The two colours at the end could be swapped without an error from
    // the compiler.
    return {needle, bar, dial.speed, gear, kGood, kDanger};
}

} // namespace

void addBikeScreen(Object& canvas, Object& switchRow, BikeCamera& camera) {
    camera.BikeUI = addGauges(canvas);
    addSteering(canvas, camera);
    addThrottleAndBrakes(canvas, camera);

    // The handlers take no argument, so the screen tells the camera that a switch was clicked and
    // keeps no on or off state itself.
    const auto addSwitch = [&](std::string name, std::string icon, Key key, void (BikeCamera::*handler)()) {
        addIconButton(switchRow, std::move(name), sized(kSwitchSize), std::move(icon), key)
            .onClick.subscribe(camera, handler);
    };
    addSwitch("CameraSwitch", "camera", Key::V, &BikeCamera::CameraSwitch);
    addSwitch("PoliceLightSwitch", "siren", Key::L, &BikeCamera::PoliceLightSwitch);
    addSwitch("RestBike", "bike", Key::U, &BikeCamera::RestBike);
}

} // namespace rw::content
