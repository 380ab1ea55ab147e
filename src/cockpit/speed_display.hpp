#pragma once

#include "cockpit/gear_swich.hpp"

namespace rw {

class Text3D;

/// The speed as a number, on the screen and on the dashboard, and the needles of the dashboard's two dials.
class SpeedDisplay final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    Ref<ui::Text> speedtext;
    // From the model
    Ref<Text3D> dashboard;
    Ref<Object> speedNeedle, powerNeedle; ///< Each turns about its z axis, and points up at half scale.

    void update();

private:
    void turnNeedles();

    float power_ = 0; ///< Share of its dial.
};

} // namespace rw
