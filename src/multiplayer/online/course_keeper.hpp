#pragma once

#include "cockpit/gear_swich.hpp"

namespace rw {

/// Puts the player's vehicle back at its last checkpoint when it has left the course. Other players' cars do not yield,
/// so they can press it through a wall or the ground.
class CourseKeeper final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    /// This is where the cockpit's replay leads from now on, too.
    void remember(const Object& checkpoint);

    void onStart() override { every(0.5f, 0.5f, "check", &CourseKeeper::check); }

private:
    void check();
};

} // namespace rw
