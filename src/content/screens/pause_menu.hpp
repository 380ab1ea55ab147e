// The pause menus. Their parts are direct children of `panel`, all hidden at first: the cockpit shows each by name.
#pragma once

#include "content/ui/widgets.hpp"

namespace rw::content {

struct PauseButtons {
    Ref<Object> back;       ///< "menuback": dims and covers the screen.
    Ref<ui::Button> resume; ///< "CONTINUEButton"
    Ref<ui::Button> replay; ///< "AGAINButton"
    Ref<ui::Button> home;   ///< "HOMEButton"
    Ref<ui::Button> quit;   ///< "EXITButton"
};

struct PauseMenu {
    PauseButtons buttons;
    // Two pairs of alternatives. Use onClick: it is raised only by the player.
    Ref<ui::Toggle> wheel;       ///< "HandleControl"; starts on.
    Ref<ui::Toggle> tilt;        ///< "TiltControl"
    Ref<ui::Toggle> touchPedals; ///< "TouchPedal"; starts on.
    Ref<ui::Toggle> slidePedals; ///< "SlidePedal"

    Ref<Object> options;        ///< "SoundControl": a column of the toggles below.
    Ref<ui::Toggle> sound;      ///< "SoundToggle"; starts on.
    Ref<ui::Toggle> nitro;      ///< "NitroControl"
    Ref<ui::Toggle> navigation; ///< "NaviControl"
    Ref<ui::Toggle> damage;     ///< "DamageControl"; starts hidden.
};

PauseMenu addPauseMenu(Object& panel);
/// The four buttons alone, for the driver on foot.
PauseButtons addShortPauseMenu(Object& panel);

} // namespace rw::content
