#pragma once

#include <cstddef>
#include <span>

#include "engine/scene/component.hpp"

namespace rw {

/// A component that the renderer finds without a search: each scene keeps a list of those that are running.
template <class T>
class Listed : public Component {
public:
    /// In no particular order.
    static std::span<T* const> runningIn(const Scene& scene);

    void onEnable() override;
    void onDisable() override;

private:
    std::size_t slot_ = 0;
};

} // namespace rw
