#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace rw {

/// At most one value of each type, made on first use and destroyed in the reverse order. It stands in for what would
/// otherwise be a global, so that two games can run in one process.
class SharedStore {
public:
    SharedStore() = default;
    SharedStore(const SharedStore&) = delete;
    SharedStore& operator=(const SharedStore&) = delete;
    ~SharedStore();

    template <class T>
    T* find() const {
        const std::size_t slot = slotOf<T>();
        return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
    }
    /// T is constructed from the owner if it can be, otherwise by default.
    template <class T, class Owner>
    T& make(Owner& owner) {
        std::shared_ptr<T> value;
        if constexpr (std::is_constructible_v<T, Owner&> && !std::is_aggregate_v<T>)
            value = std::make_shared<T>(owner);
        else
            value = std::make_shared<T>();
        keep(slotOf<T>(), value);
        return *value;
    }

private:
    static std::size_t nextSlot();
    template <class T>
    static std::size_t slotOf() {
        static const std::size_t slot = nextSlot();
        return slot;
    }
    void keep(std::size_t slot, std::shared_ptr<void> value);

    std::vector<void*> slots_;
    std::vector<std::shared_ptr<void>> values_;
};

} // namespace rw
