/*
 * Hides the interface by fading its groups to zero alpha, while the folding of buttons deactivates
 * their objects. Both ways of hiding go through toggleInterface(), which flips HideUi and derives
 * the fades, mirrors and navigator from it.
 */
#include "cockpit/interface_hiding.hpp"

#include "cockpit/camera_views.hpp"

namespace rw {
namespace {

// The gauge while refuelling.
constexpr Vec3 kGaugeLift{0, 300, 0}; ///< Canvas units
// About 2.88 times the gauge's normal scale of 1.
constexpr float kGaugeScale = 1.5f / 0.52f;

} // namespace

void InterfaceHiding::toggleInterface() {
    GearSwich& cockpit = this->cockpit();
    cockpit.NaviActive = prefs().getInt(pref::NaviActive) == 1;
    HideUi = !HideUi;
    hideButton.show(HideUi);
    fade->alpha = HideUi ? 0 : 1;
    wheelFade->alpha = HideUi && cockpit.SWCameraV != CameraView::InCar ? 0 : 1;
    showFuelGauge();
    cockpit.parts.views->showMirrors();
    if (HideUi && colorwheelGOB)
        colorwheelGOB->hide();

    const bool inCity = cockpit.SceneChk == Mode::RoadTest || cockpit.SceneChk == Mode::FreeDriving;
    // In the city modes hiding always removes the map; elsewhere a map that is switched on stays.
    if (HideUi && (inCity || !cockpit.NaviActive))
        cockpit.showNavigator(false);
    else if (!HideUi && cockpit.NaviActive && cockpit.MultiChk)
        cockpit.showNavigator(true);
}

void InterfaceHiding::setHidden(bool hidden) {
    if (HideUi != hidden)
        toggleInterface();
    // Needed even when nothing was toggled, since refuelling may have begun or ended while the
    // interface stayed hidden.
    showFuelGauge();
}

void InterfaceHiding::showFuelGauge() {
    const bool enlarged = HideUi && cockpit().GasFillChk && cockpit().SceneChk != Mode::FunctionTest;
    fuelFade->alpha = HideUi && !enlarged ? 0 : 1;
    cockpit().ImgGas->setLocalPosition(enlarged ? kGaugeLift : Vec3());
    cockpit().ImgGas->setLocalScale(Vec3(enlarged ? kGaugeScale : 1));
}

void InterfaceHiding::toggleSecondaryButtons() {
    folded_ = !folded_;
    foldButton.show(!folded_);
    for (const Ref<Object>& buttons : secondaryButtons)
        buttons->setActive(!folded_);

    if (folded_) {
        // Looked up afresh at each fold, so unfolding reopens the group that was open last, or
        // none.
        const auto open = std::ranges::find_if(extraGroups, [](const auto& group) { return group->activeSelf(); });
        foldedGroup_ = open != extraGroups.end() ? *open : nullptr;
    }
    if (foldedGroup_)
        foldedGroup_->setActive(!folded_);
}

} // namespace rw
