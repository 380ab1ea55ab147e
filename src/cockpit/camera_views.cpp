/*
 * Switches the cockpit between its camera views and shows the mirrors, readouts and car parts that
 * suit each. The current view is kept in the cockpit's SWCameraV, which select writes and the
 * other methods read. next steps through the views in a circle, and switchOff hides the current
 * one while the driver is on foot.
 */
#include "cockpit/camera_views.hpp"

#include "cockpit/interface_hiding.hpp"
#include "engine/render/camera.hpp"
#include "engine/services/display.hpp"
#include "engine/ui/canvas.hpp"
#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {
namespace {

constexpr float kShadowDistance = 8;                   ///< m
constexpr float kShortSight = 300, kOnlineSight = 170; // m
constexpr float kReadoutDrop = 0.34f;                  ///< Of the screen's height, out of the driver's line of sight.

} // namespace

void CameraViews::onStart() {
    if (cockpit().SceneChk == Mode::RaceTrack || cockpit().SceneChk == Mode::Playground)
        for (const Ref<Camera>& camera : shortSighted)
            camera->farClip = rigIdentity(object()).online ? kOnlineSight : kShortSight;
    select(CameraView::Chase);
}

void CameraViews::next() {
    GearSwich& cockpit = this->cockpit();
    if (cockpit.panelShown())
        return;
    cockpit.click();
    // Wraps around: from view 4, (4 + 1) % 5 leads back to view 0.
    const auto view = CameraView((int(cockpit.SWCameraV) + 1) % views.size());
    select(view);
    if (view == CameraView::Roadside)
        cockpit.showNavigator(false);
    else
        display().shadowDistance = kShadowDistance;
    if (view == CameraView::Orbit)
        cockpit.showNavigator(cockpit.NaviActive && cockpit.MultiChk);
}

void CameraViews::select(CameraView view) {
    // Stored first, because showMirrors reads it at the end.
    cockpit().SWCameraV = view;
    // The position in views must match the value of CameraView, or the wrong camera comes on.
    for (std::size_t i = 0; i < views.size(); ++i)
        views[i]->setActive(CameraView(i) == view);

    const bool inCar = view == CameraView::InCar;
    for (const Ref<Object>& part : inCarOnly)
        part->setActive(inCar);
    if (outsideOnly)
        outsideOnly->setActive(!inCar);
    const float screenHeight = cockpit().CanvasCar->get<ui::Canvas>()->size().y;
    // On a canvas 1000 high the in-car view lowers the number by 340. The other views put it back
    // at its origin.
    speedtextOBJ->setLocalPosition(inCar ? -kUp * kReadoutDrop * screenHeight : Vec3());
    speedtextOBJ->setActive(view != CameraView::Roadside);
    speedbackobj->setActive(view != CameraView::Roadside && !inCar);
    showMirrors();
    fitNearClipToWipers();
}

// SWCameraV is left alone so that DriverSeat::getIn can select the same view again. The caller
// hides CanvasCar beforehand, which makes showMirrors turn both screen mirrors off.
void CameraViews::switchOff() {
    views[std::size_t(cockpit().SWCameraV)]->hide();
    for (const Ref<Object>& part : inCarOnly)
        part->hide();
    showMirrors();
}

void CameraViews::showMirrors() {
    const GearSwich& cockpit = this->cockpit();
    const bool chase = cockpit.SWCameraV == CameraView::Chase, inCar = cockpit.SWCameraV == CameraView::InCar;
    const bool onScreen = cockpit.CanvasCar->activeSelf() && !cockpit.parts.hiding->hidden() && !cockpit.Airhover &&
                          !rigIdentity(object()).online;
    CanvasUP->setActive(chase && onScreen);
    CanvasDOWN->setActive(inCar && onScreen);
    // In the in-car view BackMirror stays on even when the interface is hidden, whereas the chase
    // view needs it only for the mirror on the screen.
    car().BackMirror->setActive(inCar || (chase && onScreen));
}

void CameraViews::fitNearClipToWipers() {
    DownCamera->nearClip = cockpit().wipersw2 ? 0.1f : 0.17f;
}

} // namespace rw
