// What a script includes: its base class, with objects, scenes, routines and events.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/event.hpp"
#include "engine/scene/game.hpp"
#include "engine/scene/routine.hpp"
#include "engine/scene/scene.hpp"

namespace rw {

class Collider;
class PhysicsWorld;
struct Collision;

/// A component that holds rules of the game.
class Script : public Component {
public:
    // Contacts reach the scripts on both colliders' objects and on their bodies' objects, enabled or not.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionStay(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}

    // Delayed calls run on scaled time, survive disabling and deactivation, and die with the script.

    void after(float delay, std::string_view name, std::function<void()> call);
    template <class Self>
    void after(float delay, std::string_view name, void (Self::*method)()) {
        after(delay, name, [this, method] { (static_cast<Self*>(this)->*method)(); });
    }
    void every(float firstDelay, float interval, std::string_view name, std::function<void()> call);
    template <class Self>
    void every(float firstDelay, float interval, std::string_view name, void (Self::*method)()) {
        every(firstDelay, interval, name, [this, method] { (static_cast<Self*>(this)->*method)(); });
    }
    /// Cancels every pending call of that name.
    void cancelCalls(std::string_view name);
    void cancelAllCalls();
    bool isCallPending(std::string_view name) const;

    // A routine runs at once up to its first wait. It survives disabling, and ends when the object is deactivated;
    // on an inactive object it does not start.

    void startRoutine(Routine routine, std::string_view name = {});
    void stopRoutines(std::string_view name);
    void stopAllRoutines();

    // The game's services, in short.

    /// Scaled seconds of this frame; inside a physics step, of the step.
    float deltaTime() const { return clock().deltaTime(); }
    Clock& clock() const { return game().clock(); }
    Random& random() const { return game().random(); }
    Input& input() const { return game().input(); }
    Preferences& prefs() const { return game().prefs(); }
    Display& display() const { return game().display(); }
    AudioMixer& audio() const { return game().audio(); }
    Speech& speech() const { return game().speech(); }
    PhysicsWorld& physics() const;
    /// The text of a term in the player's language.
    const std::string& translate(std::string_view term) const;
};

} // namespace rw
