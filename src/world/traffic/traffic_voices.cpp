/*
 * Keeps a few engine loops playing out of the list that TrafficEngines shares across the scene. On
 * a timer, choose() drops dead entries, ranks the audible vehicles by distance, and stops and
 * starts loops until heard_ matches the nearest ones. Between polls a frame only bends the pitch
 * of what is in heard_, and disabling the script silences it.
 */
#include "world/traffic/traffic_voices.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "world/traffic/aicar.hpp"

namespace rw {

void TrafficVoices::onFrame() {
    // The timer starts at zero, so the first frame chooses at once.
    if ((untilPoll_ -= deltaTime()) <= 0) {
        untilPoll_ = pollEvery;
        choose();
    }
    for (const TrafficEngines::Engine& engine : heard_)
        if (engine.car && engine.sound) {
            // With the default settings, 30 km/h gives a pace of 0.5 and a pitch of 1 + 0.9 * 0.5
            // = 1.45.
            const float pace = std::clamp(engine.car->currentSpeed / fullSpeed, 0.0f, 1.0f);
            engine.sound->pitch = idlePitch + (fullPitch - idlePitch) * pace;
        }
}

void TrafficVoices::onDisable() {
    for (const TrafficEngines::Engine& engine : std::exchange(heard_, {}))
        silence(engine);
}

// Only vehicles that drive themselves: one that the player has taken has its own engine, and a parked one is off.
bool TrafficVoices::audible(const TrafficEngines::Engine& engine) const {
    return engine.car && engine.sound && engine.car->object().active() &&
           engine.car->AICarDrive == AICAR::Driver::Traffic;
}

void TrafficVoices::silence(const TrafficEngines::Engine& engine) {
    if (engine.sound)
        engine.sound->stop();
}

void TrafficVoices::choose() {
    std::vector<TrafficEngines::Engine>& all = scene().shared<TrafficEngines>().engines;
    // This must come before the loop below, which keeps pointers into the vector.
    std::erase_if(all, [](const TrafficEngines::Engine& engine) { return !engine.car || !engine.sound; });

    const Vec3 here = object().position();
    std::vector<std::pair<float, const TrafficEngines::Engine*>> near;
    for (const TrafficEngines::Engine& engine : all)
        if (const float away = lengthSquared(engine.car->object().position() - here);
            away < reach * reach && audible(engine))
            near.emplace_back(away, &engine);
    const std::size_t kept = std::min(voices, near.size());
    std::ranges::partial_sort(near, near.begin() + std::ptrdiff_t(kept), {},
                              &std::pair<float, const TrafficEngines::Engine*>::first);
    near.resize(kept);

    const auto chosen = [&](const TrafficEngines::Engine& engine) {
        // heard_ holds copies and near points into the shared list, so entries are matched by
        // their sound and not by address.
        return std::ranges::any_of(near, [&](const auto& pick) { return pick.second->sound == engine.sound; });
    };
    for (const TrafficEngines::Engine& engine : heard_)
        if (!chosen(engine))
            silence(engine);
    std::vector<TrafficEngines::Engine> next;
    for (const auto& [away, engine] : near) {
        // A loop that was already chosen plays on instead of starting again.
        if (!engine->sound->isPlaying())
            engine->sound->play();
        // A copy, since vehicles added before the next poll may move the shared vector's storage.
        next.push_back(*engine);
    }
    heard_ = std::move(next);
}

} // namespace rw
