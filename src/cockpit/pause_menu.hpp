#pragma once

#include <vector>

#include "cockpit/gear_swich.hpp"

namespace rw {

namespace ui {
class Toggle;
}

/// The pause menus of the car and of the driver on foot, and the ways out of the scene.
class PauseMenu final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    std::vector<Ref<Object>> menu;       ///< Shown for every vehicle.
    std::vector<Ref<Object>> carChoices; ///< Steering and pedal style; not for the motorbike.
    std::vector<Ref<Object>> menuOnFoot;
    Ref<Object> CONTINUEButton;
    Ref<ui::Toggle> touchPedals, slidePedals;
    Ref<ui::Toggle> damage;

    void open();
    void resume();
    /// The back key opens the menu, and closes it again.
    void back();
    /// On foot the world goes on behind the menu.
    void openOnFoot();
    void resumeOnFoot();
    void onFrame() override;

    void replay();
    void goHome();
    void quit();
    void leaveRace();

private:
    void showOptions();
    /// Hides both menus, and lets time and sound run.
    void close();
    void walkerPaused(bool paused);
};

} // namespace rw
