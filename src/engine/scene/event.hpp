#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.hpp"

namespace rw {

/// Runs a callback on behalf of a component. An exception ends that callback and is reported to the game.
void runGuarded(const Component& owner, const std::function<void()>& callback);

/// A list of handlers, each of which ends with the component that owns it. They run in the order of subscription.
///     button.onClick.subscribe(cockpit, &GearSwich::keysw);
///     slider.onChange.subscribe(*this, [this](float value) { ... });
template <class... Args>
class Event {
public:
    void subscribe(Component& owner, std::function<void(Args...)> handler) {
        std::erase_if(subscribers_, [](const Subscriber& s) { return !s.owner; });
        subscribers_.push_back({owner, std::move(handler)});
    }
    /// The method takes the event's arguments, or none.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void subscribe(Owner& owner, Method method) {
        subscribe(owner, [&owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner&, Args...>)
                (owner.*method)(args...);
            else
                (owner.*method)();
        });
    }
    void unsubscribe(const Component& owner) {
        std::erase_if(subscribers_, [&](const Subscriber& s) { return s.owner.get() == &owner; });
    }
    bool empty() const { return subscribers_.empty(); }

    void raise(Args... args) const {
        // A copy, because a handler may subscribe or unsubscribe.
        for (const Subscriber& subscriber : std::vector(subscribers_))
            if (subscriber.owner)
                runGuarded(*subscriber.owner, [&] { subscriber.handler(args...); });
    }

private:
    struct Subscriber {
        Ref<Component> owner;
        std::function<void(Args...)> handler;
    };
    std::vector<Subscriber> subscribers_;
};

} // namespace rw
