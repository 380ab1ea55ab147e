// The rigs of an online race.
#pragma once

#include "content/rig/player_rig.hpp"
#include "engine/ui/graphics.hpp"

namespace rw::content {

/// Gives a rig what racing online takes: the sensors, which GridStart hands to the vehicle, and the streams. Whoever
/// extends it further finds GridStart and ChkTriggerMP in it.
void fitForOnlineRace(RigSettings& rig, ui::Text& placeDisplay);

/// Returns the template that players spawn: its owner gets a whole rig, and the others a light copy of the vehicle.
/// It also defines the resource "CarLoading", for a race without a room.
TemplatePtr defineOnlineRig(Scene& scene, RigSettings settings);

} // namespace rw::content
