/*
 * Runs a nitro button by its row in a table that ties a class name to a way of switching and a
 * boost. Every change, whether from a press, a release or the script being enabled or disabled,
 * goes through set(), which keeps the flag, the picture and the boost in step.
 */
#include "vehicle/parts/nitro_button.hpp"

#include "vehicle/parts/kind_table.hpp"

namespace rw {
namespace {

using enum NitroKind::Action;
using Levels = Boost::Levels;

// Rows without an action get Hold and an empty boost from NitroKind's defaults.
const NitroKind kKinds[] = {
    {"NitroChk", Hold, {Levels{3000, 700}}},
    {"NitroChkLafe", Hold, {Levels{1700, 700}}},
    {"NitroChkLykan", Hold, {Levels{1700, 600}}},
    {"NitroChkMclaren", Hold, {Levels{1800, 500}}},
    {"NitroChkSian", Hold, {Levels{1800, 500}}},
    {"NitroChkVeneno", WhileEnabled, {Levels{1700, 700}}},
    {"NitroChkBolide", Toggle, {Levels{3300, 750}, Levels{40000, 10000}}},
    {"NitroChkCamaro", Toggle, {Levels{1200, 500}}},
    {"NitroChkG70", Toggle, {Levels{1000, 500}}},
    {"FirstSceneNitro"},
    {"NitroChkMclaren_FirstScene"},
    {"NitroChkSian2"},
};

} // namespace

const NitroKind& nitroKind(std::string_view className) {
    return kindNamed(kKinds, className);
}

void NitroButton::onEnable() {
    if (kind_.action == WhileEnabled)
        set(true);
}

void NitroButton::onDisable() {
    if (kind_.action == WhileEnabled)
        set(false);
}

void NitroButton::set(bool on) {
    Nchk = on;
    if (picture.image)
        picture.show(on);
    boosted.apply(kind_.boost, on);
}

} // namespace rw
