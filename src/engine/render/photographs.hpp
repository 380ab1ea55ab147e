#pragma once

#include <functional>
#include <vector>

#include "engine/render/camera.hpp"

namespace rw {

/// Pictures that the renderer is to take the next time it draws the scene; one for each scene, by `shared`. They show
/// everything in full detail, however far off, and no shadows.
struct Photographs {
    struct Order {
        Ref<Camera> camera; ///< It need not be enabled.
        Int2 size;          ///< px
        std::function<void(const Bitmap&)> deliver;
    };

    std::vector<Order> orders;
};

} // namespace rw
