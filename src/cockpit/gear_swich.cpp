/*
 * Joins the controls, displays and parts of one vehicle's cockpit. Buttons and scripts call its
 * methods, and most of those at the end of the file hand the call to the part that does the work.
 * State that several parts need, such as the key, the slider and the help line, is held here. Each
 * frame, onFrame reads the keys before the parts look at the controls, and then runs either the
 * instructor or the opening hints.
 */
#include "cockpit/gear_swich.hpp"

#include "cockpit/announcer.hpp"
#include "cockpit/camera_views.hpp"
#include "cockpit/driver_seat.hpp"
#include "cockpit/function_test/instructor.hpp"
#include "cockpit/gear_lever.hpp"
#include "cockpit/headlights.hpp"
#include "cockpit/horn.hpp"
#include "cockpit/ignition.hpp"
#include "cockpit/interface_hiding.hpp"
#include "cockpit/opening_hints.hpp"
#include "cockpit/parking_brake.hpp"
#include "cockpit/pause_menu.hpp"
#include "cockpit/referee.hpp"
#include "cockpit/seat_belt.hpp"
#include "cockpit/slide_pedals.hpp"
#include "cockpit/speed_display.hpp"
#include "cockpit/turn_signals.hpp"
#include "cockpit/tyre_tuning.hpp"
#include "cockpit/wipers.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/services/display.hpp"
#include "engine/ui/controls.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {
namespace {

constexpr float kSchoolNoticeTime = 5;    ///< s
constexpr float kCrossingNoticeTime = 10; ///< s

// For objects that not every rig or scene provides; a missing one is passed over.
void showIfPresent(const Ref<Object>& object, bool shown) {
    if (object)
        object->setActive(shown);
}

// A slot that has an unlock depends on it alone; the two named slots count only where there is no
// unlock.
bool ownsHover(CarSlot slot, const Preferences& prefs) {
    const pref::Unlock* gift = pref::hoverUnlock(slot);
    return gift ? gift->owned(prefs) : isOneOf(slot, {CarSlot::Retrowave, CarSlot::Maverick});
}

} // namespace

// Slot, ownership and mode are settled here because onStart and the parts choose by them, as
// GearLever::onStart does with SaveData2.
void GearSwich::onCreate() {
    const RigIdentity identity = rigIdentity(object());
    SaveData2 = identity.slot;
    MultiChk = identity.local;
    SceneChk = storedMode(prefs());
    readOptions();
    audio().listenerPaused = false;
}

void GearSwich::onStart() {
    SceneChk = storedMode(prefs()); // The car's build may have changed it.
    // A motorbike without a BikePack falls back on the pose of the CarPack.
    startPose = (isMotorbike(SaveData2) && BikePack ? BikePack : CarPack)->pose();
    display().verticalSync = false;
    display().targetFrameRate = prefs().getInt(pref::FPSActive) == 1 ? 30 : 60;
    showMessage(Message::FastenBelt);
    showModeControls();

    const bool car = !isMotorbike(SaveData2);
    CarPack->setActive(car);
    // Another player's car keeps its body, but its camera and canvas stay off so that they do not
    // cover the local ones.
    CarCamera->setActive(car && MultiChk);
    CanvasCar->setActive(car && MultiChk);
    showIfPresent(BikePack, !car);
}

void GearSwich::showModeControls() {
    const bool test = isLicenceTest(SceneChk);
    scoretext->setEnabled(test);
    ImgGas->setActive(SceneChk != Mode::RoadTest);
    showIfPresent(hoverButton, !test && ownsHover(SaveData2, prefs()));
    showNavigator(NaviActive && MultiChk);
}

void GearSwich::onFrame() {
    // Another player's rig must not react to this device's keys. On foot the whole cockpit rests,
    // Escape included.
    if (!MultiChk || onFoot)
        return;
    if (input().pressed(Key::Escape))
        parts.pauseMenu->back();
    // Motorbikes get no more than the Escape key from here; the lever, pedals and signals below
    // are for cars.
    if (isMotorbike(SaveData2))
        return;
    readKeys();
    parts.announcer->watchSpeed();
    parts.lever->followStick();
    parts.signals->countDown();
    parts.speedDisplay->update();
    updateExitButton();
    if (checkScene)
        parts.instructor->update();
    else
        parts.openingHints->update();
}

void GearSwich::readKeys() {
    using enum Lever;
    for (const auto& [key, lever] : {std::pair(Key::P, P), {Key::R, R}, {Key::N, N}, {Key::D, D}})
        if (input().pressed(key))
            setLever(lever);

    using Car = CarControleScriptAndroid;
    struct PedalKey {
        Key key;
        void (Car::*press)();
        void (Car::*release)();
    };
    static constexpr PedalKey kPedalKeys[] = {{Key::A, &Car::accelenter, &Car::accelexit},
                                              {Key::Z, &Car::brakeenter, &Car::brakeexit},
                                              {Key::C, &Car::cluchienter, &Car::cluchiexit}};
    // In the order of a finger on a slide pedal: down, slide, up.
    for (const PedalKey& pedal : kPedalKeys)
        if (input().pressed(pedal.key))
            (*imt.*pedal.press)();
    // Has to stand between the two loops. A key that went down and up within one frame then still
    // passes through all three stages, and the pedal ends up released.
    parts.slidePedals->followKeys(Key::A, Key::Z);
    for (const PedalKey& pedal : kPedalKeys)
        if (input().released(pedal.key))
            (*imt.*pedal.release)();
}

void GearSwich::updateExitButton() {
    if (isLicenceTest(SceneChk) || !hasWalkingDriver(SaveData2))
        return;
    // Worked out anew each frame, so outside the licence tests it overrules what
    // GearLever::ValueChangeCheck showed. These conditions and the ones in exitBlocker belong
    // together: a condition added here needs a reason there.
    showExitButton(imt->currentSpeed == 0 && lever() == Lever::P && !safeswnum && PersonBtnOn && !DoorIkChk &&
                   !Airhover);
    // A button that is simply not there tells a stranger nothing.
    const std::string_view blocker = exitBlocker();
    showIfPresent(exitLocked, !blocker.empty());
    // The exchange comes last, so an empty blocker does not erase the remembered reason. Moving,
    // then free, then moving again sets the term once, as the text is still in place.
    if (!blocker.empty() && exitReason && blocker != std::exchange(exitReasonShown_, blocker))
        exitReason->setTerm(std::string(blocker));
}

// The first obstacle wins, so the order decides what the driver reads. Rolling in D with the belt
// on gives "moving", after the stop "lever", and in P "belt". With PersonBtnOn off the answer is
// empty, and so neither button nor reason appears.
std::string_view GearSwich::exitBlocker() const {
    if (!PersonBtnOn)
        return {};
    if (Airhover)
        return "drive.get_out.hovering";
    if (DoorIkChk)
        return "drive.get_out.door";
    if (imt->currentSpeed != 0)
        return "drive.get_out.moving";
    if (lever() != Lever::P)
        return "drive.get_out.lever";
    if (safeswnum)
        return "drive.get_out.belt";
    return {};
}

void GearSwich::readOptions() {
    PersonActive = prefs().getInt(pref::PersonActive) == 1;
    NaviActive = prefs().getInt(pref::NaviActive) == 1;
    DamageActive = prefs().getInt(pref::DamageActive) == 1;
}

// The slider is the one place where the selected gear is kept, so its positions have to follow the
// order of Lever.
Lever GearSwich::lever() const {
    return Lever(int(slider->value()));
}

// Setting the slider lets its listeners, GearLever::ValueChangeCheck among them, react. The car's
// inputs follow through GearLever::apply.
void GearSwich::setLever(Lever lever) {
    slider->setValue(float(lever));
}

void GearSwich::resetSwitches() {
    // With the key off, every switch takes its way to "off".
    const bool running = std::exchange(keyswnum, false);
    sidegearsw();
    lightSW();
    lightupSW();
    wiperSW();
    allowlightSW();
    allowlightSW2();
    // Gives the engine back the state it had. A switch that is added to the reset belongs above
    // this line, since with the key on it would toggle instead of going off.
    keyswnum = running;
}

void GearSwich::click() {
    Button1->play();
}

void GearSwich::showMessage(Message message) {
    helptext->setTerm(termOf(message));
}

void GearSwich::helptextClear() {
    helptext->setText({});
}

void GearSwich::showCountdown(float seconds) {
    // The timer may end a frame slightly below zero, which is shown as 0:00. Otherwise 12.25 s
    // become 1225 hundredths and read 12:25; the seconds wrap at 60, so this suits countdowns
    // under a minute.
    const int hundredths = int(std::max(seconds, 0.0f) * 100);
    timertext->setText(format("{}:{:02}", hundredths / 100 % 60, hundredths % 100));
    showIfPresent(timerPlate, true);
    // Needed on each call, because the end of the hill stop hides the caption and puts a text in
    // place of the figures.
    showIfPresent(timerCaption, true);
}

void GearSwich::clearCountdown() {
    timertext->setText({});
    showIfPresent(timerPlate, false);
}

void GearSwich::VoiceMessage(Prompt prompt) {
    // Without a voice the prompt is dropped here, whereas a direct call of SpeakGuide2 goes to the
    // announcer unchecked.
    if (parts.announcer->hasVoice())
        SpeakGuide2(prompt);
}

void GearSwich::CrossMessage() {
    if (SceneChk == Mode::RoadTest)
        parts.announcer->showFor(kCrossingNoticeTime, Message::CrossingAhead);
}

void GearSwich::showExitButton(bool shown) {
    showIfPresent(PersonBtn, shown);
}

void GearSwich::showHints(std::initializer_list<Hint> hints) {
    // Each hint needs its entry in pointers, since at() does not create one.
    for (Hint hint : hints)
        pointers.at(hint)->show();
}

void GearSwich::hideHints(std::initializer_list<Hint> hints) {
    for (Hint hint : hints)
        pointers.at(hint)->hide();
}

void GearSwich::dropSignalReminder() {
    // Empties the line whatever it says, so call it only while the reminder is what stands there.
    helptextClear();
    hideHints({Hint::LeftSignal});
}

void GearSwich::hideSwitchHints() {
    // The arrows for the signals, the lever, the brake and the clutch are left as they are.
    hideHints({Hint::Belt, Hint::Key, Hint::ParkingBrake, Hint::Headlights, Hint::HighBeam, Hint::Wipers});
}

bool GearSwich::hintShown(Hint hint) const {
    return pointers.at(hint)->activeSelf();
}

void GearSwich::showNavigator(bool shown) {
    showIfPresent(NaviUi1, shown);
    showIfPresent(NaviUiBtn, shown);
}

// clang-format off
void GearSwich::keysw() { parts.ignition->turnKey(); }
// Toggles, like the parking brake, light, signal and wiper calls below. A caller that wants a
// certain state has to look at the present one first, as Stages::startEngine does.
void GearSwich::safebeltswf() { parts.belt->toggle(); }
void GearSwich::sidegearsw() { parts.parkingBrake->toggle(); }
void GearSwich::updategear() { parts.lever->apply(); }
void GearSwich::GearMsg() { parts.lever->explainShifting(); }
void GearSwich::ValueChangeCheck2() { parts.lever->explainLock(); }
void GearSwich::BrakeSliderUP() { parts.slidePedals->releaseBrake(); }
void GearSwich::AccelSliderUP() { parts.slidePedals->releaseAccelerator(); }
void GearSwich::Bangenter() { parts.horn->press(); }
void GearSwich::BangEnd() { parts.horn->release(); }
void GearSwich::allowlightSW() { parts.signals->toggle(TurnSignals::Left); }
void GearSwich::allowlightSW2() { parts.signals->toggle(TurnSignals::Right); }
void GearSwich::dangerSW() { parts.signals->toggleHazards(); }
void GearSwich::lightSW() { parts.headlights->toggleLowBeam(); }
void GearSwich::lightupSW() { parts.headlights->toggleHighBeam(); }
void GearSwich::wiperSW() { parts.wipers->toggle(); }
// Reports without a sound; Instructor::penalise and disqualify add their own.
void GearSwich::gamjumwin(Penalty code) { parts.referee->report(code); }
void GearSwich::gamjumokwin() { parts.referee->acknowledge(); }
void GearSwich::EndInvoke() { parts.referee->endTest(); }
void GearSwich::SpeakInvoke() { parts.announcer->warmUp(); }
void GearSwich::SpeakGuide2(Prompt prompt) { parts.announcer->guide(prompt); }
// Stays until something else writes to the line, unlike the notices that go through showFor with a
// time.
void GearSwich::EndMessage() { showMessage(Message::EndZoneAhead); }
void GearSwich::SchoolMessage() { showMessage(Message::SchoolZone); }
void GearSwich::SchoolMessage2() { parts.announcer->showFor(kSchoolNoticeTime, Message::SchoolZoneEnds); }
void GearSwich::SpeedMessage() { parts.announcer->warnOfSpeed(); }
void GearSwich::SWCamera() { parts.views->next(); }
void GearSwich::hidenUi() { parts.hiding->toggleInterface(); }
void GearSwich::HiddenButtons() { parts.hiding->toggleSecondaryButtons(); }
void GearSwich::G70TireSet() { parts.tuning->reset(); }
void GearSwich::PersonChk() { parts.seat->getOut(); }
void GearSwich::CarChk() { parts.seat->getIn(); }
void GearSwich::DoorChkF() { parts.seat->flipDoor(); }
void GearSwich::pause() { parts.pauseMenu->open(); }
// On foot, onFrame returns before it looks at Escape, so this menu is not opened from there.
void GearSwich::pausePerson() { parts.pauseMenu->openOnFoot(); }
void GearSwich::continuebtn() { parts.pauseMenu->resume(); }
void GearSwich::continuebtnPerson() { parts.pauseMenu->resumeOnFoot(); }
void GearSwich::playagainbtn() { parts.pauseMenu->replay(); }
void GearSwich::homebtn() { parts.pauseMenu->goHome(); }
void GearSwich::escapebtn() { parts.pauseMenu->quit(); }
void GearSwich::Disconnect() { parts.pauseMenu->leaveRace(); }
// clang-format on

} // namespace rw
