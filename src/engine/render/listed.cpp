/*
 * Keeps one list of running components per type in each scene, so that finding them needs no
 * search. onEnable() appends and onDisable() removes, both at once, so the two must come in pairs.
 */
#include "engine/render/listed.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particles.hpp"
#include "engine/scene/scene.hpp"

namespace rw {
namespace {

template <class T>
struct RunningList {
    std::vector<T*> items;
};

} // namespace

template <class T>
std::span<T* const> Listed<T>::runningIn(const Scene& scene) {
    const auto* list = scene.findShared<RunningList<T>>();
    return list ? std::span<T* const>(list->items) : std::span<T* const>();
}

template <class T>
void Listed<T>::onEnable() {
    std::vector<T*>& items = scene().template shared<RunningList<T>>().items;
    slot_ = items.size();
    items.push_back(static_cast<T*>(this));
}

template <class T>
void Listed<T>::onDisable() {
    std::vector<T*>& items = scene().template shared<RunningList<T>>().items;
    // The last item fills the gap and learns its new slot: without A, [A, B, C] becomes [C, B]. If
    // the last one leaves, it only overwrites itself.
    items[slot_] = items.back();
    static_cast<Listed*>(items[slot_])->slot_ = slot_;
    items.pop_back();
}

// The templates are defined in this file, so each listed type needs a line here to link.
template class Listed<Camera>;
template class Listed<ContactShadow>;
template class Listed<Flare>;
template class Listed<Light>;
template class Listed<MeshRenderer>;
template class Listed<ParticleSystem>;
template class Listed<SpriteRenderer>;
template class Listed<Text3D>;

} // namespace rw
