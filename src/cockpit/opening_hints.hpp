#pragma once

#include "cockpit/gear_swich.hpp"

namespace rw {

/// Talks the player from the seat belt to pulling away, once in every scene but the function test. It keeps its
/// place in the cockpit's `audiovar`, which the road test carries on from Driving.
class OpeningHints final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    /// Named for what each waits for.
    enum Step : int { Begin = 0, Belt = 1, Key = 2, ParkingBrake = 3, Gear = 4, Signal = 5, Driving = 6 };

    void update();

private:
    bool done(Step step) const;
    void enter(Step step);
    std::optional<Message> messageOf(Step step) const;
};

} // namespace rw
