/*
 * Finds listed words in typed text and stars them out. The constructor decodes the lists into
 * entries, and replaceAll() compares each entry with every position of a lowered copy of the text.
 * Matches are marked by character index, then the original text is walked in step with the marks,
 * so that what is not starred keeps its case.
 */
#include "engine/services/word_filter.hpp"

#include "engine/core/data.hpp"
#include "engine/core/utf8.hpp"

namespace rw {
namespace {

constexpr std::string_view kLists[] = {"words/en.json", "words/ko.json"};

bool isLetter(char32_t character) {
    return (character >= U'a' && character <= U'z') || character >= 0x80;
}

char32_t lowered(char32_t character) {
    return character >= U'A' && character <= U'Z' ? character - U'A' + U'a' : character;
}

/// Whether a character is that letter, or the sign that people type in its place.
bool readsAs(char32_t typed, char32_t letter) {
    // The two strings pair up by index, so they must stay equally long: '4' is at index 3, where
    // the letters have 'a'.
    constexpr std::u32string_view kSigns = U"013457@$!", kLetters = U"oieastasi";
    const std::size_t sign = kSigns.find(typed);
    return typed == letter || (sign != kSigns.npos && kLetters[sign] == letter);
}

} // namespace

WordFilter::WordFilter() {
    for (const std::string_view asset : kLists) {
        const Data list = Data::load(asset);
        for (const bool alone : {false, true})
            for (const std::string& word : list[alone ? "alone" : "anywhere"].asList<std::string>())
                entries_.push_back({decodeUtf8(word), alone});
    }
}

std::string WordFilter::replaceAll(std::string_view text) const {
    std::u32string typed = decodeUtf8(text);
    // Lowering replaces one character by one, which keeps the indices valid for the original text.
    // The entries are not lowered, so the lists must be in lower case.
    std::ranges::transform(typed, typed.begin(), lowered);
    std::vector<bool> bad(typed.size());
    for (const auto& [letters, standsAlone] : entries_)
        for (std::size_t from = 0, to = letters.size(); to <= typed.size(); ++from, ++to) {
            // When `to` is the length of the text, typed[to] is the string's terminating zero,
            // which is no letter. Digits and signs are no letters either, so a word next to one
            // still counts as standing alone.
            const bool inLongerWord = (from > 0 && isLetter(typed[from - 1])) || isLetter(typed[to]);
            if (!(standsAlone && inLongerWord) && std::ranges::equal(typed.substr(from, to - from), letters, readsAs))
                std::fill(bad.begin() + std::ptrdiff_t(from), bad.begin() + std::ptrdiff_t(to), true);
        }

    std::string clean;
    for (const bool starred : bad) {
        const std::string_view character = leadingCharacters(text, 1);
        clean += starred ? "*" : character;
        text.remove_prefix(character.size());
    }
    return clean;
}

} // namespace rw
