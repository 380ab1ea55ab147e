// The tyre settings. Its parts are direct children of `panel`, all hidden at first.
#pragma once

#include "content/ui/widgets.hpp"

namespace rw::content {

struct TuningRow {
    Ref<Object> row; ///< Show and hide this.
    Ref<ui::Slider> slider;
    Ref<ui::Text> value; ///< For a script to fill. The driven wheels have none: their stops are labelled.
};

struct TuningPanel {
    Ref<Object> back;       ///< "Tiremenuback"
    Ref<Object> title;      ///< "Tiretext"
    Ref<ui::Button> close;  ///< "OkButton"
    Ref<ui::Button> reset;  ///< "OkButton2"
    TuningRow grip;         ///< "TireSliderF1", 1..5, at 2
    TuningRow steering;     ///< "TireSliderR1", 20..200, at 100
    TuningRow rideHeight;   ///< "TireSliderHi", 0.05..0.3 m, at 0.1
    TuningRow smoke;        ///< "TireSliderSM", 0..1, at 0.2
    TuningRow drivenWheels; ///< "TireSliderWD": 1 rear, 2 front, 3 all four
};

TuningPanel addTuningPanel(Object& panel);

} // namespace rw::content
