#include "engine/physics/internal/contact_events.hpp"

#include "engine/scene/script.hpp"

namespace rw::physics {
namespace {

constexpr std::array kTriggerCallbacks{&Script::onTriggerEnter, &Script::onTriggerStay, &Script::onTriggerExit};
constexpr std::array kCollisionCallbacks{&Script::onCollisionEnter, &Script::onCollisionStay, &Script::onCollisionExit};

Object& mainObjectOf(const Collider& collider) {
    const Ref<Body> body = collider.body();
    return body ? body->object() : collider.object();
}

void turnAround(ContactEvents::Event& event) {
    std::swap(event.first, event.second);
    event.relativeVelocity = -event.relativeVelocity;
    event.impulse = -event.impulse;
    for (ContactPoint& point : event.points)
        point.normal = -point.normal;
}

} // namespace

void ContactEvents::deliver() {
    for (Event& event : events_) {
        // An earlier callback may have switched one off. Once begun, though, an event reaches both sides.
        if (!event.first->running() || !event.second->running())
            continue;
        deliverToFirst(event);
        turnAround(event);
        deliverToFirst(event);
    }
    events_.clear();
}

void ContactEvents::findReceivers(const Collider& collider) {
    const auto addScriptsOf = [this](const Object& object) {
        for (const auto& component : object.components())
            if (component->isScript())
                receivers_.push_back(static_cast<Script*>(component.get()));
    };
    receivers_.clear();
    addScriptsOf(collider.object());
    if (const Object& main = mainObjectOf(collider); &main != &collider.object())
        addScriptsOf(main);
}

void ContactEvents::deliverToFirst(const Event& event) {
    findReceivers(*event.first);
    if (receivers_.empty())
        return;
    const Collision collision{*event.first,           *event.second, mainObjectOf(*event.second),
                              event.relativeVelocity, event.impulse, {event.points.data(), event.pointCount}};
    const auto notify = [&](Script& script) {
        if (event.trigger)
            (script.*kTriggerCallbacks[std::size_t(event.phase)])(*event.second);
        else
            (script.*kCollisionCallbacks[std::size_t(event.phase)])(collision);
    };
    for (Script* script : receivers_)
        runGuarded(*script, [&notify, script] { notify(*script); });
}

} // namespace rw::physics
