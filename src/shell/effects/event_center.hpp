// The events through which the showroom's effects meet without knowing each other: scene.shared<Group>(). A handler
// ends with the component that subscribed it.
#pragma once

#include "engine/scene/object.hpp"
#include "engine/ui/controls.hpp"

namespace rw::EventCenter {

struct ConfigEvent {
    Event<Color, const ui::Pointer&> ClickColorWheelEvent;
    Event<bool> ClickBodyEvent;

    void RaiseClickColorWheel(Color color, const ui::Pointer& pointer) const {
        ClickColorWheelEvent.raise(color, pointer);
    }
    void RaiseClickBody(bool click) const { ClickBodyEvent.raise(click); }
};

struct UIEvent {
    Event<bool> LightFlareEvent;
    Event<bool> ExplodeEvent;

    void RaiseLightFlare(bool on) const { LightFlareEvent.raise(on); }
    void RaiseExplode(bool on) const { ExplodeEvent.raise(on); }
};

struct BillBoardEvent {
    Event<bool> ShowBillBoardEvent;
    Event<std::span<const Ref<Object>>> SetBillBoardTargetEvent;

    void RaiseShowBillBoard(bool show) const { ShowBillBoardEvent.raise(show); }
    void RaiseSetBillBoardTarget(std::span<const Ref<Object>> targetTfs) const {
        SetBillBoardTargetEvent.raise(targetTfs);
    }
};

struct CameraEvent {
    static constexpr int kLeft = 0, kRight = 1;

    /// The side, and whether the camera reached or left it.
    Event<int, bool> CameraReachAngleEvent;

    void RaiseCameraReachAngle(int angleType, bool reach) const { CameraReachAngleEvent.raise(angleType, reach); }
};

} // namespace rw::EventCenter
