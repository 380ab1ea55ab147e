/*
 * Turns hovering on or off in two steps: begin flips the controller at once and returns a wait in
 * seconds, and arrive then settles wheels, calipers and shadow. The wheels fold in arrive, after
 * the kind's delay, but unfold in begin, so that their clips can run before arrive disables the
 * animators.
 */
#include "vehicle/hover/hover_toggle.hpp"

#include "engine/animation/animator.hpp"
#include "vehicle/hover/hovercraft_controller.hpp"
#include "vehicle/parts/kind_table.hpp"

namespace rw {
namespace {

// clang-format off
const HoverKind kKinds[] = {
    {"G70Hover"},
    {"LykanHover"},
    {"MclarenHover"},
    {"VenenoHover"},
    {"TeslaHover", 0.5f, {{"TeslaHoverFLUp", "TeslaHoverFLDown"}, {"TeslaHoverFRUp", "TeslaHoverFRDown"},
                          {"TeslaHoverRLUp", "TeslaHoverRLDown"}, {"TeslaHoverRRUp", "TeslaHoverRRDown"}}, true},
    {"N74Hover", 0.5f, {{"N74WheelFLUp", "N74WheelFLDown"}, {"N74WheelFRUp", "N74WheelFRDown"},
                        {"N74WheelRLUp", "N74WheelRLDown"}, {"N74WheelRRUp", "N74WheelRRDown"}}},
    {"MustangHover", 1, {{"MustangFL_Up", "MustangFL_Down"}, {"MustangFR_Up", "MustangFR_Down"},
                         {"MustangRL_Up", "MustangRL_Down"}, {"MustangRR_Up", "MustangRR_Down"}}, true},
    {"BolideHover", 1, {{"BolideFL", "BolideFLUP"}, {"BolideFR", "BolideFRUP"},
                        {"BolideRL", "BolideRLUP"}, {"BolideRR", "BolideRRUP"}}},
    {"SianHover", 1, {{"SianFL", "SianFLUP"}, {"SianFR", "SianFRUP"},
                      {"SianRL", "SianRLUP"}, {"SianRR", "SianRRUP"}}, true},
};
// clang-format on

} // namespace

const HoverKind& hoverKind(std::string_view className) {
    return kindNamed(kKinds, className);
}

float HoverToggle::begin(bool on) {
    // Airm flips the state rather than taking the wanted one, so an extra or missed call would
    // leave button and craft opposed.
    imt2->Airm();
    if (on)
        return kind_.delay;
    for (std::size_t i = 0; i < wheels.size(); ++i)
        wheels[i]->play(kind_.wheelStates[i].close);
    return kUnfoldTime;
}

void HoverToggle::arrive(bool on) {
    // Each wheel needs its own entry in wheelStates, so a kind without states needs an empty
    // wheels list. Where calipers hide, there may be at most four wheels.
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        wheels[i]->setEnabled(on);
        if (on)
            wheels[i]->play(kind_.wheelStates[i].open);
        if (kind_.hidesCalipers)
            calipers[i]->setActive(!on);
    }
    groundShadow->setActive(!on);
}

} // namespace rw
