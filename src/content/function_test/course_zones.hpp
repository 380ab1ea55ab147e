// What judges the function test's course, made from the same plan that paints it.
#pragma once

#include "cockpit/function_test/scene_ginung.hpp"
#include "cockpit/function_test/stages.hpp"
#include "content/function_test/test_grounds.hpp"

namespace rw::content {

/// The plan's zones, and sensors along its yellow lines and kerbs, below the grounds' root.
void addCourseZones(Object& root, const TestGrounds& grounds, SceneGinung& course);

/// Each stage's start, and the hidden gate at which it ends.
std::array<Stages::Place, Stages::Count> addStagePlaces(Object& root, const TestGrounds& grounds);

/// Gives each wheel a collider that only kerbs notice.
void addTyreSensors(const CarControleScriptAndroid& car);

} // namespace rw::content
