/*
 * Files each value under its type's slot, a number shared by the whole process.
 */
#include "engine/scene/shared_store.hpp"

#include <algorithm>
#include <atomic>

namespace rw {

SharedStore::~SharedStore() {
    while (!values_.empty()) {
        // Its slot is cleared before it is destroyed, so a destructor finds only values made
        // earlier.
        const std::shared_ptr<void> last = std::move(values_.back());
        values_.pop_back();
        *std::ranges::find(slots_, last.get()) = nullptr;
    }
}

std::size_t SharedStore::nextSlot() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

void SharedStore::keep(std::size_t slot, std::shared_ptr<void> value) {
    slots_.resize(std::max(slots_.size(), slot + 1));
    slots_[slot] = value.get();
    values_.push_back(std::move(value));
}

} // namespace rw
