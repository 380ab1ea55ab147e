#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"

namespace rw {

enum class FontWeight { Regular, Bold };

/// Whole pixels of a picture, counted from the top left.
struct PixelArea {
    Int2 corner{0, 0};
    Int2 size{0, 0};

    /// The smallest area that holds both.
    PixelArea joined(const PixelArea& other) const {
        const Int2 from = glm::min(corner, other.corner), to = glm::max(corner + size, other.corner + other.size);
        return {from, to - from};
    }
};

/// A picture in memory: sRGB bytes with straight alpha, the top row first.
struct Bitmap {
    using Pixel = glm::u8vec4;

    Int2 size{0, 0};
    std::vector<Pixel> pixels;

    Bitmap() = default;
    explicit Bitmap(Int2 size, Color fill = kClear);

    /// Asks `shade` for the colour at each pixel's centre, in texture coordinates.
    static Bitmap generate(Int2 size, const std::function<Color(Vec2 uv)>& shade);
    /// A PNG or SVG asset. An SVG is drawn to fit `size`, or at its own size if that is zero.
    static Bitmap load(std::string_view asset, Int2 size = {0, 0});
    static Bitmap fromSvg(std::string_view svg, Int2 size);
    /// One line in Latin or Hangul, on a clear ground just large enough.
    static Bitmap fromText(std::string_view text, int pixelHeight, Color color, FontWeight weight = FontWeight::Bold);

    Pixel& at(int x, int y) { return pixels[std::size_t(y) * size.x + x]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * size.x + x]; }

    // Painting blends over what is there. Coordinates are pixels from the top left.
    void fill(Rect area, Color color);
    void draw(const Bitmap& source, Int2 topLeft);
    /// Centred in the area, as large as fits.
    void drawText(std::string_view text, Rect area, Color color, FontWeight weight = FontWeight::Bold);

    void savePng(const std::filesystem::path& file) const;
    /// Quality 1..100; the alpha is dropped.
    void saveJpeg(const std::filesystem::path& file, int quality = 85) const;
};

} // namespace rw
