#pragma once

#include "content/sounds/synthesis.hpp"

namespace rw::content {

/// What gives a combustion engine its voice.
struct EngineVoice {
    const char* name;
    int cylinders = 4;
    float idleRpm = 850;
    /// A bit for each firing of a cycle, set for those that leave by the far pipe. An uneven pattern is what makes
    /// a V8 burble.
    unsigned farBank = 0;
    float unevenness = 0.15f; ///< How much the cylinders differ, 0..1.
    float pipeDelay = 0.006f; ///< s for a wave to run down the exhaust and back
    float body = 140;         ///< Hz; the silencer's boom
    float throat = 520;       ///< Hz; the note that comes forward under load
    float brightness = 1500;  ///< Hz; what the silencer lets through at idle
    float rasp = 0.3f;        ///< Turbulence in each puff, 0..1.
    float clatter = 0.1f;     ///< Valves and injectors, 0..1.
    float whine = 0.01f;      ///< Gears or a turbocharger, 0..1.
    float loudness = 1;
};

/// Adds a running engine. `load` is 0 at idle and 1 at full throttle.
void runEngine(Signal& out, Random& random, const EngineVoice& voice, const Curve& rpm, const Curve& load);
/// Adds a starter motor that turns the engine over for some seconds.
void crankEngine(Signal& out, Random& random, const EngineVoice& voice, float seconds);

} // namespace rw::content
