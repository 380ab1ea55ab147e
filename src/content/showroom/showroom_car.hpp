#pragma once

#include "common/car_slot.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/scene.hpp"

namespace rw::content {

/// One car of the carousel, with its paint and its exploded view. `buttonRow` is a stack in the selection view that
/// shows with this car alone: the place for the buttons that work its doors, trunk and the like.
TemplatePtr defineShowroomCar(Scene& scene, CarSlot slot, Ref<Object> buttonRow, Ref<AudioSource> changeSound);

} // namespace rw::content
