/*
 * Wires the countdown, clock, start lights and spectators of a race. Most of it hangs below hidden
 * objects, so that showing one starts its part: the countdown holds references to the release and
 * the clock, which stay hidden until their turn.
 */
#include "content/race/race_day.hpp"

#include "content/people/look.hpp"
#include "content/people/person.hpp"
#include "content/people/person_clips.hpp"
#include "content/sounds/sounds.hpp"
#include "engine/animation/animator.hpp"
#include "multiplayer/track/grid_start.hpp"
#include "multiplayer/track/race_clock.hpp"
#include "multiplayer/track/race_setup.hpp"

namespace rw::content {

Object& addHidden(Scene& scene, std::string name) {
    Object& object = scene.addObject(std::move(name));
    object.hide();
    return object;
}

void bind(CountSelector& selector, const CountRow& row) {
    selector.text = row.count;
    selector.plus = row.plus->object();
    selector.minus = row.minus->object();
    row.plus->onClick.subscribe(selector, &CountSelector::Up);
    row.minus->onClick.subscribe(selector, &CountSelector::Down);
}

RaceStart addRaceStart(Scene& scene, const RaceReadouts& readouts, const StartLights& lights) {
    Object& object = addHidden(scene, "Countdown");
    auto& countdown = object.add<Countdown>();
    countdown.CountDown = addCountdown(*readouts.root);
    countdown.GetReady = addSound(object, Sound::CountdownBeep);
    countdown.GoAudio = addSound(object, Sound::CountdownGo);
    // The lights are captured by value, because the callback outlives this call and the argument
    // may not.
    countdown.onCount.subscribe(countdown, [lights](int count) { lights.show(count); });
    // The new object is stored in the countdown and given its release in one step, so both refer
    // to the same object.
    auto& release = (countdown.CarControls = addHidden(scene, "CarControls"))->add<StartRelease>();
    countdown.LapTimer = addRaceClock(scene, readouts);
    return {object, release};
}

Object& addRaceClock(Scene& scene, const RaceReadouts& readouts) {
    Object& object = addHidden(scene, "LapTimer");
    auto& clock = object.add<LapTimeManager>();
    clock.MinuteBox = readouts.minutes;
    clock.SecondBox = readouts.seconds;
    clock.MilliBox = readouts.tenths;
    return object;
}

Object& addFans(Scene& scene, const std::vector<Spot>& places) {
    Object& fans = addHidden(scene, "Fans");
    const std::vector<std::string> looks = pedestrianLooks();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Person fan = buildPerson(fans, looks[i % looks.size()]);
        fan.root->setPose(places[i].pose());
        // Each fan cheers a little faster than the one before, 0.8 for the first and 1.7 for the
        // eleventh, so that the crowd doesn't move in step.
        fan.root->add<Animator>().addState({.name = "Cheer", .clip = cheerClip(), .speed = 0.8f + 0.09f * float(i)});
    }
    return fans;
}

} // namespace rw::content
