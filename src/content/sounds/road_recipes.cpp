/*
 * Builds the louder sounds of driving: horns, wind, motors, tyres, impacts and sirens. Steady
 * sounds layer tones over filtered noise and are stirred by a slow random swell; impacts pile up
 * many short bursts and strikes drawn from the random source. Loops rely on the signal to round
 * tones to whole cycles and to wrap tails, but the wobble rates are chosen here to fit the length.
 * Modulation and saturation work on what has been mixed so far, so layers added after them stay
 * untouched.
 */
#include "content/sounds/recipes.hpp"

namespace rw::content::recipe {
namespace {

/// Two diaphragms a third apart, behind their trumpets.
void horn(Signal& out, const Curve& bend) {
    for (const float note : {410.0f, 515.0f})
        out.tone([&](float t) { return note * bend(t); }, {0.8f, 1, 0.7f, 0.6f, 0.5f, 0.45f, 0.3f, 0.2f, 0.12f, 0.08f});
    // The level is set first so that saturate meets the same loudness each time; its drive means
    // nothing without that. The low pass then softens the overtones it adds.
    out.resonate(2400, 2, 0.8f).level(0.5f).saturate(1.2f).lowPass(5000);
}

void siren(Signal& out, const Curve& frequency) {
    out.tone(frequency, {1, 0.15f, 0.4f, 0.08f, 0.2f, 0.03f, 0.08f}).resonate(1500, 1.5f, 0.6f).echo(0.083f, 0.2f);
}

/// A slow random swell about 1.
Signal unrest(const Signal& like, Random& random, float rate, float depth) {
    // Levelled before the 1 is added, or the scaling would move the centre as well. `depth` is the
    // RMS of the swing in its loudest tenth of a second, so single peaks go beyond it. The blank
    // inherits the loop flag, which lets the swell close with the loop.
    return like.blank().noise(random).lowPass(rate).lowPass(rate).level(depth).wave(1);
}

/// Shards or loose parts landing, thickly at first.
void scatter(Signal& out, Random& random, int pieces, float lowest, float highest, float gain) {
    for (int piece = 0; piece < pieces; ++piece) {
        // A product of two draws leans towards 0. Draws of 0.5 and 0.4 give 0.2: in a 1.2 s signal
        // that piece lands at 0.204 s, with 0.64 of the gain before the random factor.
        const float late = random.value() * random.value();
        const float frequency = random.range(lowest, highest);
        const float fall = random.range(0.008f, 0.04f);
        out.strike(late * out.seconds() * 0.85f, {{frequency, fall}, {frequency * 1.47f, fall * 0.7f, 0.6f}},
                   gain * (1 - late) * (1 - late) * random.range(0.3f, 1));
    }
}

} // namespace

void hornMiddle(Signal& out, Random&) {
    horn(out, 1);
}

void hornEnd(Signal& out, Random&) {
    // The pitch holds for 0.05 s, so the end starts on the same notes as the looping middle, then
    // sags as the envelope closes.
    horn(out, {{0, 1}, {0.05f, 1}, {0.2f, 0.9f}});
    out.shape({{0, 1}, {0.07f, 1}, {0.12f, 0.15f}, {0.2f, 0}}).reverberate(0.15f);
}

void wind(Signal& out, Random& random) {
    // The rate of one turn per loop, 0.25 Hz for 4 s. Whole multiples of it also close at the
    // seam.
    const float lap = 1 / out.seconds();
    out.noise(random).lowPass(wobble(420, 90, lap));
    out.add(out.blank().noise(random).bandPass(wobble(1100, 250, 2 * lap), 1.2f).lowPass(3500), 0.35f);
    out.modulate(unrest(out, random, 9, 0.2f));
}

void electricMotor(Signal& out, Random& random) {
    // The rotor's orders, the reduction gear's mesh and the inverter above them.
    out.tone(wobble(220, 0.6f, 3), {0.5f, 1, 0.2f, 0.45f, 0, 0.2f, 0, 0.08f});
    out.tone(wobble(1177, 3, 2), {0.22f, 0.05f}).tone(441.5f, {0.25f});
    out.add(out.blank().noise(random).bandPass(900, 1.5f), 1.2f);
}

void electricHum(Signal& out, Random& random) {
    // 110 and 110.5 Hz drift apart and meet again every 2 s, once per loop of that length.
    out.tone(110, {1, 0.5f, 0.2f, 0.1f}).tone(110.5f, {0.4f, 0.3f}).tone(165, {0.5f, 0.2f, 0.1f}).tone(277, {0.15f});
    out.add(out.blank().noise(random).lowPass(500), 1.5f);
}

void jetEngine(Signal& out, Random& random) {
    // Written high because the loop is played slowed down: at pitches from 0.2 to 0.8 the 330 Hz
    // tone is heard at 66 to 264 Hz. The second tone skips its own second harmonic, which would
    // fall on 330 again.
    out.tone(wobble(330, 1.5f, 4), {0.7f, 1, 0.7f, 0.6f, 0.35f, 0.4f, 0.2f, 0.2f}).tone(165, {0.5f, 0, 0.3f});
    out.tone(wobble(4300, 14, 3), {0.3f, 0.08f}).modulate(unrest(out, random, 120, 0.3f));
    out.add(out.blank().noise(random).lowPass(2200), 3);
}

void jetWind(Signal& out, Random& random) {
    out.noise(random).bandPass(2200, 0.5f).resonate(5200, 8, 1).modulate(unrest(out, random, 25, 0.15f));
}

void hoverThrust(Signal& out, Random& random) {
    out.noise(random).lowPass(650).resonate(140, 2, 2.5f).modulate(unrest(out, random, 35, 0.25f));
    out.add(out.blank().noise(random).bandPass(2800, 1), 0.15f);
    out.tone(wobble(1250, 8, 2), {0.02f, 0.008f}).tone(82, {0.06f, 0.05f, 0.03f});
}

void tyreSqueal(Signal& out, Random& random) {
    // Each tyre sticks and slips at a pitch of its own that never holds still.
    for (const float note : {830.0f, 985.0f, 1140.0f}) {
        Signal waver = unrest(out, random, 28, 0.028f);
        const auto samples = waver.samples();
        // Reads the swell as a pitch factor, sample by sample; the remainder keeps the index
        // within the buffer. A swing of 0.028 moves 830 Hz by about 23 Hz.
        const Curve pitch = [&](float t) { return note * samples[std::size_t(t * kSampleRate) % samples.size()]; };
        out.add(out.blank().tone(pitch, {1, 0.45f, 0.2f, 0.07f}).modulate(unrest(out, random, 14, 0.5f)));
    }
    out.add(out.blank().noise(random).bandPass(1300, 0.8f), 3).add(out.blank().noise(random).lowPass(300), 4);
}

void crash(Signal& out, Random& random) {
    // Length doubles as weight: it lowers the body's pitch, stretches the falls and adds debris.
    // From 0.7 to 1.6 s the folds go from 9 to 22 and the loose parts from 10 to 56. The pitch
    // below stays positive only while the length is under about 3.8 s.
    const float weight = out.seconds();
    const float body = random.range(85, 100) - 22 * weight;
    out.strike(0, {{body, 0.09f * weight, 1.6f}, {body * 1.7f, 0.06f * weight}});
    out.add(burst(random, 260, 0.6f, 0.09f * weight), 1.3f).add(burst(random, 2600, 0.5f, 0.035f * weight), 0.8f);
    // Sheet metal gives way in a quick run of folds.
    for (int fold = 0; fold < int(14 * weight); ++fold) {
        const float late = random.value();
        const float at = late * 0.3f * weight;
        const float panel = random.range(240, 900);
        out.add(burst(random, random.range(600, 3200), 1.5f, random.range(0.006f, 0.025f)), 1 - 0.85f * late, at);
        out.strike(at, {{panel, 0.05f}, {panel * 2.31f, 0.04f, 0.6f}, {panel * 3.9f, 0.03f, 0.4f}}, 0.4f * (1 - late));
    }
    scatter(out, random, int(22 * weight * weight), 1500, 6000, 0.25f);
    out.level(0.6f).saturate(1.5f).reverberate(0.2f);
}

void glass(Signal& out, Random& random) {
    out.add(burst(random, 4200, 0.6f, 0.06f), 1.2f).add(burst(random, 500, 1, 0.015f));
    scatter(out, random, 110, 2400, 8500, 0.5f);
}

void backfire(Signal& out, Random& random) {
    // Each pair is a time and a gain. The first names its type, which the bare pairs after it take
    // on.
    for (const auto& [at, gain] : {Curve::Point{0, 1}, {0.085f, 0.35f}, {0.15f, 0.5f}}) {
        out.add(burst(random, 1100, 0.4f, 0.012f, 0.0003f), gain * 1.4f, at);
        out.add(burst(random, 190, 0.8f, 0.035f), gain, at).strike(at, {{78, 0.04f}}, gain);
    }
    // Negative feedback returns each reflection inverted, which favours odd multiples of about 83
    // Hz, half of 1 / 0.006.
    out.echo(0.006f, -0.4f).saturate(1.5f).reverberate(0.25f);
}

void nitro(Signal& out, Random& random) {
    // The middle points, here and in the flame below, need a signal longer than 0.4 s to stay in
    // order.
    out.noise(random).bandPass({{0, 5500}, {0.25f, 1500}, {out.seconds(), 2800}}, 0.9f).shape(decay(0.4f, 0.03f));
    Signal flame = out.blank();
    flame.noise(random).lowPass({{0, 120}, {0.4f, 600}, {out.seconds(), 250}}, 1.4f);
    out.add(flame.modulate(unrest(out, random, 40, 0.35f)).shape({{0, 0}, {0.25f, 1}, {out.seconds(), 0}}), 2);
    out.shape({{out.seconds() * 0.6f, 1}, {out.seconds(), 0}});
}

void sirenWail(Signal& out, Random&) {
    siren(out, wobble(1020, 380, 1 / out.seconds()));
}

void sirenYelp(Signal& out, Random&) {
    siren(out, wobble(1080, 400, 3 / out.seconds()));
}

void sirenTwoTone(Signal& out, Random&) {
    // The jump in pitch makes no click, because tone adds up its phase from sample to sample and
    // only the speed changes.
    siren(out, [half = out.seconds() / 2](float time) { return time < half ? 930.0f : 700.0f; });
}

void sirenWarble(Signal& out, Random&) {
    siren(out, wobble(1050, 300, 10 / out.seconds()));
}

} // namespace rw::content::recipe
