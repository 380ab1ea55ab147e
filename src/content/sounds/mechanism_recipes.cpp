/*
 * Builds the sounds of small machinery, doors and steps by mixing short events into the signal the
 * caller hands over. Clicks and thuds are a burst of filtered noise plus a few ringing modes whose
 * pitches are not whole multiples, which makes them sound like objects and not notes. Motors come
 * from a helper that renders a signal of its own, added at an offset. A filter or envelope acts on
 * all that is already in a signal, so the order of the calls matters.
 */
#include "content/sounds/recipes.hpp"

namespace rw::content::recipe {
namespace {

/// Something small and hard snapping into place.
void click(Signal& out, Random& random, float at, float frequency, float gain = 1) {
    out.add(burst(random, frequency * 1.6f, 1, 0.002f, 0.0002f), gain * 0.7f, at);
    out.strike(at, {{frequency, 0.006f}, {frequency * 1.73f, 0.004f, 0.6f}, {frequency * 0.37f, 0.009f, 0.5f}}, gain);
}

/// Something heavy and padded coming to a stop.
void thud(Signal& out, Random& random, float at, float frequency, float gain = 1) {
    out.add(burst(random, frequency * 3, 0.8f, 0.02f), gain * 0.6f, at);
    out.strike(at, {{frequency, 0.05f}, {frequency * 1.58f, 0.035f, 0.7f}, {frequency * 2.9f, 0.02f, 0.4f}}, gain);
}

/// A small geared motor, which runs up to `from` Hz, drifts to `to` under its load and stops.
Signal servo(Random& random, float seconds, float from, float to) {
    // The points must rise in time, so `seconds` has to exceed 0.22 for 0.12 to come before
    // seconds - 0.1.
    const Curve speed{{0, from * 0.5f}, {0.12f, from}, {seconds - 0.1f, to}, {seconds, to * 0.6f}};
    Signal motor(seconds);
    motor.tone(speed, {0.6f, 1, 0.5f, 0.6f, 0.25f, 0.3f, 0.12f, 0.2f, 0.08f, 0.1f});
    motor.tone([&](float t) { return speed(t) * 11.3f; }, {0.12f, 0.04f});
    // The noise is filtered in a blank of its own, since a bandPass on the motor itself would
    // strip its tones too.
    motor.add(motor.blank().noise(random).bandPass(1300, 0.8f), 2.2f).resonate(620, 3, 1);
    return motor.shape(wobble(1, 0.12f, 11))
        .shape({{0, 0}, {0.07f, 1}, {seconds - 0.08f, 1}, {seconds, 0}})
        .level(0.2f);
}

} // namespace

void poweredPanel(Signal& out, Random& random, float from, float to, float stop) {
    // The last 0.35 s are left for the stop to ring out. A 2.6 s signal gives 2.25 s of travel:
    // the motor, begun at 0.04, fades from 2.21 to 2.29, and the thud at 2.25 lands inside that
    // fade.
    const float travel = out.seconds() - 0.35f;
    click(out, random, 0, 1300, 0.5f);
    out.add(servo(random, travel, from, to), 1, 0.04f);
    thud(out, random, travel, 85, stop);
}

void buttonClick(Signal& out, Random& random) {
    click(out, random, 0, 1900);
    click(out, random, 0.045f, 2500, 0.4f);
}

void gearLever(Signal& out, Random& random) {
    click(out, random, 0, 1400, 0.5f);
    out.add(burst(random, 900, 1, 0.02f, 0.04f), 0.12f, 0.01f);
    click(out, random, 0.08f, 950);
    thud(out, random, 0.08f, 130, 0.5f);
}

void parkingBrake(Signal& out, Random& random) {
    float at = 0;
    // `tooth` goes up before it is used in the step, so the gaps grow from 0.031 s: the clicks
    // fall at 0, 0.031, 0.067 and so on to 0.322. The loop leaves `at` at 0.388, which puts the
    // thud at 0.338, just after the last click.
    for (int tooth = 0; tooth < 8; ++tooth, at += 0.026f + 0.005f * float(tooth))
        click(out, random, at, random.range(1500, 1650) + 50 * float(tooth), random.range(0.7f, 1));
    thud(out, random, at - 0.05f, 110, 0.3f);
}

void indicatorTick(Signal& out, Random& random) {
    click(out, random, 0.01f, 2100);
    // Half a loop after the first tick, so the beat stays even across the seam: 0.01 and 0.35 in
    // 0.68 s.
    click(out, random, 0.01f + out.seconds() / 2, 1450, 0.8f);
    out.resonate(800, 4, 1.5f);
}

void beltClick(Signal& out, Random& random) {
    out.add(burst(random, 2600, 0.9f, 0.05f, 0.2f), 0.1f);
    click(out, random, 0.3f, 3100, 0.5f);
    click(out, random, 0.35f, 2200);
    out.strike(0.35f, {{4300, 0.03f, 0.2f}, {6100, 0.02f, 0.12f}, {260, 0.02f, 0.5f}});
}

void wiper(Signal& out, Random& random) {
    const float stroke = out.seconds() / 2;
    // Zero at the start, the turn and the end, so the rubbing noise dies at each reversal and the
    // loop closes in silence.
    const Curve blade = [=](float t) { return std::abs(std::sin(kPi * t / stroke)); };
    out.noise(random).bandPass([&](float t) { return 600 + (t < stroke ? 900 : 650) * blade(t); }, 1.6f).shape(blade);
    out.tone([&](float t) { return 105 - 14 * blade(t); }, {0.6f, 1, 0.4f, 0.3f, 0.1f}, 0.025f);
    thud(out, random, 0.01f, 120, 0.2f);
    thud(out, random, stroke, 150, 0.16f);
}

void doorOpen(Signal& out, Random& random) {
    click(out, random, 0, 1100, 0.6f);
    click(out, random, 0.07f, 750);
    thud(out, random, 0.08f, 115, 0.6f);
    out.add(burst(random, 500, 0.7f, 0.07f, 0.06f), 0.12f, 0.1f);
}

void doorClose(Signal& out, Random& random) {
    out.add(burst(random, 300, 0.7f, 0.02f, 0.05f), 0.12f);
    thud(out, random, 0.05f, 68);
    click(out, random, 0.055f, 900, 0.5f);
    click(out, random, 0.08f, 1400, 0.3f);
}

void trunkUp(Signal& out, Random& random) {
    thud(out, random, 0.01f, 110, 0.6f);
    poweredPanel(out, random, 104, 122, 0.2f);
}

void repair(Signal& out, Random& random) {
    // Two bursts of an impact wrench, then a bell.
    for (const float start : {0.0f, 0.45f}) {
        out.add(servo(random, 0.34f, 420, 560), 0.8f, start);
        for (int blow = 0; blow < 9; ++blow)
            click(out, random, start + 0.05f + 0.03f * float(blow), random.range(1700, 2100), 0.8f);
    }
    // The notes ring in a signal of their own so that the whole bell can be turned down and moved
    // to 0.9 s, after the second burst has ended at 0.79.
    Signal bell(out.seconds());
    ringNotes(bell, {10, 15}, 0.1f, 0.16f);
    out.add(bell, 0.3f, 0.9f);
}

void fuelPump(Signal& out, Random& random) {
    // In a 2 s loop these wobbles make 3 and 14 whole turns.
    out.noise(random).bandPass(wobble(1100, 250, 1.5f), 1.2f).shape(wobble(1, 0.25f, 7));
    out.tone(100, {1, 0.7f, 0.3f, 0.2f}, 0.08f);
    for (int bubble = 0; bubble < 50; ++bubble)
        out.strike(random.range(0, out.seconds()), {{random.range(350, 1100), 0.012f}}, random.range(0.05f, 0.25f));
}

void charger(Signal& out, Random& random) {
    // The tones at 120 and 121 Hz beat once a second, twice in a 2 s loop.
    out.tone(120, {1, 0.6f, 0.35f, 0.1f, 0.15f}).tone(121, {0.3f, 0.3f}).tone(wobble(1760, 12, 1), {0.05f});
    out.add(out.blank().noise(random).bandPass(2400, 0.8f), 0.35f);
}

void footstep(Signal& out, Random& random) {
    // Heel first, then the sole after this delay. Each seed draws other pitches and timing, which
    // is how one recipe serves several steps.
    const float sole = random.range(0.06f, 0.085f);
    out.strike(0, {{random.range(105, 140), 0.018f}});
    out.add(burst(random, random.range(550, 800), 0.9f, 0.012f), 0.7f);
    out.add(burst(random, random.range(1800, 2600), 0.7f, 0.022f, 0.008f), 0.25f, sole);
    out.strike(sole, {{random.range(170, 210), 0.012f, 0.4f}});
}

} // namespace rw::content::recipe
