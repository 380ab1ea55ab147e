/*
 * Loads the stored options into the panel's toggles when it is created, and stores each toggle's
 * change at once. Sound, driver and frame rate also take effect right away; nitro, damage and
 * navigator are only stored here. The first three are kept inverted, with 0 for on, while the
 * other three use 1 for on. A second script shows the worn sunglasses once they are found.
 */
#include "shell/options/main_setting.hpp"

#include "common/mode.hpp"
#include "engine/services/display.hpp"
#include "shell/options/stored_options.hpp"

namespace rw {

void MainSetting::onCreate() {
    m_audio->setOn(prefs().getInt(pref::AudioActive) == 0);
    if (m_Person) {
        m_Person->setOn(prefs().getInt(pref::PersonActive) == 0);
        showDriver(m_Person->isOn());
    }
    if (m_FPS)
        m_FPS->setOn(prefs().getInt(pref::FPSActive) == 0);
    m_Nitro->setOn(prefs().getInt(pref::NitroActive) == 1);
    applyStoredSound(game());
    // The function test has neither damage nor a navigator.
    if (storedMode(prefs()) != Mode::FunctionTest) {
        m_Damage->setOn(prefs().getInt(pref::DamageActive) == 1);
        m_Navi->setOn(prefs().getInt(pref::NaviActive) == 1);
    }
}

void MainSetting::DisableAudioButton(bool on) {
    // Stored before applyStoredSound, which reads this key back to decide on muting.
    prefs().setInt(pref::AudioActive, !on);
    applyStoredSound(game());
}

void MainSetting::DisablePersonButton(bool on) {
    prefs().setInt(pref::PersonActive, !on);
    showDriver(on);
}

void MainSetting::FPSButton(bool on) {
    prefs().setInt(pref::FPSActive, !on);
    display().verticalSync = false;
    display().targetFrameRate = on ? 60 : 30;
}

void MainSetting::NitroButton(bool on) {
    prefs().setInt(pref::NitroActive, on);
}

void MainSetting::DamageButton(bool on) {
    prefs().setInt(pref::DamageActive, on);
}

void MainSetting::NaviButton(bool on) {
    prefs().setInt(pref::NaviActive, on);
}

void MainSetting::showDriver(bool man) {
    PersonMan->setActive(man);
    PersonWoman->setActive(!man);
}

void EtcChk::onEnable() {
    // For a value other than 1 the worn glasses are hidden and Sunglass2 is left as it is.
    const bool found = prefs().getInt(pref::Sunglass) == 1;
    Sunglass->setActive(found);
    if (found)
        Sunglass2->hide();
}

} // namespace rw
