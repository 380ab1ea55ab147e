#pragma once

#include <initializer_list>
#include <map>
#include <vector>

#include "common/lever.hpp"
#include "common/message.hpp"
#include "common/mode.hpp"
#include "common/penalty.hpp"
#include "common/prompt.hpp"
#include "engine/scene/script.hpp"

namespace rw {

namespace ui {
class Slider;
class Text;
} // namespace ui

class Announcer;
class AudioSource;
class CameraViews;
class CarControleScriptAndroid;
class DriverSeat;
class GearLever;
class Headlights;
class Horn;
class Ignition;
class Instructor;
class InterfaceHiding;
class OpeningHints;
class ParkingBrake;
class PauseMenu;
class Referee;
class SeatBelt;
class SlidePedals;
class SpeedDisplay;
class Stages;
class TurnSignals;
class TyreTuning;
class Wipers;
class virtualjoystick;

/// The five views, in the order in which the camera button steps through them.
enum class CameraView { Chase, Roadside, Orbit, Top, InCar };

/// The arrows that point at a control, by their numbers ("pointer7").
enum class Hint : int {
    Belt = 1,
    Key = 2,
    ParkingBrake = 3,
    Headlights = 4,
    HighBeam = 5,
    Wipers = 6,
    LeverToD = 7,
    LeverToP = 8,
    Brake = 9,
    RightSignal = 10,
    LeftSignal = 11,
    Hazards = 12,
    Clutch = 92,
};

/// The cockpit: the switches that the car and the referees read, and the handlers that the controls call. The work
/// is done by the parts. See docs/rig.md.
///
/// Identity, mode and options hold from creation. A script added to the rig after this one runs after its input step.
class GearSwich final : public Script {
public:
    // Wiring

    struct Parts {
        Ref<Ignition> ignition;
        Ref<SeatBelt> belt;
        Ref<ParkingBrake> parkingBrake;
        Ref<GearLever> lever;
        Ref<SlidePedals> slidePedals;
        Ref<Horn> horn;
        Ref<TurnSignals> signals;
        Ref<Headlights> headlights;
        Ref<Wipers> wipers;
        Ref<SpeedDisplay> speedDisplay;
        Ref<CameraViews> views;
        Ref<InterfaceHiding> hiding;
        Ref<TyreTuning> tuning;
        Ref<PauseMenu> pauseMenu;
        Ref<OpeningHints> openingHints;
        Ref<Referee> referee;
        Ref<Announcer> announcer;
        Ref<DriverSeat> seat; ///< Comes with a car's model.
        // Only in the function test:
        Ref<Instructor> instructor;
        Ref<Stages> stages;
    } parts;

    Ref<CarControleScriptAndroid> imt; ///< The car.
    Ref<virtualjoystick> imt6;         ///< The gear stick of the truck and bus.
    Ref<ui::Slider> slider;            ///< The gear lever; see lever().
    Ref<ui::Text> helptext;            ///< The instruction line.
    Ref<ui::Text> scoretext;
    Ref<ui::Text> timertext;   ///< The countdown.
    Ref<Object> timerPlate;    ///< Its ground, shown with a countdown,
    Ref<Object> timerCaption;  ///< and what it counts.
    Ref<AudioSource> gamjum;   ///< The sound of a deduction,
    Ref<AudioSource> silkyuck; ///< and of a disqualification.
    Ref<AudioSource> Button1;  ///< The click of every switch.
    std::map<Hint, Ref<Object>> pointers;
    /// What is hidden while the motorbike is ridden: the car, its cameras and its interface.
    Ref<Object> CarPack, CarCamera, CanvasCar;
    Ref<Object> ImgGas; ///< The fuel gauge.

    // These may be empty: not every scene and model has them.
    Ref<Object> PanelAnim;          ///< The penalty panel. While it shows, pause and camera buttons do nothing.
    Ref<Object> NaviUi1, NaviUiBtn; ///< The navigator's map and its button.
    Ref<Object> PersonBtn;          ///< The button for getting out.
    Ref<Object> exitLocked;         ///< Greyed in its place, while something the player can change stands in the way,
    Ref<ui::Text> exitReason;       ///< which this says.
    Ref<Object> hoverButton;
    Ref<Object> BikePack; ///< The motorbike.

    Event<> onPause;
    /// After the options have been read again.
    Event<> onResume;
    /// The moment to leave the room, just before the lobby is loaded.
    Event<> onLeaveRace;

    // Identity, mode and options

    CarSlot SaveData2 = CarSlot::Lumo; ///< The slot being driven.
    bool MultiChk = false;             ///< This copy is the local player's; only then does it take input.
    Mode SceneChk = Mode::Menu;
    bool checkScene = false;   ///< The function test's scene.
    bool PersonActive = false; ///< The driver is a woman.
    bool NaviActive = false;
    bool DamageActive = false;
    Pose startPose; ///< Where the vehicle stood when the scene started.

    // Switches

    bool keyswnum = false;      ///< The engine runs.
    bool keyready = false;      ///< The key may be turned.
    bool safebeltsw = false;    ///< The belt's switch is on.
    bool safeswnum = false;     ///< The belt counts as fastened.
    bool sidegearswnum = false; ///< The parking brake is RELEASED.
    bool arrowlight1 = false;   ///< Left signal.
    bool arrowlight2 = false;   ///< Right signal.
    float mytimerArrow1 = 5;    ///< s; counts down from 4 while the left signal is on
    float mytimerArrow2 = 4;    ///< s; likewise for the right
    bool arrowLChk = false;     ///< The steering cancelled the left signal within the last 5 s.
    bool arrowRChk = false;     ///< Likewise for the right.
    bool dangerlight = false;   ///< Hazard lights.
    bool lightsw = false;       ///< Headlights.
    bool lightupsw = false;     ///< High beam.
    bool wipersw2 = false;      ///< Wipers.
    CameraView SWCameraV = CameraView::Chase;
    int SpeedCom = 0; ///< The speed on display.

    // The driver

    bool beltchk = false;      ///< Seated without a boarding animation.
    bool PersonBtnOn = false;  ///< Seated after one.
    bool DoorChk = false;      ///< The driver's door is open.
    bool DoorIkChk = false;    ///< It is on the move.
    bool onFoot = false;       ///< From the press of the exit button until the driver sits again.
    bool PersonOutChk = false; ///< The same, but only once the driver has had time to get out.
    bool Airhover = false;     ///< The car hovers.
    bool GasFillChk = false;   ///< The attendant is refuelling.

    // The instructor

    int audiovar = 0;          ///< The instructor's step.
    int score = 100;           ///< Of the function test.
    int Buttoncheck = 100;     ///< The function test's chosen stage; 100 until one is chosen.
    bool endboxc = false;      ///< The car has reached the end box.
    std::vector<Fault> faults; ///< Of this scene, results included.

    Lever lever() const;
    /// As if the player had moved it, though a locked lever moves too.
    void setLever(Lever lever);

    // Controls

    void keysw();
    void safebeltswf();
    void sidegearsw(); ///< Parking brake.
    /// Applies the lever to the car, unless the parking brake is on.
    void updategear();
    /// Says how to move a lever that is locked.
    void GearMsg();
    /// Says that P and R need the brake.
    void ValueChangeCheck2();
    void BrakeSliderUP();
    void AccelSliderUP();
    void Bangenter(); ///< Horn pressed; it also rights an overturned car.
    void BangEnd();
    void allowlightSW();  ///< Left signal.
    void allowlightSW2(); ///< Right signal.
    void dangerSW();      ///< Hazard lights.
    void lightSW();
    void lightupSW(); ///< High beam.
    void wiperSW();
    /// Applies the parking brake and switches lights, wipers and signals off, whether or not the engine runs.
    void resetSwitches();

    // The referee

    /// Shows the panel for a fault or a result, takes its points off, and stops time.
    void gamjumwin(Penalty code);
    /// The panel's OK.
    void gamjumokwin();
    /// Ends the test, and records a pass.
    void EndInvoke();
    /// Seconds and hundredths, as "7:05".
    void showCountdown(float seconds);
    void clearCountdown();

    // Prompts and notices on the road

    void SpeakInvoke();
    void SpeakGuide2(Prompt prompt);
    /// Like SpeakGuide2, but only once a voice has been found.
    void VoiceMessage(Prompt prompt);
    void EndMessage();
    void SchoolMessage();
    void SchoolMessage2(); ///< The school zone has ended.
    void CrossMessage();
    void SpeedMessage();

    // Views and tuning

    void SWCamera();
    void hidenUi();
    void HiddenButtons();
    void G70TireSet(); ///< Resets the tuning.

    // Leaving and boarding

    void PersonChk(); ///< Gets out; in a test that disqualifies.
    void CarChk();    ///< The driver is back in the seat.
    /// The driver's door has begun to open or to shut.
    void DoorChkF();

    // Pause menu and scenes

    void pause();
    void pausePerson();
    void continuebtn();
    void continuebtnPerson();
    void playagainbtn();
    void homebtn();
    void escapebtn();
    /// Leaves an online race.
    void Disconnect();

    // What the parts and the referees share

    void click();
    void showMessage(Message message);
    void helptextClear();
    /// The exit button, on the models that have one.
    void showExitButton(bool shown);
    void showHints(std::initializer_list<Hint> hints);
    void hideHints(std::initializer_list<Hint> hints);
    /// The first six: belt, key, parking brake, both beams and wipers.
    void hideSwitchHints();
    bool hintShown(Hint hint) const;
    /// Clears the reminder to put the left signal off after pulling away, with its arrow.
    void dropSignalReminder();
    bool panelShown() const { return PanelAnim && PanelAnim->active(); }
    void showNavigator(bool shown);
    void readOptions();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    void showModeControls();
    void readKeys();
    void updateExitButton();
    /// The term that says what keeps the driver in, or none while nothing does or the driver is not yet seated.
    std::string_view exitBlocker() const;

    std::string_view exitReasonShown_; ///< The term on `exitReason`, so that it is set only when it changes.
};

/// One concern of the cockpit, with the references that it alone needs.
class CockpitPart : public Script {
public:
    explicit CockpitPart(GearSwich& cockpit) : cockpit_(cockpit) {}

protected:
    GearSwich& cockpit() const { return *cockpit_; }
    CarControleScriptAndroid& car() const { return *cockpit_->imt; }

private:
    Ref<GearSwich> cockpit_;
};

} // namespace rw
