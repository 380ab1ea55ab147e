/*
 * Reads UTF-8 from the front of a shrinking view, one character at a time, so decoding and cutting
 * agree on where characters end.
 */
#include "engine/core/utf8.hpp"

#include <bit>

namespace rw {

namespace {

constexpr char32_t kReplacement = 0xfffd;

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // No leading ones is ASCII; a single one is a continuation byte without its lead.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and starts the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return kReplacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string_view leadingCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        takeCharacter(rest);
    // The result points into the caller's text and copies nothing.
    return text.substr(0, text.size() - rest.size());
}

} // namespace rw
