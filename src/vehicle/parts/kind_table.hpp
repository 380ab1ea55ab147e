#pragma once

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/core/log.hpp"

namespace rw {

/// The row of a family's table that has this class name.
template <class Table>
const auto& kindNamed(const Table& table, std::string_view className) {
    const auto row = std::ranges::find_if(table, [&](const auto& kind) { return kind.className == className; });
    if (row == std::end(table))
        throw std::invalid_argument(format("there is no class called {}", className));
    return *row;
}

} // namespace rw
