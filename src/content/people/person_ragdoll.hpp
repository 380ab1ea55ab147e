#pragma once

#include "content/people/person.hpp"
#include "engine/physics/ragdoll.hpp"

namespace rw::content {

/// Lets a figure fall. The Ragdoll is on its root, and its limbs rest on scenery alone.
Ragdoll& addRagdoll(const Person& person);

} // namespace rw::content
