// What the road test adds to the driving screen: layout and looks only.
#pragma once

#include "cockpit/road_test/guidance.hpp"
#include "content/screens/driving_screen.hpp"

namespace rw::content {

/// All of it starts hidden.
struct RoadTestScreen {
    GuidanceBanner banner;
    Ref<ui::Image> lanePicture; ///< The lanes ahead, with those to take lit. Show its parent, "navi2".
    Ref<Object> briefing;
    Ref<ui::Text> tip;
};

RoadTestScreen addRoadTestScreen(const DrivingScreen& screen, bool manual);

} // namespace rw::content
