// The panels of an online race, and the dialog that it shares with the lobby.
#pragma once

#include "content/ui/widgets.hpp"

namespace rw {
class ConnectionWatch;
}

namespace rw::content {

/// With its dialog, on a canvas over all others.
ConnectionWatch& addConnectionWatch(Scene& scene);

// These are layouts only, and start hidden.

/// At the side, since the others still race.
struct FinishPanel {
    Ref<Object> root;
    std::vector<Ref<ui::Text>> lines; ///< Each on a row of its own.
    Ref<Object> countdown;
    Ref<ui::Text> seconds;
    Ref<ui::Button> lobby, home; ///< "ReturnToLobby" and "Disconnect", side by side in one box
};
FinishPanel addFinishPanel(Object& canvas, std::size_t places);

struct RaceMenu {
    Ref<Object> root;
    Ref<ui::Button> resume, recover, lobby, home; ///< "Pause", "playagainbtn", "ReturnToLobby", "Disconnect"
};
RaceMenu addRaceMenu(Object& canvas);

struct ReturnPanel {
    Ref<Object> root;
    Ref<ui::Text> reason;
};
ReturnPanel addReturnPanel(Object& canvas);

} // namespace rw::content
