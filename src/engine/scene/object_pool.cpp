/*
 * Keeps despawned copies in one list per template and hands out the one put away last. The Pooled
 * component on a copy's root tells despawn which list it belongs to.
 */
#include "engine/scene/object_pool.hpp"

namespace rw {

Object& ObjectPool::spawn(const TemplatePtr& source, const Pose& pose) {
    std::vector<Ref<Object>>& resting = resting_[source.get()];
    // Copies destroyed while resting have become null references.
    std::erase(resting, nullptr);
    Ref<Object> copy;
    if (resting.empty()) {
        // An outer builder, so that no script in the copy wakes before Pooled is attached.
        scene_.construct([&] {
            copy = scene_.instantiate(source, pose);
            copy->add<Pooled>(source);
        });
    } else {
        copy = resting.back();
        resting.pop_back();
        copy->setPose(pose);
        copy->show();
    }
    return *copy;
}

void ObjectPool::despawn(Object& copy) {
    const Ref<Pooled> pooled = copy.get<Pooled>();
    if (!pooled) {
        copy.destroy();
        return;
    }
    std::vector<Ref<Object>>& resting = resting_[pooled->source.get()];
    // A second despawn must not list the copy twice, or two spawns would share it.
    if (std::ranges::find(resting, Ref(copy)) != resting.end())
        return;
    resting.emplace_back(copy);
    pooled->onDespawn.raise();
    copy.hide();
}

} // namespace rw
