#pragma once

#include "engine/scene/scene.hpp"

namespace rw::content {

/// A wrapped present that turns under a beam of light, seen from far off, with the trigger that takes it. `className`
/// is a row of giftKinds(), such as "CarGift_Tesla"; hover gifts are blue and the others gold.
Object& addGift(Scene& scene, std::string_view className, Vec3 ground);

} // namespace rw::content
