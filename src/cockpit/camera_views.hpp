#pragma once

#include <array>
#include <vector>

#include "cockpit/gear_swich.hpp"

namespace rw {

class Camera;

/// Keeps one of the five views on, with the mirrors and instruments that belong to it.
class CameraViews final : public CockpitPart {
public:
    using CockpitPart::CockpitPart;

    /// By CameraView. Each holds a camera and its listener.
    std::array<Ref<Object>, 5> views;
    Ref<Camera> DownCamera; ///< Of the in-car view.
    /// These see less far on the race track and in the playground.
    std::vector<Ref<Camera>> shortSighted;
    Ref<Object> CanvasUP, CanvasDOWN;       ///< The mirrors on the screen, in the chase and the in-car view.
    Ref<Object> speedtextOBJ, speedbackobj; ///< The speed as a number, and the dial behind it.
    /// Shown in the in-car view alone: the model's interior, the area that turns the head, the airbag.
    std::vector<Ref<Object>> inCarOnly;
    Ref<Object> outsideOnly; ///< Shown in the other four: the driver.

    void next();
    void select(CameraView view);
    /// While the driver is out. It remembers the view.
    void switchOff();
    /// After anything that decides whether mirrors show: the view, hovering, hiding the interface.
    void showMirrors();
    /// The wipers come closer to the eye than anything else.
    void fitNearClipToWipers();

    void onStart() override;
};

} // namespace rw
