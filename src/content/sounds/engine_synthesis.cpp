// An engine is a train of exhaust puffs, one for each firing, heard through a pipe and a silencer. The train gives the
// firing harmonics, the differences between cylinders give the growl below them, and the fixed resonances give a
// body that stays put while the pitch rises.
#include "content/sounds/engine_synthesis.hpp"

namespace rw::content {
namespace {

/// A four-stroke engine fires every cylinder once in two turns.
constexpr float kRpmPerCycleRate = 120;
constexpr float kPuffRise = 0.00025f;    ///< s
constexpr float kFarPipeDelay = 0.0011f; ///< s

struct Firing {
    float time;     ///< s
    float interval; ///< s to the next
    float strength;
};

std::vector<Firing> firingsOf(const Signal& out, Random& random, const EngineVoice& voice, const Curve& rpm) {
    // The same cylinders in every clip of one engine, or its layers would sound like different cars.
    Random build(std::uint64_t(voice.body));
    std::vector<float> strengths;
    for (int i = 0; i < voice.cylinders; ++i)
        strengths.push_back(1 + build.range(-voice.unevenness, voice.unevenness));

    std::vector<Firing> firings;
    const std::vector<double> cycles = out.cycles([&](float t) { return rpm(t) / kRpmPerCycleRate; });
    for (std::size_t i = 0; i < cycles.size(); ++i) {
        const std::size_t count = firings.size();
        const float time = float(i) / kSampleRate;
        if (cycles[i] * voice.cylinders < double(count) || rpm(time) <= 0)
            continue;
        const std::size_t cylinder = count % strengths.size();
        const bool far = voice.farBank >> cylinder & 1;
        const float interval = kRpmPerCycleRate / (rpm(time) * float(voice.cylinders));
        const float late = interval * random.range(0, 0.05f) + (far ? std::min(kFarPipeDelay, interval * 0.2f) : 0);
        firings.push_back({time + late, interval, strengths[cylinder] * random.range(0.9f, 1.1f) * (far ? 0.62f : 1)});
    }
    return firings;
}

Signal puff(float interval) {
    const float fall = std::min(interval * 0.22f, 0.006f);
    return Signal(fall * 7).wave([=](float t) { return std::exp(-t / fall) * (1 - std::exp(-t / kPuffRise)); });
}

} // namespace

void runEngine(Signal& out, Random& random, const EngineVoice& voice, const Curve& rpm, const Curve& load) {
    Signal pressure = out.blank(), knocks = out.blank();
    for (const Firing& firing : firingsOf(out, random, voice, rpm)) {
        pressure.add(puff(firing.interval), firing.strength * lerp(0.6f, 1, load(firing.time)), firing.time);
        knocks.add(puff(0.006f), random.range(0.4f, 1), firing.time + firing.interval * 0.4f);
    }

    Signal exhaust = Signal(pressure).highPass(45).level(1);
    Signal turbulence =
        out.blank().noise(random).bandPass(voice.throat * 2.2f, 0.6f).modulate(pressure).level(voice.rasp);
    exhaust.add(turbulence).echo(voice.pipeDelay, -0.42f).resonate(voice.body, 1.6f, 1.3f);
    exhaust.add(Signal(exhaust).bandPass(voice.throat, 2).shape([&](float t) { return lerp(1.4f, 2.6f, load(t)); }));
    exhaust.level(0.5f).shape([&](float t) { return lerp(1, 1.9f, load(t)); }).saturate(1);
    exhaust.lowPass([&](float t) { return voice.brightness * lerp(1, 2.4f, load(t)); }).level(1);

    Signal clatter = out.blank().noise(random).modulate(knocks).bandPass(2300, 1.2f).resonate(1150, 6, 2.5f);
    Signal machinery = out.blank().noise(random).bandPass(700, 0.5f).level(0.07f);
    machinery.tone([&](float t) { return rpm(t) * 0.45f; }, {1, 0.35f}, voice.whine);
    machinery.shape([&](float t) { return clamp01(rpm(t) / voice.idleRpm); });
    out.add(exhaust).add(clatter.lowPass(6000).level(voice.clatter)).add(machinery);
}

void crankEngine(Signal& out, Random& random, const EngineVoice& voice, float seconds) {
    // The starter labours against each compression, and runs away when the engine catches.
    const Curve labour = wobble(1, 0.13f, 6.5f + 0.6f * float(voice.cylinders));
    const Curve speed{{0, 70}, {0.1f, voice.idleRpm * 0.22f}, {seconds - 0.12f, voice.idleRpm * 0.25f}, {seconds, 340}};
    Signal starter(seconds);
    starter.tone([&](float t) { return speed(t) * labour(t); },
                 {0.7f, 0.6f, 1, 0.5f, 0.6f, 0.7f, 0.3f, 0.3f, 0.2f, 0.2f});
    starter.add(starter.blank().noise(random).bandPass(1500, 0.7f), 3)
        .add(starter.blank().noise(random).lowPass(160), 14);
    starter.shape([&](float t) { return 1 - 4.5f * (labour(t) - 1); });
    starter.shape({{0, 0}, {0.04f, 1}, {seconds - 0.1f, 1}, {seconds, 0}}).level(0.5f);
    out.add(starter, 1, 0.03f).add(burst(random, 1600, 1.5f, 0.008f), 1.2f);
}

} // namespace rw::content
