// The small handlers behind the menu's buttons.
#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/scene/script.hpp"

namespace rw {

class Languagemenu final : public Script {
public:
    Ref<AudioSource> ButtonSound;
    Ref<Object> LanguageMenu;
    Ref<Object> GinungButton; ///< The Korean menu's shortcut to the function test.

    /// A language button calls both, with its number and its culture name.
    void buttonclick(int butnum);
    void buttonclick2(std::string lang);
    void language();
};

/// Opens the choice of where free driving starts.
class FreeJuhangmenu final : public Script {
public:
    Ref<AudioSource> ButtonSound;
    Ref<Object> FreeJuhangMenu;

    void FreeJuhang();
};

class ButtonScript final : public Script {
public:
    void Settings();
    void Return();
    void Practice();
    void Exit() { game().quit(); }
};

class PauseStop final : public Script {
public:
    void PauseStop2() { clock().timeScale = 0; }
};

/// The quit dialog's ways to the game's store page.
class Exit final : public Script {
public:
    void Btn_Ads();
    void Btn_Close();
};

/// Makes the canvas on its object fit the screen's tighter side.
class canvasCs final : public Script {
public:
    void onCreate() override;
};

} // namespace rw
