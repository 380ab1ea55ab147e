#pragma once

#include "cockpit/gear_swich.hpp"

namespace rw {

class Text3D;

/// The speed as a number, on the screen and on the dashboard.
class SpeedDisplay final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    Ref<ui::Text> speedtext;
    Ref<Text3D> dashboard; ///< From the model.

    void update();
};

} // namespace rw
