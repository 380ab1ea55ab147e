#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rw {

/// Stars out the words of assets/words/*.json in what players type: game.shared<WordFilter>().
class WordFilter {
public:
    WordFilter();

    /// Uses every language's list, whatever the player's own. Each character of a bad word becomes '*'.
    std::string replaceAll(std::string_view text) const;

private:
    struct Entry {
        std::u32string letters;
        bool standsAlone = false; ///< It is harmless as part of a longer word.
    };

    std::vector<Entry> entries_;
};

} // namespace rw
