#pragma once

#include "cockpit/penalty_panel.hpp"
#include "content/ui/widgets.hpp"

namespace rw::content {

/// A hidden panel on a canvas of its own, with the buttons "gamjumokwin", "playagainbtn" and "homebtn".
PenaltyPanel addPenaltyPanel(Object& parent, std::string name);

} // namespace rw::content
