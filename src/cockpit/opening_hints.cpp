/*
 * Leads the player through the opening steps, moving on by at most one per update(). The current
 * step lives in audiovar; done() judges it by the cockpit's switches, and enter() stores the next
 * one and changes arrows and message. From Driving on, update() does nothing.
 */
#include "cockpit/opening_hints.hpp"

#include "engine/ui/graphics.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {
namespace {

constexpr float kUnderWay = 15; ///< Faster than a car creeps.

} // namespace

void OpeningHints::update() {
    GearSwich& cockpit = this->cockpit();
    const auto step = Step(cockpit.audiovar);
    if (step >= Driving)
        return;
    // Begin counts as done, so the first call enters Belt. If the belt is already fastened, the
    // second enters Key.
    if (done(step)) {
        enter(Step(step + 1));
    } else if (step < Signal && cockpit.helptext->text().empty()) {
        // The message exists here: Begin is always done, and Belt to Gear each have one.
        cockpit.showMessage(*messageOf(step)); // A refusal has wiped it.
    } else if (step == Signal && cockpit.SceneChk != Mode::RoadTest && car().currentSpeed > kUnderWay &&
               cockpit.hintShown(Hint::LeftSignal)) {
        // Outside the test, whoever drives off without signalling is not nagged.
        cockpit.dropSignalReminder();
    }
}

bool OpeningHints::done(Step step) const {
    const GearSwich& cockpit = this->cockpit();
    // Each condition includes those before it: with the belt undone, Gear is not done even with
    // the lever in D.
    const bool started = cockpit.safeswnum && cockpit.keyswnum;
    const bool released = started && cockpit.sidegearswnum;
    const bool inGear = released && cockpit.lever() == Lever::D;
    switch (step) {
    case Belt: return cockpit.safeswnum;
    case Key: return started;
    case ParkingBrake: return released;
    case Gear: return inGear;
    case Signal: return inGear && cockpit.arrowlight1;
    default: return true;
    }
}

void OpeningHints::enter(Step step) {
    GearSwich& cockpit = this->cockpit();
    cockpit.audiovar = step;
    // Clearing every arrow used below means a step need not know which one came before it.
    cockpit.hideHints(
        {Hint::Belt, Hint::Key, Hint::Brake, Hint::ParkingBrake, Hint::LeverToD, Hint::Clutch, Hint::LeftSignal});
    if (step == Belt)
        cockpit.showHints({Hint::Belt});
    else if (step == Key)
        cockpit.showHints({Hint::Key, Hint::Brake});
    else if (step == ParkingBrake)
        cockpit.showHints({Hint::ParkingBrake});
    else if (step == Gear && isManual(cockpit.SaveData2))
        cockpit.showHints({Hint::Clutch});
    else if (step == Gear)
        cockpit.showHints({Hint::LeverToD, Hint::Brake});
    else if (step == Signal)
        cockpit.showHints({Hint::LeftSignal});

    // Of the steps entered from update(), only Driving has no message, so reaching it empties the
    // line.
    if (const auto message = messageOf(step))
        cockpit.showMessage(*message);
    else
        cockpit.helptextClear();
}

std::optional<Message> OpeningHints::messageOf(Step step) const {
    switch (step) {
    case Belt: return Message::FastenBelt;
    case Key: return Message::HoldTheBrake;
    case ParkingBrake: return Message::ReleaseParkingBrake;
    case Gear: return isManual(cockpit().SaveData2) ? Message::SelectFirstGear : Message::SelectDrive;
    case Signal: return Message::SignalAndPullAway;
    default: return {};
    }
}

} // namespace rw
