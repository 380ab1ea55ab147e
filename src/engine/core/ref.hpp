// Handles that go empty when their target is destroyed.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace rw {

/// Thrown by using an empty Ref. It ends the one callback that did so; the game logs it and goes on.
class EmptyReference : public std::logic_error {
public:
    EmptyReference() : std::logic_error("used an empty reference") {}
};

[[noreturn]] void throwEmptyReference();

/// The base of everything that a Ref can point to.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    ~Referable() { expireReferences(); }
    void expireReferences() { *alive_ = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A non-owning handle. T may be a forward declaration wherever the handle is only stored or copied.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), alive_(static_cast<const Referable&>(target).alive_) {}
    Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or null.
    T* get() const { return target_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = get();
        if (!target)
            throwEmptyReference();
        return target;
    }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

} // namespace rw
