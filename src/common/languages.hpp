#pragma once

#include <array>
#include <string_view>

namespace rw {

struct Language {
    int number;               ///< Stored as "Language".
    std::string_view culture; ///< Stored as "Language2".
};

inline constexpr Language kEnglish{1, "en-US"};
inline constexpr Language kKorean{13, "ko-KR"};
inline constexpr std::array kOfferedLanguages{kEnglish, kKorean};

} // namespace rw
