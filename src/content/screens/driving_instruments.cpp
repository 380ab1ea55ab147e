// What the driver reads: speed, fuel and the parking sensors.
#include "content/screens/driving_controls.hpp"

namespace rw::content {

using namespace theme;
using ui::Sprite;

namespace {

constexpr float kDialSize = 132;
constexpr float kDialLift = 8;      ///< From the bottom of the screen.
constexpr float kNeedleAtRest = 44; ///< Degrees
constexpr float kFuelSize = 64;
/// From the middle of the screen to the middle of what stands on either side of the dial.
constexpr float kFlankOffset = (kDialSize + kFuelSize) / 2 + kGap;

/// `side` is 1 for the front and -1 for the rear.
std::array<Ref<Object>, 3> addSensorMarks(Object& sensors, float side) {
    constexpr std::array kWarnings{kDanger, kCaution, kGood};
    constexpr Color kIdle = Color::hex(0x4a5668);
    std::array<Ref<Object>, 3> marks;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const float width = 26 + 5 * float(i);
        const Placement place = Placement::at(ui::kCentre, {0, side * (22 + 7 * float(i))}, {width, width * 14 / 48});
        Object& warning = addIcon(sensors, "Warning", place, "sensor_warning", kWarnings[i]).object();
        warning.setLocalScale({1, side, 1});
        // The mark is thicker than the warning, to hide its soft edge too.
        marks[i] = addIcon(warning, "Mark", Placement::fill(), "sensor_mark", kIdle).object();
    }
    return marks;
}

} // namespace

void addSpeedometer(Object& hud, Instruments& instruments) {
    const Placement place = Placement::at(ui::kBottom, {0, kDialLift}, Vec2(kDialSize));
    Object& dial = addPanel(hud, "Speedometer", place, kPanel, kPill);
    instruments.dial = dial;
    addIcon(dial, "Scale", Placement::fill(), "dial", kWhite);
    Object& needle = addBox(dial, "Needle");
    addIcon(needle, "Tip", Placement::at(ui::kLeftEdge, {4, 0}, {24, 9}), "needle", kWhite);
    needle.setLocalEulerAngles({0, 0, kNeedleAtRest});
    instruments.needle = needle.get<ui::Box>();

    Object& readout = addBox(hud, "SpeedReadout", Placement::at(ui::kBottom, {0, kDialLift + 24}, {76, 66}));
    readout.get<ui::Box>()->staysOnScreen = true;
    instruments.readout = readout;
    instruments.speed = addLabel(readout, "speedtext", Placement::at(ui::kTop, {}, {76, 46}), {},
                                 {.size = 40, .weight = FontWeight::Bold, .shadow = true});
    instruments.speed->wrap = false;
    instruments.speed->setText("0");
    addLabel(readout, "Unit", Placement::at(ui::kBottom, {0, 4}, {76, 16}), "drive.speed_unit",
             {.size = 14, .color = kMutedText, .shadow = true});
}

Instruments addInstruments(Object& fuelLayer, Object& hud) {
    Instruments instruments;
    addSpeedometer(hud, instruments);

    instruments.fuelMount =
        addBox(fuelLayer, "FuelMount", Placement::at(ui::kBottom, {-kFlankOffset, kMargin}, Vec2(kFuelSize)));
    instruments.fuelFade = instruments.fuelMount->add<ui::Group>();

    Object& sensors = addPanel(hud, "ParkingSensors", Placement::at(ui::kBottom, {kFlankOffset, kMargin}, {56, 92}),
                               kPanel, kControlRadius);
    instruments.sensors = sensors;
    addIcon(sensors, "Outline", sized(Vec2(40)), "car_top", kMutedText);
    instruments.frontMarks = addSensorMarks(sensors, 1);
    instruments.rearMarks = addSensorMarks(sensors, -1);
    return instruments;
}

} // namespace rw::content
