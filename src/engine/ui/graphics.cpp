#include "engine/ui/graphics.hpp"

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

const std::string& Text::text() const {
    const Localisation& localisation = game().localisation();
    if (!term_.empty() && languageRevision_ != localisation.revision()) {
        text_ = localisation.translate(term_);
        languageRevision_ = localisation.revision();
        laidOutAs_.reset();
    }
    return text_;
}

void Text::setText(std::string text) {
    term_.clear();
    if (text == text_)
        return;
    text_ = std::move(text);
    laidOutAs_.reset();
}

void Text::setTerm(std::string term) {
    const Localisation& localisation = game().localisation();
    setText(term.empty() ? term : localisation.translate(term));
    term_ = std::move(term);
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
