#pragma once

#include "engine/scene/script.hpp"
#include "engine/ui/controls.hpp"

namespace rw {

/// The options panel, in the menu and in the pause menu. Each handler takes its toggle's new state.
class MainSetting final : public Script {
public:
    Ref<ui::Toggle> m_audio;
    Ref<ui::Toggle> m_Person; ///< On for the man. Like m_FPS, only in the main menu.
    Ref<ui::Toggle> m_FPS;    ///< On for 60 frames a second.
    Ref<ui::Toggle> m_Nitro, m_Damage, m_Navi;
    Ref<Object> PersonMan, PersonWoman;

    void DisableAudioButton(bool on);
    void DisablePersonButton(bool on);
    void FPSButton(bool on);
    void NitroButton(bool on);
    void DamageButton(bool on);
    void NaviButton(bool on);

    void onCreate() override;

private:
    void showDriver(bool man);
};

/// Shows the sunglasses once they have been picked up.
class EtcChk final : public Script {
public:
    Ref<Object> Sunglass;  ///< The glasses as worn.
    Ref<Object> Sunglass2; ///< What shows while they are still to be found.

    void OnDisble() { Sunglass->hide(); }

    void onEnable() override;
};

} // namespace rw
