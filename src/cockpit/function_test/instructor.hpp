#pragma once

#include "cockpit/function_test/lesson.hpp"
#include "cockpit/gear_swich.hpp"
#include "engine/audio/speech.hpp"

namespace rw {

class SceneGinung;

/// Takes the candidate through the function test, a step at a time. In each frame the function of the present step
/// runs: they are in equipment_check.cpp and driving_steps.cpp, in the order of the lesson.
class Instructor final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    /// The cockpit's `audiovar`.
    enum class Step : int {
        Belt = 0,
        Key = 1,
        KeyAgain = 112,
        EngineStarting = 2,
        GearsExplained = 3,
        IntoGear = 4,
        OutOfGear = 5,
        GearsTimedOut = 6,
        BeforeLights = 7,
        LightsExplained = 8,
        Headlights = 9,
        HighBeam = 10,
        LowBeam = 11,
        LightsOff = 12,
        BeforeSignal = 13,
        SignalOn = 14,
        SignalAccepted = 15,
        SignalOff = 16,
        BeforeWipers = 17,
        WipersOn = 18,
        WipersAccepted = 19,
        WipersOff = 20,
        BeforeDeparture = 21,
        DepartureExplained = 22,
        Departure = 23,
        Driving = 24,
        SuddenStop = 25,
        Hazards = 255,
        AfterSuddenStop = 26,
        HazardsOff = 27,
        DrivingOn = 28,
        Finishing = 29,
        CheckOver = 999,
        Abandoned = 4444,
    };

    Ref<SceneGinung> course;
    Voice voice;
    std::array<Ref<AudioSource>, kRecordingNames.size()> recordings;
    Ref<AudioSource> ddingdong; ///< A step is done.
    Ref<AudioSource> bbic;      ///< An action is accepted.
    Ref<AudioSource> Tok;       ///< The car is in the bay.
    Ref<Object> AudioSkip;      ///< The button that cuts a long instruction short.
    Ref<Object> scrollp;        ///< The stage selector; the course's clock waits for it.

    /// 0 or 1: the left or the right signal is asked for, and the sudden stop comes in the first or the second zone.
    int randomvar = 0;

    Step step() const { return Step(cockpit().audiovar); }
    void go(Step step) { cockpit().audiovar = int(step); }
    /// A recorded instruction is playing.
    bool talking() const;
    void update();
    void AudioStop();

    // For the stages and the course's checkers

    void write(Lesson text);
    /// Writes and speaks the way to go. False if the candidate has other things to do just now.
    bool giveDirection(const std::string& term);
    /// The arrows at the parking brake and the gears.
    void showDepartureHints();
    /// The panel, with the sound of a deduction.
    void penalise(Penalty code);
    /// The panel, with the sound of a disqualification.
    void disqualify(Penalty code);

    void onStart() override;

private:
    // Each frame

    void keepCourseClock();
    void keepSpeedLimit();
    void watchEngine();
    void watchOtherControls();
    void takeStep();

    // The equipment check

    void awaitBelt();
    void awaitKey();
    void explainGears();
    void askForGear();
    void awaitGear();
    void awaitGearOut();
    void explainLights();
    void askForHeadlights();
    void awaitHeadlights();
    void awaitHighBeam();
    void awaitLowBeam();
    void awaitLightsOff();
    void askForSignal();
    void awaitSignal();
    void askForSignalOff();
    void awaitSignalOff();
    void askForWipers();
    void awaitWipers();
    void askForWipersOff();
    void awaitWipersOff();

    // The drive

    void explainDeparture();
    void askToDepart();
    void awaitDeparture();
    void awaitSuddenStop();
    void awaitBrake();
    void awaitHazards();
    void askForHazardsOff();
    void awaitHazardsOff();
    void awaitEndBox();

    // What the steps are made of

    void say(Recording recording);
    /// With the button that cuts it short.
    void sayAtLength(Recording recording);
    bool saying(Recording recording) const;
    /// Time runs, and no chime or penalty is sounding.
    bool quiet() const;
    void allow(float seconds) { mytimer10 = seconds; }
    /// Says and writes a task of the equipment check, allows it the usual time, and goes to the step that awaits it.
    void setTask(Recording recording, Lesson text, Step next);
    /// Counts this frame off the time allowed, and shows what is left.
    bool timeIsUp();
    /// Sounds the chime, and takes the arrows and the countdown away.
    void accept(AudioSource& chime);
    /// Takes off the points of a task that went wrong, and its arrows and countdown away.
    void fail(Penalty code, Lesson text);
    /// Fails a task of the equipment check, puts the controls back, and skips to the next.
    void failTask(Penalty code, Lesson text, Step next);
    void clearTask();
    /// Puts the lever to P, which takes a foot on the brake.
    void resetGear();
    bool manual() const { return isManual(cockpit().SaveData2); }
    bool signalling() const { return cockpit().arrowlight1 || cockpit().arrowlight2; }
    bool stepBetween(Step first, Step last) const { return step() >= first && step() <= last; }

    float mytimer10 = 10;   ///< s left for the present task
    float mytimer540 = 540; ///< s left for the whole test
    int timesvar = 1;       ///< How often the key or the departure has been asked for.
    bool gamjumsw = false;  ///< This task's wrong control has been paid for.
    bool gamjumvar = false; ///< The time for the gears ran out.
    bool AniImsi = false;   ///< The arrows of the departure have been shown.
    bool AniImsi2 = false;  ///< A stopped engine has just been paid for.
    bool speeding_ = false; ///< Speeding has just been paid for.
    std::string direction_; ///< The term of the last one given.
};

} // namespace rw
