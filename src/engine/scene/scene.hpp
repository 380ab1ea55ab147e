#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.hpp"
#include "engine/scene/shared_store.hpp"

namespace rw {

class Scheduler;

/// A recipe for an object tree. `build` fills the root that it is given; nothing in the tree wakes until it returns.
struct ObjectTemplate {
    std::string name;
    std::function<void(Object& root)> build;
};
using TemplatePtr = std::shared_ptr<const ObjectTemplate>;

/// An engine service that takes part in a scene's frame, such as the physics. Scene::shared makes and enrols it.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    /// In each physics step, after the scripts.
    virtual void simulate() {}
    /// After the physics steps, before the scripts' frame.
    virtual void dispatchEvents() {}
    /// After the delayed calls and routines, before the late frame.
    virtual void animate() {}
    /// After destruction, before drawing.
    virtual void endFrame() {}
};

/// The objects of one screen or map. Nothing in it survives the loading of another.
class Scene {
public:
    /// A scene starts asleep, for its builder to fill.
    Scene(Game& game, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Game& game() const { return game_; }
    const std::string& name() const { return name_; }

    // Making objects

    Object& addObject(std::string name, Vec3 position = {}, Quat rotation = {});
    /// Declares what this scene can create. Scripts are handed the result, or ask for it by name with resource().
    TemplatePtr defineTemplate(std::string name, std::function<void(Object& root)> build);
    /// Throws if no template has that name.
    TemplatePtr resource(std::string_view name) const;
    std::span<const TemplatePtr> templates() const;
    /// A copy named "<template>(Clone)". The pose, if given, is in world space and is set before anything wakes.
    Object& instantiate(const TemplatePtr& source, std::optional<Pose> pose = {}, Object* parent = nullptr);
    /// Runs `work` as a builder: the components that it adds wake when it returns.
    void construct(const std::function<void()>& work);

    // Finding objects. Of several matches, the oldest is first.

    std::span<Object* const> roots() const { return roots_; }
    /// An active object by name, or by a path such as "Panel/OkButton" that starts at any object.
    Ref<Object> find(std::string_view nameOrPath) const;
    std::vector<Ref<Object>> findAll(std::string_view name, Search search = Search::Active) const;
    Ref<Object> findByTag(std::string_view tag) const;
    std::vector<Ref<Object>> findAllByTag(std::string_view tag) const;
    /// Components of class T or derived from it, enabled or not.
    template <class T>
    std::vector<Ref<T>> findComponents(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        for (Component* match : componentsWhere([](Component* c) { return dynamic_cast<T*>(c) != nullptr; }, search))
            found.emplace_back(static_cast<T*>(match));
        return found;
    }
    template <class T>
    Ref<T> findComponent(Search search = Search::Active) const {
        const auto all = findComponents<T>(search);
        return all.empty() ? Ref<T>() : all.front();
    }

    /// The scene's one T, made on first use (from the Scene& if it takes one) and destroyed after all objects.
    template <class T>
    T& shared() {
        if (T* existing = shared_.find<T>())
            return *existing;
        T& made = shared_.make<T>(*this);
        if constexpr (std::is_base_of_v<SceneSystem, T>)
            systems_.push_back(&made);
        return made;
    }
    /// Null if nothing has asked for it yet.
    template <class T>
    T* findShared() const {
        return shared_.find<T>();
    }

    Scheduler& scheduler() const { return *scheduler_; }
    /// A digest of every object's name, activity and pose, to compare two runs.
    std::uint64_t stateHash() const;

private:
    friend class Component;
    friend class Game;
    friend class Object;
    struct State;

    void wake();
    void runFrame();
    void runPhysicsSteps();
    void startComponents();
    void runPhase(Component::Hook hook, void (Component::*callback)());
    void runSystems(void (SceneSystem::*phase)());

    Object& createObject(std::string name, Object* parent, const Pose& local);
    void adopt(Component& component);
    void enlist(Component& component);
    void wakeConstructed();
    void scheduleDestruction(Object& object, float delay);
    void scheduleDestruction(Component& component);
    void destroyDue();
    void destroyNow(Object& object);
    void destroyNow(Component& component);
    /// Gives their last callbacks to those that have not had them; false if there were none.
    bool retire(std::vector<Component*> components);
    void release(Object& object);
    void release(Component& component);
    void refreshLists();
    void index(Object& object);
    void unindex(Object& object);
    void noteStepMotion(Object& object);
    std::vector<Component*> componentsWhere(bool (*isOfClass)(Component*), Search search) const;

    Game& game_;
    std::string name_;
    SharedStore shared_;
    std::vector<SceneSystem*> systems_;
    std::vector<Object*> roots_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<State> state_;
};

} // namespace rw
