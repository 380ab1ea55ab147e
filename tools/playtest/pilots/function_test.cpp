// The robot's conduct in the seat: choosing the stage, answering panels, and the equipment check.
#include "playtest/pilots/function_test.hpp"

#include "cockpit/virtualjoystick.hpp"
#include "shell/modes/scroll_rect_snap.hpp"

namespace rw::playtest {
namespace {

constexpr float kPatience = 60; ///< s

} // namespace

// Without a mistake in the brief this is false for every penalty. Failed is no act in itself, so
// the robot earns it through two others, and both of those answer true.
bool FunctionTestPilot::makes(Penalty mistake) const {
    if (brief_.mistake == Penalty::Failed)
        return mistake == Penalty::YellowLine || mistake == Penalty::TooSlow;
    return brief_.mistake == mistake;
}

Play FunctionTestPilot::play() {
    if (!cockpit().parts.instructor)
        throw std::runtime_error("this is not the function test");
    stayInThisScene();
    // The test is advanced by hand instead of awaited, so that a panel can interrupt it anywhere.
    // While a panel shows, the test stands still, and it goes on from the same point once the
    // panel is tapped away.
    Play test = takeTest();
    while (true) {
        if (cockpit().panelShown()) {
            // Takes the newest fault as the one on the panel, so a shown panel requires a list
            // that isn't empty.
            const auto shown = Penalty(cockpit().faults.back().code);
            if (shown == Penalty::Passed || shown == Penalty::Failed || shown == brief_.mistake)
                co_return;
            co_await tap("gamjumokwin");
        } else if (!test.advance(driver().game().clock().realDeltaTime())) {
            throw std::runtime_error("the course ended without a result");
        }
        co_await nextFrame();
    }
}

Play FunctionTestPilot::takeTest() {
    if (instructor().scrollp->activeSelf())
        co_await chooseStage();
    if (makes(Penalty::CourseTimeOver) && instructor().step() != Step::Belt)
        co_await idle();
    co_await checkEquipment();
    co_await depart();
    co_await driveCourse();
}

Play FunctionTestPilot::chooseStage() {
    // The saved number is the highest stage open: stage 3 needs at least 3 here.
    if (driver().prefs().getInt(pref::btnnum) < brief_.stage)
        throw std::runtime_error("the stage is locked");
    const ScrollRectSnap_CS& strip = driver().the<ScrollRectSnap_CS>();
    // A card at a time, and once more on the one in the middle.
    while (instructor().scrollp->activeSelf()) {
        co_await wait(0.8f);
        const int middle = strip.minButtonNum;
        // Aims at most one card from the middle. For stage 5 with card 2 in the middle it taps 3,
        // and as the strip moves on, 4 and 5; with 5 in the middle it taps 5 again.
        const std::string card = format("buttonclick{}", std::clamp(brief_.stage, middle - 1, middle + 1));
        co_await tap(card);
        if (middle == brief_.stage)
            co_await wait(1.3f);
    }
}

Play FunctionTestPilot::checkEquipment() {
    const auto checking = [this] {
        const Step step = instructor().step();
        return step < Step::BeforeDeparture || step == Step::KeyAgain || step == Step::CheckOver;
    };
    while (checking()) {
        const Step step = instructor().step();
        // These two mistakes are made while the step is still being explained, so they don't wait
        // for the instructor to stop talking. Proper answers do, and one is repeated if the step
        // is unchanged in a later frame.
        if (makes(Penalty::WrongControl) && step == Step::GearsExplained)
            co_await press(Key::U);
        else if (makes(Penalty::TooEarly) && step == Step::LightsExplained)
            co_await press(Key::L);
        else if (!instructor().talking())
            co_await answer(step);
        co_await nextFrame();
    }
}

Play FunctionTestPilot::answer(Step step) {
    const bool manual = isManual(car().SaveData);
    // The instructor's random choice decides the side. The same key serves for switching the
    // signal on and off.
    const Key signal = instructor().randomvar == 0 ? Key::Q : Key::E;
    switch (step) {
    case Step::Belt: co_await fastenBelt(); break;
    case Step::Key:
    case Step::KeyAgain:
        // The step is left unanswered, and checkEquipment keeps coming back to it until a panel
        // ends the test.
        if (!makes(Penalty::NeverStarted))
            co_await startEngine();
        break;
    case Step::IntoGear:
        if (!makes(Penalty::TimeUp))
            co_await select(manual ? Lever::R : Lever::D);
        break;
    case Step::OutOfGear: co_await select(Lever::P); break;
    case Step::Headlights:
        setFoot(Foot::Off);
        co_await press(Key::L);
        break;
    case Step::HighBeam: co_await press(Key::I); break;
    case Step::LowBeam:
    case Step::LightsOff: co_await press(Key::L); break;
    case Step::SignalOn:
    case Step::SignalOff: co_await press(signal); break;
    case Step::WipersOn:
    case Step::WipersOff: co_await press(Key::U); break;
    default: break;
    }
}

Play FunctionTestPilot::depart() {
    // A stage that begins on the road is already at Driving or later, and has no departure to wait
    // for.
    if (instructor().step() < Step::Driving) {
        co_await until([this] { return instructor().step() == Step::Departure; }, kPatience, "leave to go");
        if (makes(Penalty::NeverStarted))
            co_await idle();
        co_await setSignal(Key::Q, !makes(Penalty::NoSignalAtStart));
    }
    if (makes(Penalty::EngineOff))
        co_await press(Key::K);
    co_await getReady();
}

Play FunctionTestPilot::setSignal(Key key, bool on) {
    // The key toggles, so it is pressed just when the lamp differs from what is wanted. Asking for
    // a state that already holds does nothing.
    if ((key == Key::Q ? cockpit().arrowlight1 : cockpit().arrowlight2) != on)
        co_await press(key);
}

// For mistakes that consist of doing nothing. It has no end of its own: play() drops the whole
// test when the awaited panel shows.
Play FunctionTestPilot::idle() {
    while (true)
        co_await nextFrame();
}

} // namespace rw::playtest
