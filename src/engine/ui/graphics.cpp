/*
 * Builds sprites and keeps a text's string and layout current on demand. Text::layout first calls
 * text(), which translates the term again if the language revision has changed, and then lays the
 * string out only if the string or the format is new. An empty laidOutAs_ marks the layout as
 * stale, so whatever changes text_ has to reset it.
 */
#include "engine/ui/graphics.hpp"

#include <algorithm>
#include <span>

#include "engine/scene/game.hpp"
#include "engine/services/localisation.hpp"

namespace rw::ui {

Sprite::Sprite(TexturePtr texture) : texture_(std::move(texture)) {}

Sprite Sprite::icon(std::string_view name) {
    Sprite sprite;
    sprite.icon_ = name;
    return sprite;
}

Sprite Sprite::rounded(float radius, float stroke) {
    Sprite sprite;
    sprite.radius_ = radius;
    sprite.stroke_ = stroke;
    return sprite;
}

Sprite Sprite::tinted(Color tint) const {
    Sprite sprite = *this;
    sprite.tint_ = tint;
    return sprite;
}

Image::Image(Sprite sprite, Color color) : Graphic(Kind::Image), sprite(std::move(sprite)) {
    this->color = color;
}

namespace {

/// "{}" takes the next argument and "{0}" the first; anything else stays as it is.
std::string filledIn(const std::string& pattern, std::span<const std::string> arguments) {
    std::string filled;
    std::size_t next = 0;
    // With the arguments "3" and "8", both "{} of {}" and "{0} of {1}" give "3 of 8". A place that
    // has no argument is copied character by character, braces included.
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::size_t close = pattern[at] == '{' ? pattern.find('}', at) : std::string::npos;
        const std::string_view inside =
            close == std::string::npos ? std::string_view() : std::string_view(pattern).substr(at + 1, close - at - 1);
        // At most two digits keep the number within what stoi can return; a brace that is never
        // closed is no place.
        const bool isPlace = close != std::string::npos && inside.size() <= 2 &&
                             std::ranges::all_of(inside, [](char c) { return c >= '0' && c <= '9'; });
        const std::size_t index = !isPlace ? 0 : inside.empty() ? next++ : std::size_t(std::stoi(std::string(inside)));
        if (isPlace && index < arguments.size()) {
            filled += arguments[index];
            at = close;
        } else {
            filled += pattern[at];
        }
    }
    return filled;
}

} // namespace

const std::string& Text::text() const {
    const Localisation& localisation = game().localisation();
    if (!term_.empty() && languageRevision_ != localisation.revision()) {
        text_ = filledIn(localisation.translate(term_), arguments_);
        languageRevision_ = localisation.revision();
        laidOutAs_.reset();
    }
    return text_;
}

void Text::setText(std::string text) {
    // The term goes even if the string stays the same, or the next change of language would
    // replace a fixed text.
    term_.clear();
    if (text == text_)
        return;
    text_ = std::move(text);
    laidOutAs_.reset();
}

void Text::setTerm(std::string term, std::vector<std::string> arguments) {
    const Localisation& localisation = game().localisation();
    // setText clears term_, so the term can be stored only afterwards; the arguments are read here
    // before they are moved away.
    setText(term.empty() ? term : filledIn(localisation.translate(term), arguments));
    term_ = std::move(term);
    arguments_ = std::move(arguments);
    languageRevision_ = localisation.revision();
}

const TextLayout& Text::layout(Vec2 boxSize) const {
    const std::string& current = text();
    const TextFormat format{boxSize, size, weight, align, wrap};
    if (laidOutAs_ != format) {
        layout_ = layOutText(current, format);
        laidOutAs_ = format;
    }
    return layout_;
}

} // namespace rw::ui
