// The driving interface: layout and looks only. The rig wires it to the scripts.
//
//     pause hide fold view      score  [mirror]  timer          [minimap]
//     car menu > parts...          instruction line
//     [mirror]                                                   [mirror]
//     get out (or greyed, and why not)
//     <  hazards  >                                            gear lever
//     wheel (horn)    key belt brake  fuel SPEED sensors  lights beam wipers    clutch brake accelerator
#pragma once

#include <array>

#include "common/car_slot.hpp"
#include "content/ui/widgets.hpp"

namespace rw::content {

/// A button whose picture a script swaps. It starts with `off`.
struct SwitchButton {
    Ref<ui::Button> button;
    Ref<ui::Image> image;
    ui::Sprite on, off;
};
/// A glass switch whose icon lights up in the given colour.
SwitchButton addSwitch(Object& parent, std::string name, const Placement& placement, std::string_view icon,
                       std::optional<Key> key = {}, Color lit = theme::kAccent);
/// Makes a switch of any button that shows that icon.
SwitchButton asSwitch(ui::Button& button, std::string_view icon, Color lit = theme::kAccent);

struct SteeringControls {
    Ref<ui::Control> grip; ///< "SteeringWheel": takes the finger and the arrow keys. It never moves.
    Ref<ui::Image> wheel;  ///< The picture, on a child of the grip: turn this.
    Ref<ui::Group> fade;   ///< Of the wheel and horn.
    Ref<ui::Button> horn;  ///< "Bangenter", the hub. Use onDown and onUp.
    SwitchButton left;     ///< "allowlightSW"
    SwitchButton right;    ///< "allowlightSW2"
    SwitchButton hazards;  ///< "dangerSW"
};
ui::Sprite steeringWheelPicture(CarSlot slot);

struct Pedal {
    Ref<ui::Button> button; ///< Use onDown and onUp. Its key is only shown: the cockpit reads it.
    Ref<ui::Image> image;   ///< Glows when its red channel is 0.3.
};
struct SlidePedal {
    Ref<ui::Slider> slider;
    Ref<ui::Image> image; ///< The pad that slides; it glows like a pedal's.
};
struct PedalControls {
    Pedal accelerator;           ///< "accelenter"
    Pedal brake;                 ///< "brakeenter"
    Pedal clutch;                ///< "cluchienter"; starts hidden.
    SlidePedal slideAccelerator; ///< "Accelslider", 0..11; starts hidden.
    SlidePedal slideBrake;       ///< "Brakeslider", 0..10; starts hidden.
};

struct GearControls {
    Ref<Object> automatic;                ///< Holds the lever.
    Ref<ui::Slider> lever;                ///< "slider": 0 P, 1 R, 2 N, 3 D, from the top down.
    std::array<Ref<ui::Text>, 4> letters; ///< P, R, N, D
    Ref<Object> lockHint;                 ///< "Hold the brake", beside the lever; starts hidden.

    Ref<Object> manual; ///< Holds the gate; starts turned edge-on, (0, 90, 0).
    /// "virtualjoystick": its box has the pivot (1, 0) and an Image. The keys 0 to 6 drag the knob to that gear.
    Ref<ui::Control> gate;
    Ref<ui::Image> knob;    ///< Its placement's position counts from the gate's middle; gears lie at 80 units.
    Ref<Object> clutchLock; ///< Covers the gate until the clutch is down; starts hidden.
};

struct CockpitSwitches {
    SwitchButton ignition; ///< "keysw"
    ui::Sprite electricOn, electricOff;
    SwitchButton belt;         ///< "safebeltswf"; `on` is fastened.
    SwitchButton parkingBrake; ///< "sidegearsw"; `on` is released.
    SwitchButton lights;       ///< "lightSW"
    SwitchButton highBeam;     ///< "lightupSW"
    SwitchButton wipers;       ///< "wiperSW"
    Ref<Object> secondary;     ///< Holds the last three, to fold them away.
};

struct Instruments {
    Ref<Object> dial;    ///< The speedometer's face and needle.
    Ref<ui::Box> needle; ///< A z angle of 44 points at 0 and one of -226.48 at full scale.
    Ref<Object> readout; ///< The speed and its unit. However far it is moved, it stays on the screen.
    Ref<ui::Text> speed;
    Ref<Object> fuelMount;   ///< An empty 64 x 64 box for the fuel gauge.
    Ref<ui::Group> fuelFade; ///< Of the fuel mount.
    Ref<Object> sensors;     ///< A car from above, with the marks.
    /// Nearest first. Hiding a mark uncovers a warning in its place.
    std::array<Ref<Object>, 3> frontMarks, rearMarks;
};

struct DrivingScreen {
    Ref<Object> canvas; ///< "CanvasCar"
    /// Of everything but the wheel, the fuel gauge, the hide button and the menus. To hide the interface set the alpha
    /// of these groups, not of the images, many of which are translucent. Unseen controls still work.
    Ref<ui::Group> fade;
    Ref<Object> hud; ///< The faded part, for more controls.

    SteeringControls steering;
    PedalControls pedals;
    GearControls gears;
    CockpitSwitches switches;
    Instruments instruments;

    Ref<ui::Button> pause;      ///< "pause"; Escape is only shown: the cockpit reads it.
    Ref<ui::Button> view;       ///< "SWCamera"
    SwitchButton hideInterface; ///< "hidenUi"; `on` is hidden.
    SwitchButton fold;          ///< "HiddenButtons"; `on` is unfolded, as it starts.
    Ref<ui::Button> getOut;     ///< "PersonChk"; starts hidden.
    Ref<Object> getOutLocked;   ///< Greyed in its place, with the reason; starts hidden.
    Ref<ui::Text> getOutReason;

    Ref<ui::Text> instruction; ///< "helptext", on a plate that shows only while there is a text.
    Ref<Object> scoreMount;    ///< Empty boxes: 150 x 56 on either side of the rear mirror,
    Ref<Object> timerMount;
    Ref<Object> mapMount; ///< and 190 x 190 in the top right corner.
    Ref<Object> carMenu;  ///< An empty row for the model's own buttons; give each sized(kSwitchSize).
    Ref<Object> panel;    ///< "Panel": the whole screen, on top, for menus.
};

inline constexpr Vec2 kSwitchSize{56, 56};

DrivingScreen addDrivingScreen(Object& parent);
ui::Button& addGetOutButton(Object& hud, std::string name);
/// A greyed get-out button, and beside it the text `reason`, for a script to fill.
Object& addLockedGetOut(Object& hud, std::string name, Ref<ui::Text>& reason);

enum class MirrorSide { Rear, Left, Right };
/// Shows a camera's picture, reversed as in a mirror, in the room that the driving screen leaves for it. The rear
/// mirror is 4 : 1 and the others are 5 : 3.
ui::Image& addMirror(Object& canvas, MirrorSide side, TexturePtr picture);
ui::Image& addMirror(Object& canvas, const Placement& place, TexturePtr picture);

/// A bobbing arrow that points at a control from above; it starts hidden.
Object& addHintArrow(Object& control, std::string name);

} // namespace rw::content
