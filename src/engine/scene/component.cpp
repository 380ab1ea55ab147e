/*
 * Runs a component's callbacks as its state changes. Switches lead to refresh(), which compares
 * what should run with what does and calls back only on a difference, so calling it again is
 * harmless. Standard exceptions from callbacks are reported to the game, and the caller carries
 * on.
 */
#include "engine/scene/component.hpp"

#include <cxxabi.h>

#include "engine/scene/event.hpp"
#include "engine/scene/game.hpp"
#include "engine/scene/scene.hpp"

namespace rw {
namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Goes on after the inserted text, so a replacement that contains `from` is not found again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

Scene& Component::scene() const {
    return object_->scene();
}

Game& Component::game() const {
    return scene().game();
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Component::destroy() {
    scene().scheduleDestruction(*this);
}

std::string Component::className() const {
    // The demangled name is allocated with malloc, hence std::free.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
    std::string name = demangled.get();
    // Prefixes must go before the last step turns "::" into dots: rw::(anonymous
    // namespace)::Door::Lock becomes Door.Lock.
    replaceAll(name, "rw::", "");
    replaceAll(name, "(anonymous namespace)::", "");
    replaceAll(name, "::", ".");
    return name;
}

void Component::call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (const std::exception& error) {
        game().reportError(*this, error.what());
    }
}

void Component::refresh() {
    const auto alive = [this] { return !underConstruction_ && !dying_ && object_->active(); };
    if (!created_ && alive()) {
        // Set before the call, so a refresh() from inside onCreate can't run it twice, and one
        // that throws is not tried again.
        created_ = true;
        call(&Component::onCreate);
    }
    // Asked again, since onCreate may have switched something.
    const bool shouldRun = enabled_ && alive();
    if (shouldRun == running_)
        return;

    // Also set before the callback: if onEnable disables the component, the nested refresh() sees
    // it running and calls onDisable at once.
    running_ = shouldRun;
    // Reached only on a change, so each +1 is matched by at most one -1.
    if (hooks_ & Moved)
        object_->countMoveListeners(shouldRun ? 1 : -1);
    scene().enlist(*this);
    call(shouldRun ? &Component::onEnable : &Component::onDisable);
}

void Component::refreshAll(std::span<const Ref<Component>> components, bool waking) {
    // Waking refreshes scripts last, and the other way round they go first. Each reference is
    // checked when its turn comes, since an earlier callback may have ended that component.
    for (const bool scripts : {!waking, waking})
        for (const Ref<Component>& component : components)
            if (component && component->isScript_ == scripts)
                component->refresh();
}

// The owner is used after the callback has thrown, so it must outlive the call.
void runGuarded(const Component& owner, const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        owner.game().reportError(owner, error.what());
    }
}

} // namespace rw
