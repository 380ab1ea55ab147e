/*
 * Turns the position of the cockpit's slider into sounds, lit letters and inputs for the car. The
 * slider holds the selected gear, whether a finger, a key or the truck's stick moved it;
 * ValueChangeCheck answers each change, and apply passes the gear on to the car. Reminders borrow
 * the instruction line and give it back.
 */
#include "cockpit/gear_lever.hpp"

#include "cockpit/virtualjoystick.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ui/controls.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {
namespace {

constexpr std::string_view kEndReminder = "endReminder";
constexpr float kReminderTime = 4; ///< s

} // namespace

void GearLever::onStart() {
    const bool manual = isManual(cockpit().SaveData2);
    AutoGearObj->setActive(!manual);
    StickGearObj->setActive(manual);
    CluchiObj->setActive(manual);
    setLocked(true);
    showSelection();
    cockpit().slider->onChange.subscribe(*this, &GearLever::ValueChangeCheck);
}

void GearLever::apply() {
    // With the parking brake on, the car keeps the inputs it had; apply has to run again once the
    // brake is off.
    if (!cockpit().sidegearswnum)
        return;
    CarControleScriptAndroid& car = this->car();
    const Lever lever = cockpit().lever();
    const bool engaged = lever == Lever::R || lever == Lever::D;
    car.gearRwork = lever == Lever::R;
    car.brakePower = lever == Lever::P ? parkGearTorque(car.SaveData) : 0;
    car.MotorInputTouch = engaged ? car.idleInput() : 0;
    if (engaged)
        car.MotorCo = kEngagedMotorCo;
    if (lever == Lever::D)
        cockpit().hideHints({Hint::LeverToD, Hint::Brake, Hint::Clutch});
}

void GearLever::setLocked(bool locked) {
    cockpit().slider->interactable = !locked;
    GearMessage->setActive(locked);
    BTN->setActive(locked);
}

void GearLever::followStick() {
    const int gear = cockpit().imt6->GearNum;
    // Acts on a change only, so a stick that rests does not overwrite a lever that was moved in
    // another way.
    if (gear == std::exchange(StickGear, gear))
        return;
    cockpit().setLever(virtualjoystick::leverFor(gear));
    apply();
}

void GearLever::ValueChangeCheck() {
    GearSwich& cockpit = this->cockpit();
    const Lever lever = cockpit.lever();
    ButtonGear->play();
    if (lever == Lever::R)
        ButtonGearR->play();
    showSelection();
    if (lever != Lever::P)
        cockpit.showExitButton(false);
    else if (cockpit.DoorChk && !cockpit.safebeltsw)
        cockpit.showExitButton(true);

    // An accelerator that is held takes effect in the new gear.
    if ((lever == Lever::N || lever == Lever::D) && car().acceleratorHeld)
        car().accelenter();
    // Looks at the gear just reached: an automatic that arrives in P or R without the brake is put
    // in N. That move raises no second correction, because lacksBrake is false in N.
    if (!isManual(cockpit.SaveData2) && lacksBrake()) {
        cockpit.setLever(Lever::N);
        remind(Message::HoldTheBrake);
    }
}

void GearLever::showSelection() {
    const Lever lever = cockpit().lever();
    for (std::size_t i = 0; i < letters.size(); ++i)
        letters[i]->color = Lever(i) == lever ? selectedColor : idleColor;
    if (reversingView)
        reversingView->setActive(lever == Lever::R);
}

bool GearLever::lacksBrake() const {
    const Lever lever = cockpit().lever();
    return !car().breakon && (lever == Lever::P || lever == Lever::R);
}

void GearLever::explainShifting() {
    if (!car().breakon)
        remind(isManual(cockpit().SaveData2) ? Message::ClutchToShift : Message::SelectDrive);
}

void GearLever::explainLock() {
    if (lacksBrake())
        remind(Message::HoldTheBrake);
}

void GearLever::remind(Message message) {
    const ui::Text& line = *cockpit().helptext;
    // While an earlier reminder is still on the line, the instruction it replaced is kept.
    // Otherwise a second reminder would store the first as the instruction, and restore it at the
    // end.
    if (!reminder_ || line.text() != reminder_->text)
        reminder_ = Reminder{.instruction = line.text(), .step = cockpit().audiovar};
    cockpit().showMessage(message);
    reminder_->text = line.text();
    cancelCalls(kEndReminder);
    after(kReminderTime, kEndReminder, &GearLever::endReminder);
}

void GearLever::endReminder() {
    const Reminder reminder = *std::exchange(reminder_, {});
    ui::Text& line = *cockpit().helptext;
    // Restores the old instruction only if nobody has written since and the lesson has not moved
    // on; a newer text stays.
    if (line.text() == reminder.text && cockpit().audiovar == reminder.step)
        line.setText(reminder.instruction);
}

} // namespace rw
