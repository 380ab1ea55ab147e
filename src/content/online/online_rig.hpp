// The rigs of an online race.
#pragma once

#include "content/rig/player_rig.hpp"
#include "engine/ui/graphics.hpp"

namespace rw::content {

/// Gives a rig what racing online takes: a network view, a standing start, the sensors and the streams. Whoever
/// extends it further finds GridStart and ChkTriggerMP in it.
void fitForOnlineRace(RigSettings& rig, ui::Text& placeDisplay);

/// The template that players spawn. Its owner gets the whole of `ownRig`, and the others a light copy of the vehicle.
TemplatePtr defineOnlineRig(Scene& scene, TemplatePtr ownRig);

} // namespace rw::content
