#pragma once

#include <vector>

#include "engine/physics/collider.hpp"

namespace rw {
class Script;
}

namespace rw::physics {

/// The contacts of one step, held back until the simulation is done, so that scripts may change anything.
///
/// A collider that is switched off or destroyed leaves whatever it was touching: the other side hears an exit, at once,
/// or during a delivery as soon as the event in hand has reached both sides. The side that went hears nothing. One that
/// goes before its enter was heard takes that enter back, and neither is heard.
class ContactEvents {
public:
    enum class Phase { Enter, Stay, Exit };

    /// As `first` sees it.
    struct Event {
        Collider* first = nullptr;
        Collider* second = nullptr;
        Phase phase = Phase::Enter;
        bool trigger = false;
        Vec3 relativeVelocity;
        Vec3 impulse;
        std::array<ContactPoint, 4> points;
        std::size_t pointCount = 0;
        bool takenBack = false; ///< An enter whose second side went before it was heard.
    };

    void add(const Event& event) { events_.push_back(event); }
    void deliver();
    /// An exit for `first`, whose partner `second` is going now.
    void depart(const Event& event);

private:
    void findReceivers(const Collider& collider);
    void deliverToFirst(const Event& event);
    void deliverDepartures();

    // Plain pointers are enough: nothing is destroyed before the end of the frame, and a collider that is destroyed
    // departs first.
    std::vector<Event> events_;
    std::size_t next_ = 0; ///< In events_: the first not yet delivered.
    bool delivering_ = false;
    std::vector<Event> departures_;
    bool deliveringDepartures_ = false;
    std::vector<Script*> receivers_;
};

} // namespace rw::physics
