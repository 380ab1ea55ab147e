#pragma once

#include "content/city/city.hpp"

namespace rw::content {

/// Adds the road test's referee, checkers, guidance and stopped truck to the city, and extends the rig with the
/// referee's part of the screen. Free driving has all of it too, but is not judged.
void addRoadTest(Scene& scene, const City& city, RigSettings& rig);

} // namespace rw::content
