/*
 * Turns button presses into stored preferences, menu visibility, scene loads and links, and fits a
 * canvas to the screen when it is created.
 */
#include "shell/menu/menu_buttons.hpp"

#include "common/build_settings.hpp"
#include "common/languages.hpp"
#include "common/pref_keys.hpp"
#include "common/scene_names.hpp"
#include "engine/services/display.hpp"
#include "engine/services/localisation.hpp"
#include "engine/ui/canvas.hpp"

namespace rw {

void Languagemenu::buttonclick(int butnum) {
    ButtonSound->play();
    prefs().setInt(pref::Language, butnum);
    // The shortcut shows for Korean only, and follows each new choice at once.
    GinungButton->setActive(butnum == kKorean.number);
    LanguageMenu->hide();
}

void Languagemenu::buttonclick2(std::string lang) {
    game().localisation().setLanguage(lang);
    // Moved only after setLanguage has had its use of the string.
    prefs().setString(pref::Language2, std::move(lang));
}

void Languagemenu::language() {
    ButtonSound->play();
    LanguageMenu->show();
}

void FreeJuhangmenu::FreeJuhang() {
    ButtonSound->play();
    FreeJuhangMenu->show();
}

void ButtonScript::Settings() {
    game().loadScene(scenes::SettingsIndex);
}

void ButtonScript::Return() {
    game().loadScene(scenes::MenuIndex);
}

void ButtonScript::Practice() {
    game().loadScene(scenes::Practice);
}

void Exit::Btn_Ads() {
    game().openLink(game().shared<BuildSettings>().storePageLink);
}

void Exit::Btn_Close() {
    // Without a store link the game just quits; otherwise the page is opened first.
    if (!game().shared<BuildSettings>().storePageLink.empty())
        Btn_Ads();
    game().quit();
}

void canvasCs::onCreate() {
    ui::Canvas& canvas = *object().get<ui::Canvas>();
    // A 2400 by 1080 screen over a 1280 by 720 reference gives 1.875 and 1.5; the height is
    // tighter, so it is matched.
    const Vec2 ratio = Vec2(display().size) / canvas.referenceSize;
    canvas.matchHeight = ratio.x > ratio.y ? 1 : 0;
}

} // namespace rw
