#pragma once

#include "shell/modes/loading_screen.hpp"
#include "shell/showroom/demo_manager.hpp"

namespace rw::content {

/// The wordmark, the mode cards, the toolbar and the dialogs behind it, wired to the showroom.
void addMainMenu(Object& canvas, DemoManager& showroom, LoadingScreen& loading);

} // namespace rw::content
