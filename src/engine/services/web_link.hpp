#pragma once

#include <string_view>

namespace rw {

/// The only kind of link that the game opens or fetches.
constexpr bool isWebLink(std::string_view text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

} // namespace rw
