#include "world/regions/area_switches.hpp"

#include "engine/render/lighting.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace rw {

void setSight(Scene& scene, float metres) {
    constexpr float kClearShare = 0.58f;
    for (const Ref<Camera>& camera : scene.findComponents<Camera>(Search::All))
        if (!camera->target)
            camera->farClip = metres;
    auto& air = scene.shared<Environment>();
    air.fogStart = metres * kClearShare;
    air.fogEnd = metres;
}

void AreaSwitch::onPlayerEnter() {
    show(true);
    if (sight_ > 0)
        setSight(scene(), sight_);
}

void AreaSwitch::show(bool entered) {
    for (const Ref<Object>& piece : inside)
        piece->setActive(entered);
    for (const Ref<Object>& piece : outside)
        piece->setActive(!entered);
}

void CrossOnOff_Mountain::onPlayerExit() {
    AreaSwitch::onPlayerExit();
    SeaWaterL->show();
}

void endcitycollider::showRoof(const Collider& other, bool shown) {
    if (other.hasTag(tag::MainCar))
        UpC->setEnabled(shown);
}

} // namespace rw
