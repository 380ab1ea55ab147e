#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text_layout.hpp"

namespace rw::ui {

/// A picture for an Image. Cheap to copy and to compare; nothing is read or drawn until it is first shown.
class Sprite {
public:
    /// Plain white.
    Sprite() = default;
    Sprite(TexturePtr texture);
    /// assets/icons/<name>.svg, drawn sharp at whatever size it is shown.
    static Sprite icon(std::string_view name);
    /// A white rounded rectangle of any size; with a stroke, only its outline. Canvas units.
    static Sprite rounded(float radius, float stroke = 0);
    /// The same picture in another colour, multiplied with the image's own: an icon's lit and unlit forms.
    Sprite tinted(Color tint) const;

    bool operator==(const Sprite& other) const = default;

private:
    friend class Painter;

    TexturePtr texture_;
    std::string icon_;
    float radius_ = 0, stroke_ = 0;
    Color tint_ = kWhite;
};

/// Something that fills its object's box.
class Graphic : public Element {
public:
    Color color = kWhite;
    /// Stops pointers from reaching what lies under it. Controls always do.
    bool blocksPointers = false;

protected:
    using Element::Element;
};

class Image final : public Graphic {
public:
    enum class Fill { None, Rightward, Upward, Clockwise };

    explicit Image(Sprite sprite = {}, Color color = kWhite);

    Sprite sprite;
    bool keepAspect = true; ///< For icons.
    Fill fill = Fill::None;
    float fillAmount = 1;
    float fillStartAngle = 0; ///< Degrees clockwise from the top.
    /// The part of a texture that shows.
    Rect uv{0, 0, 1, 1};
};

/// Latin and Hangul text, wrapped to its box and shrunk if it still does not fit.
class Text final : public Graphic {
public:
    Text() : Graphic(Kind::Text) {}

    float size = 22; ///< Canvas units
    FontWeight weight = FontWeight::Regular;
    Vec2 align = kCentre;
    bool wrap = true;
    bool shadow = false;
    Color plate = kClear; ///< A rounded ground just round the text.
    bool caret = false;   ///< Blinks after the last character.

    const std::string& text() const;
    void setText(std::string text);
    /// Shows a term, and follows the language from then on. Each "{}" of its translation takes the next argument.
    void setTerm(std::string term, std::vector<std::string> arguments = {});
    /// The text as set in a box of that size; worked out again only when something has changed.
    const TextLayout& layout(Vec2 boxSize) const;

private:
    mutable std::string text_;
    std::string term_;
    std::vector<std::string> arguments_;
    mutable int languageRevision_ = 0;
    mutable TextLayout layout_;
    mutable std::optional<TextFormat> laidOutAs_;
};

} // namespace rw::ui
