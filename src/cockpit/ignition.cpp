/*
 * Runs the engine's switch from a single key. turnKey() stops a running engine; otherwise it asks
 * whyNot() and goes on to start() or, if refused, to stop(). start() queues lamps, sound and
 * backfire under one shared name, by which stop() cancels whatever is still waiting. Both write
 * keyswnum, the cockpit switch that other controls test before they act.
 */
#include "cockpit/ignition.hpp"

#include "cockpit/seat_belt.hpp"
#include "cockpit/virtualjoystick.hpp"
#include "engine/audio/audio_source.hpp"
#include "vehicle/car/car_lights.hpp"
#include "vehicle/car/car_setup.hpp"
#include "vehicle/car/exhaust_flames.hpp"

namespace rw {
namespace {

constexpr std::string_view kStarting = "EngineSoundOn";
constexpr float kBackfireEnd = 3; ///< s after the turn of the key
constexpr float kMessageTime = 2; ///< s

} // namespace

void Ignition::turnKey() {
    if (cockpit().keyswnum)
        return stop();
    const std::optional<std::string_view> refusal = whyNot();
    if (!refusal)
        return start();
    // Comes before the term below, because stop() writes its own message, which would otherwise
    // replace the precise one.
    stop();
    // The usual line names the belt and the brake together; say which it was, or what else.
    if (!refusal->empty())
        cockpit().helptext->setTerm(std::string(*refusal));
}

bool Ignition::cranking() const {
    return startSound->isPlaying();
}

// The first failing check wins: with the belt off and the brake up, only the belt is named.
std::optional<std::string_view> Ignition::whyNot() const {
    const GearSwich& cockpit = this->cockpit();
    const bool fuelled = cockpit.SceneChk == Mode::FunctionTest || car().fuelLevel() >= kLeastFuel;
    if (!cockpit.safeswnum)
        return "message.key.belt";
    if (cockpit.GasFillChk)
        return "message.key.refuelling";
    if (!fuelled)
        return ""; // The tank's own warning says it.
    if (!cockpit.keyready)
        return "message.key.wait";
    if (!car().breakon)
        return "message.key.brake";
    if (!car().cluchon && isManual(cockpit.SaveData2))
        return "message.key.clutch";
    return std::nullopt;
}

void Ignition::start() {
    cockpit().parts.belt->hideFigures();
    cockpit().hideSwitchHints();
    key.show(true);
    startSound->play();

    const CarSetup::EngineStart& timing = car().setup().engineStart;
    whileStarting(timing.runningLamps, [this] { car().parts.lights->runningLamps = true; });
    // A car set up to be silent in hover skips both the sound and the flame, but its lamps still
    // come on.
    if (!(timing.silentInHover && cockpit().Airhover)) {
        if (timing.runningSound && runningSound)
            whileStarting(*timing.runningSound, [this] { runningSound->show(); });
        if (timing.backfire) {
            whileStarting(*timing.backfire, [this] { car().parts.flames->backfireFlame->show(); });
            whileStarting(kBackfireEnd, [this] { car().parts.flames->backfireFlame->hide(); });
        }
    }
    // The engine counts as running from here, though delayed steps may still be waiting.
    cockpit().keyswnum = true;
    // A gear stick that was left in gear, as at a pump, still counts.
    const int gear = cockpit().imt6->GearNum;
    cockpit().setLever(gear == virtualjoystick::kNeutral ? Lever::P : virtualjoystick::leverFor(gear));
}

// A refused start comes through here too, so each step must also suit an engine that is already
// off.
void Ignition::stop() {
    GearSwich& cockpit = this->cockpit();
    cockpit.showMessage(Message::HoldTheBrake);
    after(kMessageTime, "helptextClear", [this] { this->cockpit().helptextClear(); });
    cockpit.parts.belt->silenceWarning();
    key.show(false);

    // Without this, a running sound still waiting for its delay would appear after the engine had
    // stopped.
    cancelCalls(kStarting);
    startSound->stop();
    if (stopSound)
        stopSound->play();
    if (runningSound)
        runningSound->hide();
    if (car().parts.flames)
        car().parts.flames->liftOff();
    car().parts.lights->runningLamps = false;

    cockpit.keyswnum = false;
    car().brakePower = kParkingBrakeTorque;
    cockpit.resetSwitches();
    if (stopSound) // The switches' click would spoil it.
        cockpit.Button1->stop();
}

// With no delay the step runs inside start(), before keyswnum is set.
void Ignition::whileStarting(float delay, std::function<void()> step) {
    if (delay > 0)
        after(delay, kStarting, std::move(step));
    else
        step();
}

} // namespace rw
