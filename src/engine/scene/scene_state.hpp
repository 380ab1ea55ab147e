// The private state of a Scene, shared by the files that implement it.
#pragma once

#include <array>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/scene.hpp"

namespace rw {

struct Scene::State {
    /// Oldest first.
    template <class T>
    using ByAge = std::map<std::uint64_t, T*>;
    using ObjectIndex = std::map<std::string, ByAge<Object>, std::less<>>;

    /// The running components that override one callback, in order.
    struct PhaseList {
        Component::Hook hook;
        std::vector<Component*> components;
    };
    struct Doomed {
        Ref<Object> object;
        double time = 0;
    };

    std::uint64_t nextOrder = 0;
    std::unordered_map<const Object*, std::unique_ptr<Object>> objects;
    ObjectIndex byName, byTag;
    std::unordered_map<std::type_index, ByAge<Component>> byClass;
    std::vector<TemplatePtr> templates;

    /// Builders under way. A sleeping scene counts as one.
    int builders = 1;
    std::vector<Ref<Component>> underConstruction;
    std::vector<Ref<Component>> awaitingStart;

    // The lists change only between phases.
    std::array<PhaseList, 3> phases{{{Component::PhysicsStep}, {Component::Frame}, {Component::LateFrame}}};
    std::vector<Ref<Component>> awaitingListing;
    bool listsHoldStopped = false;

    std::vector<Ref<Object>> movedInStep;
    std::vector<Doomed> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

} // namespace rw
