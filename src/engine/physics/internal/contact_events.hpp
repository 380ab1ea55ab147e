#pragma once

#include <vector>

#include "engine/physics/collider.hpp"

namespace rw {
class Script;
}

namespace rw::physics {

/// The contacts of one step, held back until the simulation is done, so that scripts may change anything.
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
    };

    void add(const Event& event) { events_.push_back(event); }
    void deliver();

private:
    void findReceivers(const Collider& collider);
    void deliverToFirst(const Event& event);

    // Plain pointers are enough: nothing is destroyed before the end of the frame.
    std::vector<Event> events_;
    std::vector<Script*> receivers_;
};

} // namespace rw::physics
