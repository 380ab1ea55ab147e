/*
 * Makes a body hover and drives it. Each physics step reads the inputs, pushes and turns the body
 * and rights it, while every thruster separately adds its own spring force. The thrusters take
 * their spring and damper constants from the controller, which ramps them in onFrame according to
 * Airmode. Switching off therefore ends thrust and righting at once, but lets the lift fade.
 */
#include "vehicle/hover/hovercraft_controller.hpp"

#include "cockpit/camera_views.hpp"
#include "cockpit/ignition.hpp"
#include "common/layers.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/wheel.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/particles.hpp"
#include "vehicle/cameras/camera_tuning.hpp"
#include "vehicle/car/car_controle_script_android.hpp"
#include "vehicle/sound/aeroplane_audio.hpp"

namespace rw {
namespace {

constexpr float kRampTime = 5;          ///< s from no lift to all of it
constexpr float kDeadBand = 0.15f;      ///< Motor input; creeping stays below it.
constexpr float kSteerPerDegree = 0.1f; ///< Of the front left wheel.
constexpr float kBrakesAbove = 5;       ///< km/h
constexpr float kFullReverse = -0.25f;
constexpr float kYawAtTopSpeed = 0.25f;
constexpr float kReachBeyondRest = 0.5f; ///< m
constexpr std::size_t kThrusterCount = 4;

/// What thrusters push against: not traffic, and none of the unseen volumes that lie over the roads.
constexpr LayerMask kGround{layer::Default, layer::Prop};

// Runs every frame for each effect, so play and stop are called only on a change.
void setEmitting(ParticleSystem& particles, bool emitting) {
    if (particles.isPlaying() != emitting)
        emitting ? particles.play() : particles.stop();
}

} // namespace

void Pelvo_HovercraftController::onStart() {
    m_Plane2 = object().get<CarControleScriptAndroid>();
    rigid = object().get<Body>();
    BodySettings settings = rigid->settings();
    settings.maxAngularVelocity = maximumAngularVelocity;
    rigid->configure(settings);
    rigid->setCentreOfMass(COM->localPosition());

    for (const Ref<Object>& thruster : stabilizerThrusters) {
        if (thrusterGroundSmoke) {
            Object& smoke =
                scene().instantiate(thrusterGroundSmoke, Pose{thruster->position(), object().rotation()}, &*thruster);
            // Smoke is stored in thruster order, because showEffects pairs the two lists by index.
            // It stays stopped until placeSmoke finds ground.
            _thrusterSmoke.push_back(smoke.get<ParticleSystem>());
            _thrusterSmoke.back()->stop();
        }
        // A thruster that already has the script keeps it, since a second one would double its
        // force.
        thruster->getOrAdd<Pelvo_Thruster>();
    }
    // Button sets that are already listening search for craft again on this event.
    scene().shared<HovercraftEvents>().OnPelvoSpawned.raise();
}

void Pelvo_HovercraftController::Airm() {
    // Both flags take the same new value even if they differed before: from the initial
    // engineRunning true and Airmode false, both become true.
    engineRunning = Airmode = !Airmode;
    // Throws if there are fewer than four thrusters. The lines below also need a car in m_Plane2.
    for (std::size_t i = 0; Airmode && i < kThrusterCount; ++i)
        stabilizerThrusters.at(i)->show();
    GearSwich& cockpit = *m_Plane2->imt2;
    cockpit.Airhover = Airmode;
    cockpit.parts.views->showMirrors();
    swapSounds();
}

/// Piston engines give way to the turbine. The other models sound the same in the air.
void Pelvo_HovercraftController::swapSounds() {
    using enum CarSlot;
    if (!isOneOf(m_Plane2->SaveData, {Fenrir, Razor, RazorOpen, Meridian, Zephyr, Apogee, Maverick}))
        return;
    const GearSwich& cockpit = *m_Plane2->imt2;
    if (cockpit.keyswnum)
        cockpit.parts.ignition->runningSound->setActive(!Airmode);
    object().get<AeroplaneAudio>()->setEnabled(Airmode);
}

void Pelvo_HovercraftController::onPhysicsStep() {
    // In the other modes the buttons write gasInput and steerInput, and reading the car would
    // overwrite them.
    if (_controllerType == ControllerType::KeyboardController)
        readCar();
    if (!engineRunning)
        return;
    pushAndSteer();
    stabilise();
}

void Pelvo_HovercraftController::readCar() {
    if (!canControl) {
        gasInput = steerInput = 0;
        return;
    }
    const CarControleScriptAndroid& car = *m_Plane2;
    // Without the brake, an input of 0.1 counts as none and 0.2 passes unchanged. With it,
    // gasInput only sets the strength, and thrustDirection picks the sign.
    if (!car.breakon)
        gasInput = std::abs(car.MotorInputTouch) > kDeadBand ? car.MotorInputTouch : 0;
    else if (car.MotorInputTouch == kCreepForward || car.gearRwork)
        gasInput = 1;
    // A wheel angle of 30 degrees gives 3, so this input is not limited to -1..1 as the buttons'
    // is.
    steerInput = car.wheelFL->steerAngle * kSteerPerDegree;
}

void Pelvo_HovercraftController::pushAndSteer() {
    Vec3 local = object().toLocalDirection(rigid->velocity());
    speed = length(local) * kKmhPerMps;
    // Backward thrust is capped at a quarter: with the default torque and curve, 5000 N against
    // 20000 N forward.
    const float thrust = motorTorque * std::clamp(gasInput, kFullReverse, 1.0f) *
                         sampleKeys(engineTorqueCurve, speed, Interpolation::Linear);
    // Acting at the centre of mass set in onStart, the thrust moves the body without turning it.
    if (speed < maximumSpeed)
        rigid->addForceAt(object().forward() * (thrust * thrustDirection(local.z)), COM->position());

    const float turn = steerTorque * steerInput;
    // Yaw weakens with speed but roll does not: with the default values and a steerInput of 1 at
    // 125 km/h, yaw gets 0.625 * 5000 = 3125 N·m and roll the full 5000.
    rigid->addLocalTorque(kUp * (turn * lerp(1, kYawAtTopSpeed, speed / maximumSpeed)) - kForward * turn);

    // Bleeds off sideways slip only, about 2% in a step of 0.02 s, and leaves forward and vertical
    // motion alone. Spin is damped likewise, about all axes.
    local.x = lerp(local.x, 0, deltaTime());
    rigid->setVelocity(object().toWorldDirection(local));
    rigid->setAngularVelocity(lerp(rigid->angularVelocity(), Vec3(0), deltaTime()));
}

/// The brake pedal turns the thrust against motion in the gear's direction, down to a walk.
float Pelvo_HovercraftController::thrustDirection(float forwardVelocity) const {
    if (!m_Plane2 || !m_Plane2->breakon)
        return 1;
    const float gearDirection = m_Plane2->gearRwork ? -1.0f : 1.0f;
    // Rolling forward at 50 km/h in a forward gear gives -1, and rolling backward in reverse gives
    // 1. At 5 km/h or less it gives 0, so that braking does not push the craft off the other way.
    // The speed is the one pushAndSteer has just measured.
    return speed > kBrakesAbove && forwardVelocity * gearDirection > 0 ? -gearDirection : 0;
}

void Pelvo_HovercraftController::stabilise() {
    const Vec3 axis = normalized(rigid->angularVelocity());
    Vec3 predictedUp = object().up();
    // Without spin there is no axis to turn about, so the present up direction serves as the
    // prediction.
    if (axis != Vec3(0))
        predictedUp = angleAxis(degrees(rigid->speed() * stability / reflection), axis) * predictedUp;
    // The torque is zero when upright and grows with the sine of the tilt: at 30 degrees, 0.5 *
    // 100 * 100 = 5000 N·m. Being at right angles to the vertical, it leaves the heading alone.
    rigid->addTorque(cross(predictedUp, kUp) * (reflection * reflection));
}

void Pelvo_HovercraftController::onFrame() {
    showEffects();
    rampLift();
}

void Pelvo_HovercraftController::showEffects() {
    const float jetSpeed = std::clamp(-gasInput, -1.0f, 0.3f);
    for (const Ref<ParticleSystem>& jet : thrusterParticles) {
        setEmitting(*jet, engineRunning);
        jet->settings.speed = {jetSpeed, jetSpeed};
    }
    // The glow follows the gas directly while the engine runs, reaching 2 at half gas, and fades
    // out gradually afterwards.
    for (const Ref<Light>& glow : particleLights)
        glow->intensity =
            engineRunning ? lerp(0.25f, 2, std::abs(2 * gasInput)) : lerp(glow->intensity, 0, deltaTime());
    for (std::size_t i = 0; i < _thrusterSmoke.size(); ++i)
        placeSmoke(*stabilizerThrusters[i], *_thrusterSmoke[i]);
}

void Pelvo_HovercraftController::placeSmoke(const Object& thruster, ParticleSystem& smoke) {
    // With the engine off there is no hit, which also stops the smoke.
    const auto hit = engineRunning
                         ? physics().raycast(thruster.position(), thruster.forward(), 2 * stableHeight, kGround)
                         : std::nullopt;
    if (hit)
        smoke.object().setPosition(hit->point);
    setEmitting(smoke, hit.has_value());
}

void Pelvo_HovercraftController::rampLift() {
    const auto ramp = [this](float& value, float full) {
        // Each step is a share of the full value, so spring and damper both take five seconds:
        // 2000 and 200 per second.
        value = moveTowards(value, Airmode ? full : 0, full / kRampTime * deltaTime());
    };
    ramp(stabilizerConstant, kFullSpring);
    ramp(stabilizerDamperConstant, kFullDamper);
}

void Pelvo_Thruster::onCreate() {
    hoverController = object().getInParents<Pelvo_HovercraftController>();
    if (hoverController)
        rigid = hoverController->object().get<Body>();
}

void Pelvo_Thruster::onPhysicsStep() {
    // A thruster with no controller above it, or no body to push, switches itself off for good.
    if (!hoverController || !rigid)
        return setEnabled(false);
    const Pelvo_HovercraftController& craft = *hoverController;
    // This eases in and out on top of the controller's ramp, as the two are multiplied in the
    // force.
    fuelInput = lerp(fuelInput, craft.engineRunning ? 1.0f : 0.0f, deltaTime());

    const Vec3 up = craft.object().up();
    const float reach = craft.stableHeight + kReachBeyondRest;
    // The ray follows the craft's own down direction and reaches 3.5 m by default, so at the rest
    // height of 3 m the spring is already compressed by 0.5 m.
    const auto hit = physics().raycast(object().position(), -up, reach, kGround);
    if (!hit)
        return;
    const float previous = std::exchange(currentLenght, reach - hit->distance);
    const float springVelocity = (currentLenght - previous) / deltaTime();
    // Compression growing from 0.5 to 0.52 m in 0.02 s is 1 m/s, so at full constants the force is
    // 5200 + 1000 N. On the rebound the damper term is negative and weakens the push.
    const float force = craft.stabilizerConstant * currentLenght + craft.stabilizerDamperConstant * springVelocity;
    rigid->addForceAt(up * (force * fuelInput), object().position());
}

} // namespace rw
