#pragma once

#include <optional>
#include <vector>

#include "cockpit/gear_swich.hpp"
#include "engine/physics/body.hpp"

namespace rw {

/// The body of the car or of the motorbike, whichever is driven.
Body& drivenBody(const GearSwich& cockpit);

/// The player's side of a standing start. Three seconds are too few for belt, key, parking brake and lever, so the
/// car stands ready on the grid, and is held there until it is released.
class GridStart final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    Ref<Object> sensor; ///< For checkpoints. It is handed to the vehicle, which exists only from the start on.
    /// Otherwise nothing holds the vehicle or readies it: the player starts it and drives off when they like.
    bool standing = true;

    /// Moves the vehicle to another place on the same level, and holds it there: at once, or as soon as it is built.
    void holdAt(const Pose& ground);
    void release() { setHeld(false); }

    void onStart() override;

private:
    Routine makeReady();
    void setHeld(bool held);

    bool built_ = false;
    std::optional<Pose> place_; ///< Where to take the vehicle once it is built.
};

/// On the object that the countdown shows at the go: it lets every car off the grid.
class StartRelease final : public Script {
public:
    Ref<GridStart> player;

    void onEnable() override;
};

/// Films the player's vehicle before or after a race, with the driving interface put away.
class TracksideCamera final : public Script {
public:
    Ref<GearSwich> cockpit;
    Vec3 offset, aim; ///< m in the vehicle's axes; a long vehicle is filmed from further away

    void onLateFrame() override;
    void onDisable() override;

private:
    std::vector<Ref<Object>> putAway_;
};

} // namespace rw
