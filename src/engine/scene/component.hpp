#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/ref.hpp"

namespace rw {

class Game;
class Object;
class Scene;

/// A part of an object: a collider, a renderer, a sound source, a script.
///
/// onCreate and onEnable run as soon as its object is first active, though never before the scene builder or template
/// that adds it has returned, so whatever that builder wired is in place. onStart runs before its first frame or
/// physics step, after every onCreate of that frame. Within each phase components run in the order they were added.
/// Only callbacks that a class overrides cost anything.
class Component : public Referable {
public:
    virtual ~Component() = default;

    /// Not available in the constructor.
    Object& object() const { return *object_; }
    Scene& scene() const;
    Game& game() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Between onEnable and onDisable: enabled, on an object that is active in the scene.
    bool running() const { return running_; }
    /// Being destroyed: it is having, or has had, its last callbacks.
    bool dying() const { return dying_; }
    /// Removes this component at the end of the frame.
    void destroy();

    /// The class as tools and the log name it, such as "Zorvik2.Skidmarks". Rows of a table override it.
    virtual std::string className() const;

    /// Scripts wake after the engine's components that wake with them, and go to sleep before them.
    bool isScript() const { return isScript_; }

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onDisable() {}
    /// Only after an onCreate.
    virtual void onDestroy() {}
    /// While running: `source`, this object or an ancestor, was moved, turned, scaled or given another parent.
    virtual void onMoved(Object& /*source*/) {}
    /// While running: this object or an ancestor has a new parent, or this object a new layer.
    virtual void onRegrouped() {}

    /// Counts up as components are added to a scene; a fixed order for whatever needs one.
    std::uint64_t order() const { return order_; }

    /// Kinds of component that are looked for by the thousand in a frame, and so are told apart without a cast.
    enum class Family : std::uint8_t { Other, InterfaceElement };
    Family family() const { return family_; }

protected:
    Component() = default;
    explicit Component(Family family) : family_(family) {}

private:
    friend class Object;
    friend class Scene;

    enum Hook : std::uint8_t { PhysicsStep = 1, Frame = 2, LateFrame = 4, Moved = 8 };

    /// The callbacks that T overrides. One that is not public counts as overridden.
    template <class T>
    static constexpr std::uint8_t hooksOf() {
        using Plain = void (Component::*)();
        using PlainMoved = void (Component::*)(Object&);
        constexpr bool step = !requires {
            requires std::same_as<decltype(&T::onPhysicsStep), Plain>;
        };
        constexpr bool frame = !requires {
            requires std::same_as<decltype(&T::onFrame), Plain>;
        };
        constexpr bool late = !requires {
            requires std::same_as<decltype(&T::onLateFrame), Plain>;
        };
        constexpr bool moved = !requires {
            requires std::same_as<decltype(&T::onMoved), PlainMoved>;
        };
        return step * PhysicsStep | frame * Frame | late * LateFrame | moved * Moved;
    }

    /// Runs a callback; an exception ends it and is reported to the game.
    void call(void (Component::*callback)());
    /// Runs whichever of onCreate, onEnable and onDisable is due.
    void refresh();
    /// Refreshes several, the engine's before scripts when they wake and after them when they do not.
    static void refreshAll(std::span<const Ref<Component>> components, bool waking);

    Object* object_ = nullptr;
    std::uint64_t order_ = 0;
    std::uint8_t hooks_ = 0;
    bool isScript_ = false;
    Family family_ = Family::Other;
    bool enabled_ = true;
    bool underConstruction_ = false; ///< Its builder has not returned yet.
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool listed_ = false; ///< In the scene's lists for its hooks.
    bool dying_ = false;
};

} // namespace rw
