#pragma once

#include <map>

#include "engine/scene/event.hpp"
#include "engine/scene/scene.hpp"

namespace rw {

/// On the root of every copy that a pool has made.
class Pooled final : public Component {
public:
    explicit Pooled(TemplatePtr source) : source(std::move(source)) {}

    const TemplatePtr source;
    /// The pool is taking the copy back; it is still active.
    Event<> onDespawn;
};

/// Reuses copies of templates: scene.shared<ObjectPool>().
class ObjectPool {
public:
    explicit ObjectPool(Scene& scene) : scene_(scene) {}

    /// A resting copy moved to the pose and activated, or a new one.
    Object& spawn(const TemplatePtr& source, const Pose& pose);
    /// Deactivates a copy and keeps it for the next spawn. An object from elsewhere is destroyed.
    void despawn(Object& copy);

private:
    Scene& scene_;
    std::map<const ObjectTemplate*, std::vector<Ref<Object>>> resting_;
};

} // namespace rw
