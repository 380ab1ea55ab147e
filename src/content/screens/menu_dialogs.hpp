// The dialogs of the main menu. Each function returns the script or object that opens its dialog.
#pragma once

#include "content/ui/widgets.hpp"
#include "shell/menu/menu_buttons.hpp"
#include "shell/modes/loading_screen.hpp"
#include "shell/options/main_setting.hpp"

namespace rw::content {

Languagemenu& addLanguageDialog(Object& canvas, AudioSource& click);
/// The places where free driving can start: one card for each topic "start.0", "start.1"... that has texts.
FreeJuhangmenu& addStartPointDialog(Object& canvas, LoadingScreen& loading);
Object& addOptionsDialog(Object& canvas, AudioSource& click);
/// The world behind it stands still; `opener` is the button that asks.
void addQuitDialog(Object& canvas, ui::Button& opener, AudioSource& click);

/// Connects the toggles that `options` has to its handlers.
void bindOptionToggles(MainSetting& options);

} // namespace rw::content
