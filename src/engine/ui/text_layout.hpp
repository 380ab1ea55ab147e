#pragma once

#include <string_view>
#include <vector>

#include "engine/render/bitmap.hpp"

namespace rw::ui {

struct TextFormat {
    Vec2 box;
    float size = 0;
    FontWeight weight = FontWeight::Regular;
    Vec2 align;
    bool wrap = true;

    bool operator==(const TextFormat&) const = default;
};

/// Positions are canvas units from the bottom left of the box.
struct TextLayout {
    struct Glyph {
        char32_t character = 0;
        Vec2 pen; ///< On the baseline.
    };

    std::vector<Glyph> glyphs; ///< Without the spaces.
    float size = 0;            ///< After shrinking to fit.
    Rect bounds;
    Vec2 end; ///< The pen after the last character.
};

/// Breaks lines at spaces and shrinks the text until it fits. A word is split only if shrinking would go too far.
TextLayout layOutText(std::string_view text, const TextFormat& format);

} // namespace rw::ui
