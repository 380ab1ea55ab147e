/*
 * Runs the menu scene around one current slot, index_, which decides the model on the turntable
 * and the controls that are shown. Models are built when first needed and then only hidden and
 * shown. Moving between main menu and selection view is a chain of timed steps: fade out, swap the
 * views, fade in. Browsing changes index_ alone; the store changes when a car is taken.
 */
#include "shell/showroom/demo_manager.hpp"

#include "common/build_settings.hpp"
#include "common/pref_keys.hpp"
#include "common/scene_names.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/input/input.hpp"
#include "engine/services/display.hpp"
#include "engine/services/platform.hpp"
#include "shell/cameras/menu_flight.hpp"
#include "shell/options/stored_options.hpp"
#include "shell/paint/colour_wave.hpp"
#include "shell/unlocks/reward_video.hpp"

namespace rw {
namespace {

using enum CarSlot;

constexpr float kTransitionStep = 1; // s
constexpr float kPaintTime = 1.4f;   // s; a little longer than the wave
constexpr float kNarrowAspect = 1.7f;
constexpr float kTurntableSpeed = 0.05f; // Degrees a frame

bool isOffered(CarSlot slot) {
    return !isOneOf(slot, {Scarlet, Aria});
}

} // namespace

bool isUnlocked(const Preferences& prefs, CarSlot slot) {
    // A car without an unlock entry is free to take. Two others can also be opened by a flag of
    // their own.
    const pref::Unlock* unlock = pref::carUnlock(slot);
    return !unlock || unlock->owned(prefs) || (slot == Scarlet && prefs.getInt(pref::FreeJuhang1) == 1) ||
           (slot == RazorOpen && prefs.getInt(pref::FreeJuhang2) == 1);
}

void DemoManager::onCreate() {
    display().keepAwake = true;
    // Whatever pause the player came home from is over. "Sound off" is the mixer's own switch, and stays.
    audio().listenerVolume = 1;
    audio().listenerPaused = false;
    clock().timeScale = 1;
}

void DemoManager::onStart() {
    prefs().setInt(pref::DisconnectChk, 0);
    display().verticalSync = false;
    display().targetFrameRate = 60;
    FirstFade->show();
    if (display().aspect() < kNarrowAspect)
        scene().find("Canvas")->get<ui::Canvas>()->matchHeight = 0;
    if (kPlatform == Platform::IOS) {
        IphoneNoLang1->hide();
        IphoneNoLang2->hide();
    }
    // Either value missing counts as a first start. The defaults have to be written before the
    // sound and the stored car are read below.
    if (prefs().getInt(pref::Language) == 0 || prefs().getString(pref::Language2).empty()) {
        Langmenu->show();
        writeFirstStartDefaults();
    }
    applyStoredSound(game());

    // Kept before the first frame turns the table, so that CarSok can put it back.
    FirstCarRot = AllThings->rotation();
    index_ = pref::storedCar(prefs());
    showModel(true);
    showTestButtons();
    // Holds the slot number plus one, so 0 can mean none: a stored 1 announces slot 0. It is
    // cleared first, so the car is announced only once.
    if (const int newCar = prefs().getInt(pref::NewCar); newCar > 0 && newCar <= kCarSlotCount) {
        prefs().setInt(pref::NewCar, 0);
        onNewCar.raise(CarSlot(newCar - 1));
    }
}

void DemoManager::writeFirstStartDefaults() {
    prefs().setInt(pref::carnum, number(kDefaultCar));
    // For sound, driver and frame rate 0 means on, but for nitro it means off.
    for (pref::Key key : {pref::AudioActive, pref::PersonActive, pref::FPSActive, pref::NitroActive})
        prefs().setInt(key, 0);
    for (pref::Key key : {pref::DamageActive, pref::NaviActive})
        prefs().setInt(key, 1);
}

void DemoManager::onFrame() {
    // Turns by a fixed angle per frame and pauses during a touch. At 0.05 degrees and 60 frames a
    // second a full turn takes two minutes, at 30 frames twice as long.
    if (CameraRotOnOff && input().touches().empty())
        AllThings->rotate(object().up() * rotationSpeed);
}

// The carousel

void DemoManager::step(int direction) {
    ButtonSound->play();
    // The old car's controls and model are hidden before index_ moves, because stand() follows
    // index_ and would then reach the new car's.
    hideSlotControls();
    showModel(false);
    do
        index_ = CarSlot((number(index_) + direction + kCarSlotCount) % kCarSlotCount);
    while (!isOffered(index_));
    showModel(true);
    setUpSlot();
}

void DemoManager::showModel(bool shown) {
    Ref<Object>& model = stand().model;
    if (!model) {
        // The stored paint is applied only on building; afterwards the hidden model keeps its
        // colours.
        model = scene().instantiate(stand().source, {}, AllThings.get());
        restorePaint(*model, index_, prefs());
    }
    model->setActive(shown);
    if (const auto body = model->get<CarBodyColor>())
        body->setEnabled(shown);
    if (shown) {
        // All cars share one palette, so its first swatch must be set again for each car shown.
        palette.offerOwnPaint(*model);
        onCarShown.raise(index_);
    }
}

void DemoManager::setUpSlot() {
    const bool unlocked = isUnlocked(prefs(), index_);
    colormenu->setActive(isPaintable(index_));
    oneFinishNote->setActive(!isPaintable(index_));
    stand().ownButtons->show();
    CarSelectOkBtn->setActive(unlocked);
    lockedMark->setActive(!unlocked);
    if (stand().lockHint)
        stand().lockHint->setActive(!unlocked);
}

void DemoManager::hideSlotControls() {
    for (const Ref<Object>& control :
         {colormenu, oneFinishNote, CarSelectOkBtn, lockedMark, stand().ownButtons, stand().lockHint})
        if (control)
            control->hide();
}

void DemoManager::changeColor(int no) {
    ChangeDealyI->show();
    // The cover lasts 1.4 s against the wave's 1.3 s, so the wave can finish before the next
    // press.
    after(kPaintTime, "ChangeDelay", &DemoManager::ChangeDelay);
    ColorSound->play();
    if (isPaintable(index_))
        palette.paint(*stand().model, index_, no, stand().model->child("PaintPos")->position(), prefs());
}

// Between the two views. The screen is black at each swap.

void DemoManager::CarSelect() {
    // The view swaps after 1 s under the fade, and CamFade2 lifts the fade after 2 s. The slot's
    // controls appear only then.
    ButtonSound->play();
    FadeShowAni->show();
    after(kTransitionStep, "CamFade", &DemoManager::CamFade);
}

void DemoManager::CamFade() {
    turnBadges(90);
    cameramovetest->stopAllRoutines();
    showView(true);
    after(kTransitionStep, "CamFade2", &DemoManager::CamFade2);
}

void DemoManager::CamFade2() {
    CameraRotOnOff = true;
    FadeShowAni->hide();
    setUpSlot();
}

void DemoManager::CarSelectok() {
    ButtonSound->play();
    // Stopped here so that onFrame doesn't turn the table again after CarSok has set it back.
    CameraRotOnOff = false;
    FadeShowAni->show();
    savecardata();
    hideSlotControls();
    after(kTransitionStep, "CarSok", &DemoManager::CarSok);
}

void DemoManager::leaveGarage() {
    // CarSelectok stores whatever index_ holds. Without this return to the stored car, one that
    // was merely being looked at, perhaps still locked, would be taken.
    const CarSlot taken = pref::storedCar(prefs());
    if (taken != index_) {
        hideSlotControls();
        showModel(false);
        index_ = taken;
        showModel(true);
    }
    CarSelectok();
}

void DemoManager::savecardata() {
    prefs().setInt(pref::carnum, number(index_));
}

void DemoManager::CarSok() {
    AllThings->setRotation(FirstCarRot);
    showView(false);
    // Waits until now because the buttons depend on the car finally taken, not on those passed
    // while browsing.
    showTestButtons();
    after(kTransitionStep, "CarSok2", &DemoManager::CarSok2);
}

void DemoManager::CarSok2() {
    turnBadges(0);
    FadeShowAni->hide();
}

void DemoManager::showView(bool selection) {
    // The two groups are exact opposites, so one call both opens a view and closes the other.
    for (const Ref<Object>& part : {Camera1, mainmenu, GameName})
        part->setActive(!selection);
    cameramovetest->setEnabled(!selection);
    for (const Ref<Object>& part : {Camera2, changebutton, Carok})
        part->setActive(selection);
    rotationSpeed = kTurntableSpeed;
}

void DemoManager::showTestButtons() {
    const bool allowed = !isOneOf(index_, {Metroliner, Patrol});
    for (const Ref<Object>& button : testButtons)
        button->setActive(allowed);
    noTestsNote->setActive(!allowed);
}

void DemoManager::turnBadges(float yaw) {
    DriverLicense1->setLocalEulerAngles({0, yaw, 0});
    DriverLicense2->setLocalEulerAngles({0, yaw, 0});
}

// Ways out of the scene

void DemoManager::watchVideoFor(CarSlot slot) {
    // Stored before the scene is left, so the choice of car outlives this controller.
    prefs().setInt(pref::Godnum, videoRewardCode(slot));
    game().loadScene(scenes::RewardVideo);
}

void DemoManager::openChannel() {
    ButtonSound->play();
    game().openLink(game().shared<BuildSettings>().channelLink(prefs().getInt(pref::Language)));
}

bool DemoManager::hasChannelVideo(CarSlot slot) {
    return isOneOf(slot, {Talon, Scarlet, Aria, Patrol, RazorOpen, Meridian, Apogee});
}

void DemoManager::openCarChannel() {
    if (hasChannelVideo(index_))
        openChannel();
    else
        ButtonSound->play();
}

void DemoManager::NewGameGo() {
    game().openLink(game().shared<BuildSettings>().storeLink);
}

} // namespace rw
