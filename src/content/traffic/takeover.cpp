/*
 * Makes traffic vehicles ready to be driven by the player. allowTakeover builds one hidden
 * cockpit, with its controls, menus, sounds and cameras, and returns a function to be called for
 * each vehicle. That function has addDoors give the vehicle a door trigger and an entry component
 * that knows the cockpit, the vehicle's manager and the way out. The heavier wheels and the
 * driving sound wait in the entry's `equip`, so until that is called the vehicle runs as plain
 * traffic.
 */
#include "content/traffic/takeover.hpp"

#include "common/layers.hpp"
#include "content/rig/chase_view.hpp"
#include "content/rig/engine_sound_rig.hpp"
#include "content/rig/rig.hpp"
#include "content/rig/tyre_effects.hpp"
#include "content/screens/driving_controls.hpp"
#include "content/screens/pause_menu.hpp"
#include "content/sounds/sounds.hpp"
#include "engine/render/lighting.hpp"
#include "vehicle/cameras/outside_cameras.hpp"
#include "vehicle/extras/gauges.hpp"
#include "world/traffic/ai_car_enter_col.hpp"
#include "world/traffic/traffic_cockpit.hpp"

namespace rw::content {
namespace {

using namespace theme;

// As in traffic, the wheels set the pace: their inertia tames the motor, and their damping gives creep and top speed.
constexpr float kDrivenWheelMass = 800; // kg
constexpr float kDrivenDamping = 11;    // N·m·s/rad

void wireControls(TrafficCockpit& cockpit, Object& canvas) {
    // Pairs two handlers, so that the cockpit hears of both the press and the release of a held
    // control.
    const auto hold = [&](ui::Control& control, void (TrafficCockpit::*down)(), void (TrafficCockpit::*up)()) {
        control.onDown.subscribe(cockpit, down);
        control.onUp.subscribe(cockpit, up);
    };
    // Returns the button's indicator, which the cockpit keeps as one of its arrows.
    const auto signal = [&](const SwitchButton& button, std::string name, void (TrafficCockpit::*handler)()) {
        button.button->object().setName(std::move(name));
        button.button->onClick.subscribe(cockpit, handler);
        return indicatorOf(button);
    };

    const SteeringControls steering = addSteeringControls(canvas, canvas);
    steering.wheel->sprite = steeringWheelPicture(CarSlot::Lumo);
    cockpit.imt3 = canvas.add<SteeringWheelAI>();
    cockpit.imt3->UI_Element = steering.grip;
    cockpit.imt3->picture = steering.wheel->object();
    cockpit.imt3->maximumSteeringAngle = 450;
    hold(*steering.horn, &TrafficCockpit::Bangenter, &TrafficCockpit::BangEnd);
    cockpit.arrow1 = signal(steering.left, "AllowL", &TrafficCockpit::AllowL);
    cockpit.arrow2 = signal(steering.right, "AllowR", &TrafficCockpit::AllowR);
    cockpit.arrowD = signal(steering.hazards, "AllowD", &TrafficCockpit::AllowD);

    const PedalControls pedals = addPedals(canvas);
    cockpit.AccelBTn = pedals.accelerator.image;
    cockpit.BrakeBTn = pedals.brake.image;
    hold(*pedals.accelerator.button, &TrafficCockpit::accelenter, &TrafficCockpit::accelexit);
    hold(*pedals.brake.button, &TrafficCockpit::brakeenter, &TrafficCockpit::brakeexit);

    const GearControls gears = addGearControls(canvas);
    // The cockpit is wired to the lever alone, so the manual control gives way to the lock hint.
    gears.manual->hide();
    gears.lockHint->show();
    cockpit.slider = gears.lever;
    cockpit.letters = gears.letters;
    cockpit.selectedColor = kGood;
    cockpit.idleColor = kMutedText;
    gears.lever->onChange.subscribe(cockpit, &TrafficCockpit::ValueChangeCheck);

    Instruments instruments;
    addSpeedometer(canvas, instruments);
    cockpit.speedtext = instruments.speed;
    cockpit.speedometer = instruments.dial->add<SpeedoMeter>();
    cockpit.speedometer->rectT = instruments.needle->object();
}

void wireMenus(TrafficCockpit& cockpit, Object& canvas) {
    // Places switches in a row from the top left: column 1 stands one switch and one gap to the
    // right of column 0. The minus sign moves them down from the top edge.
    const auto corner = [](float column) {
        return Placement::at(ui::kTopLeft, {kMargin + column * (kSwitchSize.x + kGap), -kMargin}, kSwitchSize);
    };
    addIconButton(canvas, "pause", corner(0), "pause", Key::Escape).onClick.subscribe(cockpit, &TrafficCockpit::pause);
    addIconButton(canvas, "SWCamera", corner(1), "camera", Key::V)
        .onClick.subscribe(cockpit, &TrafficCockpit::SWCamera);
    ui::Button& getOut = addGetOutButton(canvas, "ExitAICar");
    getOut.onClick.subscribe(cockpit, &TrafficCockpit::ExitAICar);
    cockpit.PersonBtn = getOut.object();

    const PauseButtons menu = addShortPauseMenu(addBox(canvas, "Panel_Traffic"));
    menu.resume->onClick.subscribe(cockpit, &TrafficCockpit::continuebtn);
    menu.replay->onClick.subscribe(cockpit, &TrafficCockpit::playagainbtn);
    menu.home->onClick.subscribe(cockpit, &TrafficCockpit::homebtn);
    menu.quit->onClick.subscribe(cockpit, &TrafficCockpit::escapebtn);
    cockpit.pauseMenu = {menu.back, menu.resume->object(), menu.replay->object(), menu.home->object(),
                         menu.quit->object()};
}

TrafficCockpit& addCockpit(Scene& scene) {
    Object& root = scene.addObject("TrafficCockpit");
    // Hidden before anything is added, so the cockpit is put together out of sight and is still
    // hidden when this returns.
    root.hide();
    auto& cockpit = root.add<TrafficCockpit>();
    Object& canvas = addCanvas(root, "CanvasTraffic");
    wireControls(cockpit, canvas);
    wireMenus(cockpit, canvas);

    cockpit.ButtonGear = addSound(root, Sound::GearLever);
    cockpit.ButtonGearR = addSound(root, Sound::ReverseChime);
    cockpit.ArrowSound = addSound(root, Sound::IndicatorTick);
    cockpit.BBangMiddle = addSound(root, Sound::HornMiddle);
    cockpit.BBangEnd = addSound(root, Sound::HornEnd);
    for (const Sound crash : {Sound::Crash1, Sound::Crash2, Sound::Crash3})
        cockpit.CarCrash.emplace_back(addSound(root, crash));

    cockpit.UpCamera = root.addChild("TrafficChaseCamera").add<Vantor_CameraAI>();
    cockpit.UpCamera->TPSDistance = 5.6f; // From an origin near the nose.
    cockpit.UpCamera->TPSHeight = 1.6f;
    cockpit.orbitCamera = root.addChild("TrafficOrbitCamera").add<OrbitCamera>();
    cockpit.GOLookatCamera = root.addChild("TrafficLookatCamera").add<CarCameraLookat>();
    // The three cameras draw no further than the fog's end, since fog covers what lies beyond. The
    // value is copied once, so a later change of fogEnd does not reach them.
    for (Camera* camera : {&frameChaseView(*cockpit.UpCamera), &addViewCamera(cockpit.orbitCamera->object(), 45),
                           &addViewCamera(cockpit.GOLookatCamera->object(), 50)})
        camera->farClip = scene.shared<Environment>().fogEnd;
    return cockpit;
}

/// A car on a battery hums like the game's electric cars, under the cockpit's accelerator; any other has an engine.
Ref<Object> equipForDriving(AICAR& car, std::optional<CarSlot> engine, const TrafficCockpit& cockpit) {
    const std::vector<Ref<Wheel>> wheels = car.brakedWheels();
    for (const Ref<Wheel>& wheel : wheels) {
        wheel->settings.mass = kDrivenWheelMass;
        wheel->settings.spinDamping = kDrivenDamping;
    }
    Ref<Object> sound;
    // The callback fills in `sound`, which is returned right after, so construct has to run it
    // before it returns.
    car.scene().construct([&] {
        addTrafficSkidmarks(car, wheels);
        // An engine is given its voice and the wheels; a motor gets the accelerator's button,
        // found on the same object as the pedal's image.
        sound = engine ? addTrafficEngineSound(car.object(), {.voice = *engine, .wheels = wheels})
                       : addTrafficMotorSound(car, cockpit.AccelBTn->object().get<ui::Button>());
    });
    return sound;
}

void addDoors(const TrafficVehicle& vehicle, Object& manager, TrafficCockpit& cockpit, CarDistanceLink& player) {
    AICAR& car = *vehicle.driver;
    // The vehicle must have a box collider: its doors, its way out and its chase view are measured
    // from that box.
    const BoxCollider& body = *car.object().get<BoxCollider>();
    constexpr float kReach = 0.35f, kStepOut = 1;     // m from its side
    constexpr float kDoorHeight = 1.4f, kSill = 0.2f; // m, from the ground
    constexpr float kCab = 3.2f;                      // m from the nose of a bus or a truck, where its driver gets in
    const Vec3 size = body.size(), centre = body.centre();
    // These are in the vehicle's own space, with its origin a ride height above the road, so the
    // ground lies at minus that height.
    const float nose = centre.z + size.z / 2, rear = centre.z - size.z / 2, ground = -vehicle.rideHeight;
    // A car is boarded by either door; a bus or a truck by the cab.
    const bool cab = car.Bus || car.DumpTruck != AICAR::Truck::None;
    // A car 4.4 m long gets a trigger 2.2 m long about its middle. A bus with its nose at z = 2
    // gets one centred at 0.4, from 2 back to -1.2.
    const float doorLength = cab ? kCab : size.z / 2, doorZ = cab ? nose - kCab / 2 : centre.z;
    Object& doors = car.object().addChild("Doors");
    doors.setLayer(layer::Usable);

    auto& entry = car.object().add<AiCarEnterCol>();
    entry.Amt = car;
    entry.cockpit = cockpit;
    entry.ParentAICar = manager;
    // Reaches 0.35 m out on either side, so a body 1.8 m wide gets one trigger of 2.5 m that
    // serves both doors. In height it runs from 0.2 m to 1.6 m above the ground.
    entry.TurnOnOffCol = doors.add<BoxCollider>(Vec3(size.x + 2 * kReach, kDoorHeight, doorLength),
                                                Vec3(centre.x, ground + kSill + kDoorHeight / 2, doorZ));
    entry.TurnOnOffCol->setTrigger(true);
    // One metre out from the side at negative x, level with the door and just above the ground: x
    // = -1.9 for a width of 1.8 m.
    entry.wayOut = {-size.x / 2 - kStepOut, ground + 0.1f, doorZ};
    entry.SpeedSet = size.y < 1.25f;
    // Far enough back to see the whole of a long vehicle, and high enough to see over it.
    entry.chaseDistance = std::max(5.6f, 2.6f - rear);
    entry.chaseHeight = std::max(1.6f, centre.y + size.y / 2 + 0.75f);
    // No slot stands for a battery, for which equipForDriving adds a motor sound instead of an
    // engine.
    const auto engine = vehicle.electric ? std::nullopt : std::optional(cab ? CarSlot::Metroliner : CarSlot::Lumo);
    // The car is captured by reference, which holds because the entry that keeps this function
    // sits on the car's own object.
    entry.equip = [&car, engine, cockpit = Ref(cockpit)] { return equipForDriving(car, engine, *cockpit); };

    entry.claim = car.object().addChild("Claim").add<FindDistanceObj>();
    entry.claim->object().hide();
    entry.claim->imtF = player;
    entry.claim->AICar = car.object();
}

} // namespace

decltype(TrafficSettings::extend) allowTakeover(CarDistanceLink& player) {
    // The cockpit is built once, when this function object is made, and the vehicles passed to it
    // share that one. A second call to allowTakeover would add another cockpit.
    return [cockpit = Ref(addCockpit(player.scene())), player = Ref(player)](
               const TrafficVehicle& vehicle, Object& manager) { addDoors(vehicle, manager, *cockpit, *player); };
}

} // namespace rw::content
