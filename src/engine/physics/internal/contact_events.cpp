/*
 * Plays a step's queued contacts to the scripts on both colliders, one event after another, and
 * fits in the exits of colliders that go meanwhile. `deliver` hands each event to its first side,
 * turns it around and hands it over again. `depart` takes back an enter that still waits in the
 * queue, or else adds an exit to a second list, drained after the event in hand or, outside a
 * delivery, at once. Both lists end in `deliverToFirst`, which gathers the receivers in one shared
 * buffer.
 */
#include "engine/physics/internal/contact_events.hpp"

#include "engine/scene/script.hpp"

namespace rw::physics {
namespace {

// Indexed by `Phase`, here and in the next table, so the order must stay enter, stay, exit.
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

// In either order, since a departure puts the side that stays first, while the queued enter may
// have it second.
bool sameTwo(const ContactEvents::Event& a, const ContactEvents::Event& b) {
    return (a.first == b.first && a.second == b.second) || (a.first == b.second && a.second == b.first);
}

} // namespace

void ContactEvents::deliver() {
    delivering_ = true;
    // By index, since a callback may take back a later enter.
    for (next_ = 0; next_ < events_.size();) {
        // `next_` moves on before any callback runs, so `depart` cannot take back the event in
        // hand: a collider that goes during its own enter still causes an exit.
        Event& event = events_[next_++];
        // An earlier callback may have switched one off. Once begun, though, an event reaches both sides.
        if (!event.takenBack && event.first->running() && event.second->running()) {
            deliverToFirst(event);
            turnAround(event);
            deliverToFirst(event);
        }
        deliverDepartures();
    }
    events_.clear();
    next_ = 0;
    delivering_ = false;
}

void ContactEvents::depart(const Event& event) {
    const auto unheard =
        std::ranges::find_if(events_.begin() + std::ptrdiff_t(next_), events_.end(), [&](const Event& due) {
            return due.phase == Phase::Enter && !due.takenBack && sameTwo(due, event);
        });
    if (unheard != events_.end()) {
        unheard->takenBack = true;
        return;
    }
    departures_.push_back(event);
    if (!delivering_)
        deliverDepartures();
}

void ContactEvents::deliverDepartures() {
    // An exit may switch off more; those wait their turn here.
    if (std::exchange(deliveringDepartures_, true))
        return;
    // By index and with a copy, because a callback may append departures and so move the vector's
    // storage.
    for (std::size_t i = 0; i < departures_.size(); ++i) {
        const Event event = departures_[i];
        // Within an object that is being switched off, colliders go after its scripts.
        if (event.first->running() && event.first->object().active())
            deliverToFirst(event);
    }
    departures_.clear();
    deliveringDepartures_ = false;
}

void ContactEvents::findReceivers(const Collider& collider) {
    const auto addScriptsOf = [this](const Object& object) {
        for (const auto& component : object.components())
            if (component->isScript() && !component->dying())
                receivers_.push_back(static_cast<Script*>(component.get()));
    };
    receivers_.clear();
    addScriptsOf(collider.object());
    // A collider on a child object also tells the scripts of its body's object; where both are the
    // same object, its scripts are added just once.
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
    // This walks a member that `findReceivers` refills. A `depart` from a callback leaves it
    // alone, as the two delivering flags make it only queue its exit.
    for (Script* script : receivers_)
        runGuarded(*script, [&notify, script] { notify(*script); });
}

} // namespace rw::physics
