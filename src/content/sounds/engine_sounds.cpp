/*
 * Chooses an engine voice for each car slot and turns it into cached start, loop and layer clips,
 * with electric tones for the stop. A null voice means an electric car, and the start, loop and
 * layer functions then answer with tones or ready sounds instead of running the synthesis. Start
 * clips are timed to hand over, either to the single loop at its speed and load or, with a fade,
 * to the layered sound.
 */
#include "content/sounds/engine_synthesis.hpp"
#include "content/sounds/recipes.hpp"
#include "content/sounds/sounds.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "vehicle/sound/engine_layers.hpp"

namespace rw::content {
namespace {

// clang-format off
//                               name        cyl  idle  far bank        uneven pipe     body throat bright rasp   clatter whine   loud
constexpr EngineVoice kSmall    {"small",    4,   900,  0,              0.12f, 0.0047f, 170, 560,   1200,  0.25f, 0.10f,  0.015f, 0.85f};
// The far bank mask is read from its lowest bit, one bit per firing: here every second cylinder
// lies on the far pipe, where it sounds later and weaker. The body figure also seeds the spread of
// cylinder strengths, so changing it alters more than a resonance.
constexpr EngineVoice kLarge    {"large",    6,   780,  0b101010,       0.10f, 0.0066f, 125, 430,   1000,  0.22f, 0.05f,  0.010f, 0.9f};
constexpr EngineVoice kDiesel   {"diesel",   4,   760,  0,              0.25f, 0.0083f, 105, 380,   1000,  0.35f, 0.42f,  0.030f, 1.05f};
constexpr EngineVoice kBusDiesel{"bus",      6,   600,  0,              0.28f, 0.0112f, 82,  300,   800,   0.35f, 0.34f,  0.045f, 1.15f};
constexpr EngineVoice kBike     {"bike",     2,   1300, 0b10,           0.10f, 0.0036f, 190, 720,   2000,  0.45f, 0.12f,  0.020f, 1};
// The far bits are 0, 2, 3 and 6, so the banks don't simply alternate; the uneven order adds to
// the growl below the firing note.
constexpr EngineVoice kMuscle   {"muscle",   8,   720,  0b01001101,     0.28f, 0.0089f, 98,  390,   1300,  0.42f, 0.06f,  0.008f, 1.2f};
constexpr EngineVoice kRaceV8   {"race-v8",  8,   1050, 0b10101010,     0.18f, 0.0043f, 175, 820,   2100,  0.45f, 0.07f,  0.020f, 1.1f};
constexpr EngineVoice kV10      {"v10",      10,  1000, 0b1010101010,   0.22f, 0.0051f, 160, 700,   2000,  0.38f, 0.06f,  0.015f, 1.1f};
constexpr EngineVoice kV12      {"v12",      12,  1050, 0b101010101010, 0.16f, 0.0038f, 210, 1050,  2400,  0.34f, 0.05f,  0.020f, 1.1f};
constexpr EngineVoice kSixteen  {"sixteen",  16,  800,  0x4d4d,         0.24f, 0.0074f, 112, 480,   1500,  0.40f, 0.04f,  0.040f, 1.15f};
// clang-format on

/// Null for an electric car.
const EngineVoice* voiceOf(CarSlot slot) {
    // Entries must follow the numbers of CarSlot. The array's size is fixed, so leaving one out
    // shifts the rest and puts a null at the end, which reads as electric.
    constexpr std::array<const EngineVoice*, kCarSlotCount> kVoices{
        &kSmall,  &kDiesel,  &kBusDiesel, &kSixteen, &kSmall,  // Lumo .. Pip
        &kV12,    &kDiesel,  &kV12,       &kV10,     &kLarge,  // Talon .. Consul
        &kRaceV8, &kV12,     &kBike,      &kRaceV8,  &kLarge,  // Scarlet .. Ridgeway
        &kV12,    &kV12,     &kLarge,     &kMuscle,  &kRaceV8, // Razor .. Zephyr
        &kV12,    &kSixteen, nullptr,     nullptr,   &kMuscle, // Ion .. Maverick
    };
    return kVoices.at(std::size_t(number(slot)));
}

constexpr float kIdleLevel = 0.12f;
constexpr float kFullLevel = 0.24f;
/// The single loop is recorded a little above idle, since it only has an octave to rise in.
constexpr float kLoopSpeed = 1.35f;
constexpr float kLoopLoad = 0.2f;

/// A loop at a multiple of the idling speed.
AudioClipPtr steadyLoop(const EngineVoice& voice, float speed, float load) {
    // Slots that share a voice share its loops, as the key has the voice's name. Load is not in
    // the key, so one speed must come with one load.
    return cached<AudioClip>(format("engine/{}/{}", voice.name, speed), [&] {
        const float rpm = voice.idleRpm * speed;
        const float cycle = 120 / rpm; // s
        // Rounds to whole engine cycles so that the loop's end meets its start. The small engine
        // at speed 1.35 and load 0.2 turns at 1215 rpm, a cycle lasts 0.0988 s, and 1.8 s becomes
        // 18 cycles, or 1.778 s.
        const float seconds = std::round(lerp(2, 1, load) / cycle) * cycle;
        return synthesisedClip(
            seconds, true, lerp(kIdleLevel, kFullLevel, load) * voice.loudness, std::uint64_t(rpm),
            [&voice, rpm, load](Signal& out, Random& random) { runEngine(out, random, voice, rpm, load); });
    });
}

/// A start that hands over to the single loop as it ends.
void plainStart(Signal& out, Random& random, const EngineVoice& voice) {
    constexpr float kCatch = 0.65f; // s
    crankEngine(out, random, voice, kCatch + 0.1f);
    Signal engine(out.seconds() - kCatch);
    const float idle = voice.idleRpm;
    // Ends where engineLoopClip carries on, at kLoopSpeed and kLoopLoad, so that the change is not
    // heard as a jump.
    runEngine(engine, random, voice,
              {{0, idle * 0.4f}, {0.3f, idle * 2}, {0.5f, idle * 1.9f}, {1.1f, idle * kLoopSpeed}},
              {{0, 0.7f}, {0.3f, 0.6f}, {0.7f, kLoopLoad}});
    out.add(engine.shape({{0, 0.5f}, {0.25f, 1}, {1, 0.85f}}), 1, kCatch);
}

/// A start with a flare of revs, which fades as the layered sound takes over.
void showyStart(Signal& out, Random& random, const EngineVoice& voice) {
    constexpr float kCatch = 0.7f; // s
    crankEngine(out, random, voice, kCatch + 0.1f);
    Signal engine(out.seconds() - kCatch);
    const float idle = voice.idleRpm;
    runEngine(engine, random, voice,
              {{0, idle * 0.4f}, {0.32f, idle * 3.4f}, {0.5f, idle * 3.2f}, {1.2f, idle * 1.5f}, {2.1f, idle}},
              {{0, 1}, {0.4f, 1}, {0.7f, 0.3f}, {2, 0}});
    // The fade needs a clip longer than 0.7 + 2.25 = 2.95 s, or its points would be out of order;
    // engineStartClip asks for 3.3 s.
    out.add(engine.shape({{0, 0.6f}, {0.3f, 1.6f}, {1.2f, 1.1f}, {2.25f, 0.85f}, {engine.seconds(), 0}}), 1, kCatch);
}

/// An electric car's greeting or farewell; the two cars play them in different keys.
AudioClipPtr electricTones(CarSlot slot, bool on) {
    const int key = slot == CarSlot::Pulse ? 3 : -2;
    return synthesisedClip(1.8f, false, 0.16f, 1, [key, on](Signal& out, Random& random) {
        (on ? recipe::powerUp : recipe::powerDown)(out, random);
        Signal notes = out.blank();
        // Rises when switched on and falls when switched off: with key 3 that is 3, 10, 15 or 15,
        // 10, 3.
        recipe::ringNotes(notes, {key + (on ? 0 : 12), key + 7, key + (on ? 12 : 0)}, 0.16f, 0.22f);
        out.add(notes, 0.3f, 0.3f);
    });
}

} // namespace

bool hasLayeredEngine(CarSlot slot) {
    using enum CarSlot;
    // A slot that is neither electric nor listed counts as layered, so a new car with a single
    // loop must be added here.
    return !isElectric(slot) &&
           !isOneOf(slot, {Lumo, Packhorse, Metroliner, Pip, Voyage, Consul, Patrol, Ridgeway, Ion});
}

AudioClipPtr engineStartClip(CarSlot slot) {
    return cached<AudioClip>(format("engine/start/{}", number(slot)), [slot] {
        const EngineVoice* voice = voiceOf(slot);
        if (!voice)
            return electricTones(slot, true);
        const bool showy = hasLayeredEngine(slot) || slot == CarSlot::Ion;
        return synthesisedClip(
            showy ? 3.3f : 1.9f, false, (showy ? 0.25f : 0.18f) * voice->loudness, 1,
            [=](Signal& out, Random& random) { (showy ? showyStart : plainStart)(out, random, *voice); });
    });
}

AudioClipPtr engineStopClip(CarSlot slot) {
    return cached<AudioClip>(format("engine/stop/{}", number(slot)), [slot] { return electricTones(slot, false); });
}

AudioClipPtr engineLoopClip(CarSlot slot) {
    const EngineVoice* voice = voiceOf(slot);
    return voice ? steadyLoop(*voice, kLoopSpeed, kLoopLoad) : soundClip(Sound::ElectricHum);
}

AudioClipPtr engineLayerClip(CarSlot slot, int layer) {
    const EngineVoice* voice = voiceOf(slot);
    // Load rises evenly from 0 in the lowest layer to 1 in the top one, which doubles the level
    // and halves the loop's length. kCount must be over 1.
    return voice ? steadyLoop(*voice, EngineLayers::recordedSpeed(layer), float(layer) / (EngineLayers::kCount - 1))
                 : soundClip(Sound::ElectricMotor);
}

} // namespace rw::content
