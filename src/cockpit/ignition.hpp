#pragma once

#include "cockpit/gear_swich.hpp"
#include "cockpit/indicator.hpp"

namespace rw {

/// The key: what it takes to start the engine, and what comes on and goes off with it.
class Ignition final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    static constexpr float kLeastFuel = 0.01f; ///< Of a tank; with less, the engine does not start.

    Indicator key;
    // From the model
    Ref<AudioSource> startSound;
    Ref<AudioSource> stopSound; ///< Only the electric cars have one.
    Ref<Object> runningSound;   ///< Active while the engine runs; empty where the simple engine sound plays.

    /// Starts the engine if it is off and everything is ready. Otherwise everything goes off.
    void turnKey();
    /// The start sound is playing.
    bool cranking() const;

private:
    /// What keeps the engine from starting: nothing, or the term that says it, empty where another warning does.
    std::optional<std::string_view> whyNot() const;
    void start();
    void stop();
    /// At once if the delay is 0, and never if the engine is stopped before.
    void whileStarting(float delay, std::function<void()> step);
};

} // namespace rw
