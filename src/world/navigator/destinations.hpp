#pragma once

#include "engine/scene/script.hpp"

namespace rw {
class AudioSource;
class MeshRenderer;
namespace ui {
class Image;
}
} // namespace rw

namespace rw::Orlandex::Wayloom {

/// Lights one of the menu's buttons and dims the others.
class ButtonColor : public Script {
public:
    std::vector<Ref<ui::Image>> button;
    int btnum = 0;

    void Btnclick() { light(btnum); }
    void BtnclickOff() { light(-1); }

private:
    void light(int index);
};

class ButtonColor2 final : public ButtonColor {};

/// The menu of destinations, on the navigator's object. Number 0 is the end of the road test.
class DemoHelper final : public Script {
public:
    std::vector<Ref<MeshRenderer>> targets; ///< The markers in the world.
    Ref<ButtonColor2> buttoncolor2;
    Ref<AudioSource> bbic;

    void SetNewDestination(int number);
    void DisableNavigation();
    /// The car has come to that destination, which need not be the chosen one.
    void DisableNavigation2(int number);

private:
    Ref<MeshRenderer> marker() const;

    int NaviNum_ = 0;
    int enabledTarget_ = 0;
};

/// The trigger at a destination.
class OffNavi2 final : public Script {
public:
    int Nonavi = 0; ///< The destination's number.

    void onTriggerEnter(Collider& other) override;
};

} // namespace rw::Orlandex::Wayloom
