#include "content/ground/lettering.hpp"

namespace rw::content {
namespace {

constexpr float kSheetWidth = 1024; // pixels
constexpr float kLineHeight = 64;   // pixels
constexpr float kGap = 8;           // pixels, against neighbours bleeding in from afar
/// A text is stretched this much before it gets a second box: no two shop fronts are quite the same width.
constexpr float kMostStretch = 0.2f;

} // namespace

Rect Lettering::reserve(std::string_view text, float aspect) {
    const float width = std::min(std::round(kLineHeight * aspect), kSheetWidth - 2 * kGap);
    const Vec2 size(width, std::min(kLineHeight, std::round(width / aspect)));
    for (const Entry& entry : entries_)
        if (entry.text == text && std::abs(entry.box.width / entry.box.height / aspect - 1) < kMostStretch)
            return entry.box;

    Vec2 corner = entries_.empty() ? Vec2(kGap) : Vec2(entries_.back().box.max().x + kGap, entries_.back().box.y);
    if (corner.x + size.x + kGap > kSheetWidth)
        corner = {kGap, corner.y + kLineHeight + kGap};
    return entries_.emplace_back(Entry{std::string(text), {corner.x, corner.y, size.x, size.y}}).box;
}

void Lettering::applyTo(Material& material) const {
    // Coordinates were handed out in pixels, since the sheet's height was not yet known.
    const Vec2 sheet(kSheetWidth, (entries_.empty() ? 0 : entries_.back().box.y) + kLineHeight + kGap);
    material.textureScale = 1.0f / sheet;
    material.texture = std::make_shared<Texture>([entries = entries_, sheet] {
        Bitmap bitmap(Int2(sheet), kWhite.withAlpha(0));
        for (const auto& [text, box] : entries)
            bitmap.drawText(text, {box.x, sheet.y - box.max().y, box.width, box.height}, kWhite);
        // Clear pixels must be white too, or filtering gives the letters dark edges.
        for (Bitmap::Pixel& pixel : bitmap.pixels)
            pixel = {255, 255, 255, pixel.w};
        return bitmap;
    });
}

} // namespace rw::content
