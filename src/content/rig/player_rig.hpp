// The player's car with its cockpit, cameras and interface. A driving scene needs one call:
//
//     addPlayerRig(scene, {.start = grounds.start});
#pragma once

#include <functional>

#include "common/tags.hpp"
#include "content/rig/rig.hpp"
#include "vehicle/car/car_build.hpp"

namespace rw::content {

struct RigSettings {
    Pose start; ///< On the ground.
    StartPoints startPoints{};
    /// The car's tag in the modes that set none themselves: all but the road test and free driving.
    tag::Tag tag = tag::FreeJuhang;
    /// False where an instructor says when the key may be turned.
    bool keyReady = true;
    /// Otherwise, outside the tests, a driver who can walk begins by getting in.
    bool startsSeated = false;
    /// Adds what only this scene's rig has, such as a referee. It runs before anything in the rig wakes.
    std::function<void(const Rig&)> extend{};
};

/// Defines the resource "CarLoading" without creating a rig.
TemplatePtr defineRig(Scene& scene, RigSettings settings);
/// Defines it, and adds the loader that creates the rig when the scene wakes.
void addPlayerRig(Scene& scene, RigSettings settings);

} // namespace rw::content
