// The game's one type family, for Latin and Hangul. Measures are in ems: multiply them by the size of the text.
#pragma once

#include <string_view>

#include "engine/render/bitmap.hpp"

namespace rw::font {

inline constexpr float kLineHeight = 1.25f;
/// From the middle of a line down to its baseline, chosen so that capitals, digits and Hangul look centred.
inline constexpr float kBaselineDrop = 0.36f;

/// White ink, with its coverage in the alpha channel.
struct Ink {
    Bitmap bitmap;
    int left = 0; ///< px from the pen to the first column
    int top = 0;  ///< px from the baseline up to the top of the first row
};

/// How far a character moves the pen.
float advance(char32_t character, FontWeight weight);
/// One character, cropped to its ink. `size` is pixels to the em.
Ink drawGlyph(char32_t character, FontWeight weight, int size);
/// One line, as wide as its advances and as high as the face.
Ink drawLine(std::string_view text, FontWeight weight, int size);

} // namespace rw::font
