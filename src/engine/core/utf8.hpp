#pragma once

#include <string>
#include <string_view>

namespace rw {

/// The characters of a text. A broken sequence gives U+FFFD.
std::u32string decodeUtf8(std::string_view text);
/// The first `count` characters of a text.
std::string_view leadingCharacters(std::string_view text, std::size_t count);

} // namespace rw
