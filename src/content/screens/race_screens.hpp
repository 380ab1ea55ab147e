// The screens of a race: layouts only. The read-outs fit round the driving screen's rear mirror.
#pragma once

#include <array>

#include "content/ui/widgets.hpp"

namespace rw::content {

struct RaceReadouts {
    Ref<Object> root;
    Ref<ui::Text> place;                    ///< "PosDisplay"
    Ref<ui::Text> lap, laps;                ///< "LapCounter" of "LapRequirement"
    Ref<ui::Text> minutes, seconds, tenths; ///< The race clock.
};
RaceReadouts addRaceReadouts(Object& canvas);

/// The large number in the middle of the screen; it starts hidden.
ui::Text& addCountdown(Object& canvas);

struct CountRow {
    Ref<ui::Button> minus, plus; ///< "<name>Down" and "<name>Up"
    Ref<ui::Text> count;         ///< "<name>s"
};
CountRow addCountRow(Object& parent, const std::string& name, const Placement& placement, std::string term);

struct RaceSetupPanel {
    Ref<Object> root;
    CountRow laps, opponents;
    Ref<ui::Button> play, home; ///< "Play" and "homebtn"
};
RaceSetupPanel addRaceSetupPanel(Object& canvas, bool timeAttack);

struct LapTimerPanel {
    Ref<Object> root;
    Ref<ui::Text> lap, best, penalty, countdown;
    std::array<Ref<Object>, 4> wheelsOff; ///< Warning marks, front left first.
};
LapTimerPanel addLapTimerPanel(Object& canvas);

struct ResultPanel {
    Ref<Object> root; ///< It starts hidden.
    Ref<ui::Text> place;
    Ref<ui::Button> restart, home; ///< "Restart" and "homebtn"
};
ResultPanel addResultPanel(Object& canvas, bool won);

} // namespace rw::content
