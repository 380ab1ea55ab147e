#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/layers.hpp"

namespace rw {

/// Whether a search also finds inactive objects.
enum class Search { Active, All };

/// A node of a scene: a name, a transform, components and children.
class Object final : public Referable {
public:
    static constexpr std::string_view kUntagged = "Untagged";

    Scene& scene() const { return scene_; }

    // Identity

    const std::string& name() const { return name_; }
    void setName(std::string name);
    /// The names from the root down, joined by '/'.
    std::string path() const;
    const std::string& tag() const { return tag_; }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    void setTag(std::string_view tag);
    Layer layer() const { return layer_; }
    /// Children made afterwards start on this layer too; those it already has keep theirs.
    void setLayer(Layer layer);
    void setLayerOfTree(Layer layer);

    // Life

    /// Its own switch.
    bool activeSelf() const { return activeSelf_; }
    /// Its own switch and those of all its ancestors.
    bool active() const { return active_; }
    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }
    /// Removes it and its children at the end of the frame in which `delay` seconds of scaled time have passed.
    void destroy(float delay = 0);

    // Hierarchy

    Object& addChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});
    Object* parent() const { return parent_; }
    Object& root();
    std::span<Object* const> children() const { return children_; }
    /// The descendant at a path such as "DoorL/Body01", active or not; empty if there is none.
    Ref<Object> child(std::string_view path) const;
    /// The first descendant of that name at any depth, active or not.
    Ref<Object> descendant(std::string_view name) const;
    /// True for the object itself too.
    bool isInside(const Object& ancestor) const;
    enum class Keep { WorldPose, LocalPose };
    /// Null makes it a root. It becomes the last child.
    void setParent(Object* parent, Keep keep = Keep::WorldPose);
    /// Moves it among its siblings, which is the drawing order of interface elements.
    void setSiblingIndex(int index);

    // Components

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component), Component::hooksOf<T>());
        return added;
    }
    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return {};
    }
    template <class T>
    T& getOrAdd() {
        const Ref<T> existing = get<T>();
        return existing ? *existing : add<T>();
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> getInParents() const {
        const Ref<T> own = get<T>();
        return own || !parent_ ? own : parent_->getInParents<T>();
    }
    /// On this object and its descendants, depth first.
    template <class T>
    std::vector<Ref<T>> getAllInTree(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        for (Component* component : componentsInTree(search))
            if (auto* match = dynamic_cast<T*>(component))
                found.emplace_back(match);
        return found;
    }
    template <class T>
    Ref<T> getInTree(Search search = Search::Active) const {
        const auto all = getAllInTree<T>(search);
        return all.empty() ? Ref<T>() : all.front();
    }
    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    // Transform
    //
    // Whatever moves during a physics step is shown between its last two poses for the rest of the frame, so frame
    // callbacks and the renderer see smooth motion. Physics steps always see true poses.

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEulerAngles() const { return rw::eulerAngles(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEulerAngles(Vec3 angles) { setLocalRotation(euler(angles)); }
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return matrix()[3]; }
    Quat rotation() const {
        updateWorld();
        return worldRotation_;
    }
    Vec3 eulerAngles() const { return rw::eulerAngles(rotation()); }
    Pose pose() const { return {position(), rotation()}; }
    /// The product of the scales from the root down.
    Vec3 worldScale() const;
    /// From local to world space.
    const Mat4& matrix() const {
        updateWorld();
        return worldMatrix_;
    }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 angles) { setRotation(euler(angles)); }
    void setPose(const Pose& pose);

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 toWorldPoint(Vec3 local) const { return matrix() * Vec4(local, 1); }
    Vec3 toLocalPoint(Vec3 world) const;
    /// Directions are turned but not scaled.
    Vec3 toWorldDirection(Vec3 local) const { return rotation() * local; }
    Vec3 toLocalDirection(Vec3 world) const { return conjugate(rotation()) * world; }

    void lookAt(Vec3 point, Vec3 up = kUp);
    /// Moves along its own axes.
    void translate(Vec3 localOffset) { setPosition(position() + rotation() * localOffset); }
    /// Turns about its own axes.
    void rotate(Vec3 angles) { setLocalRotation(localRotation_ * euler(angles)); }

private:
    friend class Component;
    friend class Scene;

    /// The local pose before and after the latest physics step.
    struct StepMotion {
        Pose from, to;
        bool position = false, rotation = false;
        bool listed = false; ///< Known to the scene.
    };

    Object(Scene& scene, std::string name, std::uint64_t order);

    void attach(std::unique_ptr<Component> component, std::uint8_t hooks);
    std::vector<Component*> componentsInTree(Search search) const;
    void collectComponents(Search search, std::vector<Component*>& found) const;
    void refreshActive();
    void applyActive(std::vector<Ref<Component>>& affected);
    std::vector<Object*>& siblings();

    void writeLocal(const Vec3* position, const Quat* rotation);
    Vec3 toParentPoint(Vec3 world) const { return parent_ ? parent_->toLocalPoint(world) : world; }
    Quat toParentRotation(Quat world) const { return parent_ ? conjugate(parent_->rotation()) * world : world; }
    void showStepMotion(float fraction);
    void finishStepMotion();
    void updateWorld() const {
        if (worldStale_)
            computeWorld();
    }
    void computeWorld() const;
    void markWorldStale();
    void announceMove(Object& source);
    void countMoveListeners(int change);

    Scene& scene_;
    std::uint64_t order_;
    std::string name_;
    std::string tag_{kUntagged};
    Layer layer_{};
    bool activeSelf_ = true;
    bool active_ = true;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable bool worldStale_ = true;
    mutable Mat4 worldMatrix_;
    mutable Quat worldRotation_;
    int moveListenersInTree_ = 0;
    std::unique_ptr<StepMotion> stepMotion_;
};

} // namespace rw
