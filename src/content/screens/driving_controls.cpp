// What the driver's hands and feet work: wheel, pedals and gears.
#include "content/screens/driving_controls.hpp"

namespace rw::content {

using namespace theme;
using ui::Sprite;

namespace {

constexpr float kWheelSize = 248;
constexpr Vec2 kSignalSize{80, 56};

constexpr Vec2 kAcceleratorSize{76, 156}, kBrakeSize{104, 112}, kClutchSize{72, 112};
constexpr float kPedalGap = 12;
// From the right edge of the screen.
constexpr float kBrakeInset = kMargin + kAcceleratorSize.x + kPedalGap;
// Each inset adds the width of the pedal before it and a gap. Beyond kMargin the brake starts at
// 76 + 12 = 88 and the clutch at 88 + 104 + 12 = 204, so a wider pedal pushes the next ones along.
constexpr float kClutchInset = kBrakeInset + kBrakeSize.x + kPedalGap;

// The bottom right corner of both the lever and the gate, 14 above the top of the accelerator. As
// they share it, only one of them can be in view at a time.
constexpr Vec2 kGearCorner{-kMargin, kMargin + kAcceleratorSize.y + 14};
constexpr Vec2 kLeverSize{104, 204};
constexpr float kLeverStep = 48;
// The outer stops lie 80 from the middle and are 36 wide, so they reach 98 of the 114 that half
// the gate allows.
constexpr float kGateSize = 228;
constexpr float kGateStep = 80; ///< Between its columns, and from its lane to either row.

Placement fromRight(float inset, Vec2 size) {
    return Placement::at(ui::kBottomRight, {-inset, kMargin}, size);
}

// The button is added to the picture's own object, so hiding that object takes away the picture,
// the button and the key cap together.
Pedal addPedal(Object& hud, std::string name, const Placement& placement, std::string_view picture, Key key) {
    ui::Image& image = addIcon(hud, std::move(name), placement, picture, kWhite);
    addKeyCap(image.object(), key);
    return {image.object().add<ui::Button>(), image};
}

// Makes a pedal whose value depends on how far up the pad is pushed. It is returned hidden,
// because it takes the place of a plain pedal.
SlidePedal addSlidePedal(Object& hud, std::string name, const Placement& placement, float max, std::string term,
                         Color level, Key key) {
    constexpr Vec2 kPadSize{68, 46};
    Object& slot = addPanel(hud, std::move(name), placement, kPanel, kControlRadius);
    ui::Image& bar = addImage(slot, "Level", Placement::fill(4), Sprite::rounded(9), level.withAlpha(0.55f));
    bar.fill = ui::Image::Fill::Upward;
    addIcon(slot, "Arrow", Placement::at(ui::kTop, {0, -22}, Vec2(24)), "up", kMutedText);
    addLabel(slot, "Label", Placement::at(ui::kTop, {0, -50}, {placement.size.x - kGap, 20}), std::move(term),
             {.size = kSmallText, .weight = FontWeight::Bold});
    // The pad's middle runs along the track, so the track ends half a pad plus 4 before the slot
    // does: 23 + 4 = 27. In a slot 156 high that leaves a travel of 102, and the pad stops 4 short
    // of either end, level with the bar.
    Object& track = addBox(slot, "Track", Placement::fill(kPadSize.y / 2 + 4));
    ui::Image& pad = addIcon(track, "Pad", sized(kPadSize), "pedal_pad", kWhite);
    addKeyCap(slot, key);

    auto& slider = slot.add<ui::Slider>();
    slider.max = max;
    slider.direction = ui::Slider::Direction::Upward;
    slider.handle = pad.object().get<ui::Box>();
    slider.fillBar = bar;
    // Comes after the handle and the bar are assigned, so that both are there to be put at the
    // bottom.
    slider.setValue(0);
    slot.hide();
    return {slider, pad};
}

void addLever(Object& hud, GearControls& gears) {
    Object& plate = addPanel(hud, "AutoGear", Placement::at(ui::kBottomRight, kGearCorner, kLeverSize));
    gears.automatic = plate;
    // The letters lie outside the slider, so that they do not dim with it while it is locked.
    for (std::size_t gear = 0; gear < gears.letters.size(); ++gear) {
        const std::string letter(1, "PRND"[gear]);
        // Gives 72, 24, -24 and -72 from top to bottom. The lever's track is 3 * 48 = 144 long and
        // centred at the same height, so each letter stands level with one stop of the knob. Both
        // must go on using kLeverStep.
        const Placement place = Placement::at(ui::kLeftEdge, {8, (1.5f - float(gear)) * kLeverStep}, {32, 32});
        gears.letters[gear] =
            addLabel(plate, "Letter" + letter, place, {},
                     {.size = 25, .color = gear == 0 ? kGood : kMutedText, .weight = FontWeight::Bold});
        // The label was made with an empty term, as the letter is plain text and not something to
        // look up.
        gears.letters[gear]->setText(letter);
    }

    Object& lever = addBox(plate, "slider");
    Object& track = addBox(lever, "Track", Placement::at(ui::kCentre, {18, 0}, {14, 3 * kLeverStep}));
    // Reaches 10 beyond the track at both ends, so the groove goes on a little past the middle of
    // the knob at P and at D.
    addImage(track, "Slot", sized({14, 3 * kLeverStep + 20}), Sprite::rounded(kPill), kBlack.withAlpha(0.8f));
    gears.lever = lever.add<ui::Slider>();
    // With whole numbers from 0 to 3 and P at the top, the slider's value is also the index into
    // letters: 2 is N.
    gears.lever->max = 3;
    gears.lever->wholeNumbers = true;
    gears.lever->direction = ui::Slider::Direction::Downward;
    gears.lever->handle = addIcon(track, "Knob", sized({52, 40}), "lever_knob", kWhite).object().get<ui::Box>();
    gears.lever->setValue(0);
    addKeyCap(plate, "P R N D");

    // Hangs by its top right corner from the plate's top left one, so the hint stands outside, 22
    // to the left of the plate.
    ui::Text& hint = addLabel(plate, "GearMessage", {ui::kTopLeft, ui::kTopLeft, ui::kTopRight, {-22, -8}, {120, 48}},
                              "drive.lever_locked", {.size = 15, .align = ui::kRightEdge});
    hint.plate = kPanel;
    gears.lockHint = hint.object();
    gears.lockHint->hide();
}

void addGate(Object& hud, GearControls& gears) {
    const Placement place = Placement::at(ui::kBottomRight, kGearCorner, Vec2(kGateSize));
    Object& plate = addPanel(hud, "StickGear", place);
    gears.manual = plate;
    // Turned edge-on, the flat plate cannot be seen, which leaves the corner to the lever. To show
    // the gate, this angle has to go back to 0.
    plate.setLocalEulerAngles({0, 90, 0});

    Object& gate =
        addIcon(plate, "virtualjoystick", Placement::at(ui::kBottomRight, {}, place.size), "gear_gate", kWhite)
            .object();
    gears.gate = gate.add<ui::Control>();
    gears.gate->keyStrokes.push_back({Key::Num0, {ui::kCentre}});
    for (int gear = 1; gear <= 6; ++gear) {
        // The integer division puts two gears in each column: 1 and 2 give -1, 3 and 4 give 0, 5
        // and 6 give 1. Odd gears are in the upper row and even ones in the lower, so gear 4 is at
        // (0, -1).
        const Vec2 side{(gear - 1) / 2 - 1, gear % 2 == 1 ? 1 : -1};
        // Every change goes through the neutral lane.
        gears.gate->keyStrokes.push_back({Key(int(Key::Num0) + gear), {ui::kCentre, ui::kCentre + side * 0.45f}});
        Object& stop = addImage(gate, "Stop", Placement::at(ui::kCentre, side * kGateStep, Vec2(36)),
                                Sprite::rounded(kPill), kControl.withAlpha(1))
                           .object();
        // The sixth place is reverse, hence the R and the warning colour, though its key is still
        // 6.
        addLabel(stop, "Gear", Placement::fill(), {},
                 {.color = gear == 6 ? kCaution : kText, .weight = FontWeight::Bold})
            .setText(gear == 6 ? "R" : std::to_string(gear));
    }
    gears.knob = addIcon(gate, "Knob", sized(Vec2(56)), "stick_knob", kWhite);

    Object& lock =
        addImage(gate, "SliderTBack2", Placement::fill(), Sprite::rounded(kPanelRadius), kScrim.withAlpha(0.35f))
            .object();
    // Keeps presses from passing through the shade to the gate's control below. Without it the
    // lock would be only a picture.
    lock.get<ui::Image>()->blocksPointers = true;
    addLabel(lock, "Hint", Placement::at(ui::kCentre, {0, -44}, {kGateSize - 40, 20}), "drive.clutch_locked",
             {.size = 14})
        .plate = kDialog;
    gears.clutchLock = lock;
    lock.hide();
    addKeyCap(plate, "0 - 6");
}

} // namespace

// The test for a manual car comes first, so the list below matters only for the others. A car that
// is in neither group gets the sports wheel.
Sprite steeringWheelPicture(CarSlot slot) {
    if (isManual(slot))
        return Sprite::icon("wheel_heavy");
    const bool everyday =
        isOneOf(slot, {CarSlot::Lumo, CarSlot::Pip, CarSlot::Voyage, CarSlot::Consul, CarSlot::Ridgeway});
    return Sprite::icon(everyday ? "wheel_road" : "wheel_sport");
}

SteeringControls addSteeringControls(Object& wheelLayer, Object& hud) {
    SteeringControls steering;
    Object& grip = addBox(wheelLayer, "SteeringWheel", Placement::at(ui::kBottomLeft, Vec2(kMargin), Vec2(kWheelSize)));
    steering.fade = grip.add<ui::Group>();
    steering.grip = grip.add<ui::Control>();
    steering.grip->round = true;
    grip.add<ui::ArrowKeyTarget>(Input::ArrowTarget::Kind::Wheel);
    // The picture is a child of the grip, beside the horn and the key cap, so it can be turned
    // without turning them. It starts as the default car's wheel; another car needs its own
    // picture set through steering.wheel.
    steering.wheel = addImage(grip, "Handle", Placement::fill(), steeringWheelPicture(kDefaultCar));
    steering.horn = addButton(grip, "Bangenter", sized(Vec2(64)), {.icon = "horn", .key = Key::H, .radius = kPill});
    steering.horn->round = true;
    addKeyCap(grip, "◀ ▶").get<ui::Box>()->placement = Placement::at(ui::kBottomRight, {-8, 16}, {38, 17});

    // Here x counts from the wheel's left edge. The right signal starts at 248 - 80 = 168 and so
    // ends flush with the wheel, and the hazard switch is centred between the two signals.
    const auto above = [](float x, Vec2 size) {
        return Placement::at(ui::kBottomLeft, {kMargin + x, kMargin + kWheelSize + 12}, size);
    };
    steering.left = addSwitch(hud, "allowlightSW", above(0, kSignalSize), "signal_left", Key::Q, kGood);
    steering.hazards =
        addSwitch(hud, "dangerSW", above((kWheelSize - kSwitchSize.x) / 2, kSwitchSize), "hazards", Key::W, kDanger);
    steering.right =
        addSwitch(hud, "allowlightSW2", above(kWheelSize - kSignalSize.x, kSignalSize), "signal_right", Key::E, kGood);
    return steering;
}

PedalControls addPedals(Object& hud) {
    PedalControls pedals;
    const Placement accelerator = fromRight(kMargin, kAcceleratorSize);
    pedals.accelerator = addPedal(hud, "accelenter", accelerator, "pedal_accelerator", Key::A);
    pedals.brake = addPedal(hud, "brakeenter", fromRight(kBrakeInset, kBrakeSize), "pedal_brake", Key::Z);
    pedals.clutch = addPedal(hud, "cluchienter", fromRight(kClutchInset, kClutchSize), "pedal_clutch", Key::C);
    // Starts out of sight, like the two slide pedals below.
    pedals.clutch.button->object().hide();
    pedals.slideAccelerator = addSlidePedal(hud, "Accelslider", accelerator, 11, "drive.accelerator", kAccent, Key::A);
    // Takes the brake's width but the accelerator's height, so both slide pedals have the same
    // travel. Each shares its place and key with a plain pedal, so the two kinds should not be
    // shown together.
    pedals.slideBrake = addSlidePedal(hud, "Brakeslider", fromRight(kBrakeInset, {kBrakeSize.x, kAcceleratorSize.y}),
                                      10, "drive.brake", kDanger, Key::Z);
    return pedals;
}

// Both helpers fill the same struct but set different fields, the lever's for an automatic car and
// the gate's for a manual one. Neither reads what the other has set.
GearControls addGearControls(Object& hud) {
    GearControls gears;
    addLever(hud, gears);
    addGate(hud, gears);
    return gears;
}

} // namespace rw::content
