/*
 * Finds the type family through fontconfig, then measures and renders its characters with SDL_ttf.
 * The free functions at the end go through faceOf(), which opens both weights on first use and
 * keeps them. A Face has one font whose size changes from call to call, so measuring and drawing
 * hold its lock, and at() sets the size before anything is read from the font.
 */
#include "engine/render/font.hpp"

#include <array>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/core/assets.hpp"
#include "engine/render/sdl_surface.hpp"

namespace rw::font {

namespace {

constexpr const char* kFamily = "NanumBarunGothic";
/// Advances are whole pixels, so they are taken at a size where that does not matter.
constexpr int kMeasuringSize = 512;
constexpr SDL_Color kInkColor{255, 255, 255, 255};

/// The file of the family, or of whatever the system offers in its place.
std::string findFontFile(FontWeight weight) {
    FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, kFamily, FC_WEIGHT, FcTypeInteger,
                                       weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, nullptr);
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result{};
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    if (!match)
        throw AssetError(kFamily, "no font is installed");
    FcChar8* file = nullptr;
    FcPatternGetString(match, FC_FILE, 0, &file);
    // The name belongs to the pattern, so it is copied before that is destroyed. An empty path
    // makes TTF_OpenFont() fail, and Face throws.
    std::string path = file ? reinterpret_cast<const char*>(file) : "";
    FcPatternDestroy(match);
    return path;
}

Ink cropToInk(const Ink& ink) {
    const Bitmap& whole = ink.bitmap;
    // Both corners start at the opposite ends, so the first inked pixel sets them. Without ink the
    // difference is negative, and the size becomes 0.
    Int2 from = whole.size, to{0, 0};
    for (int y = 0; y < whole.size.y; ++y)
        for (int x = 0; x < whole.size.x; ++x)
            if (whole.at(x, y).w > 0) {
                from = glm::min(from, Int2(x, y));
                to = glm::max(to, Int2(x + 1, y + 1));
            }
    // Cutting rows off lowers the top: 5 clear rows under a top of 40 leave 35.
    Ink cropped{Bitmap(glm::max(to - from, 0), kWhite.withAlpha(0)), ink.left + from.x, ink.top - from.y};
    cropped.bitmap.draw(whole, -from);
    return cropped;
}

/// One weight. The library's fonts have a current size, so each use holds the lock.
class Face {
public:
    explicit Face(FontWeight weight) {
        const std::string file = findFontFile(weight);
        if (TTF_Init() == 0)
            font_ = TTF_OpenFont(file.c_str(), size_);
        if (!font_)
            throw AssetError(file, TTF_GetError());
        TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    }
    ~Face() { TTF_CloseFont(font_); }

    float advance(char32_t character) {
        const std::scoped_lock lock(mutex_);
        // Each character is measured once per face; one that cannot be measured keeps an advance
        // of 0.
        const auto [entry, isNew] = advances_.try_emplace(character);
        if (isNew) {
            int pixels = 0;
            TTF_GlyphMetrics32(at(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &pixels);
            entry->second = float(pixels) / kMeasuringSize;
        }
        return entry->second;
    }

    Ink drawGlyph(char32_t character, int size) {
        const std::scoped_lock lock(mutex_);
        int minX = 0, maxY = 0;
        TTF_GlyphMetrics32(at(size), character, &minX, nullptr, nullptr, &maxY, nullptr);
        // The picture starts at the pen, or left of it if the glyph does: a minX of -2 gives -2,
        // while 3 gives 0 and the clear columns are then cropped.
        return cropToInk({takeSurface(TTF_RenderGlyph32_Blended(font_, character, kInkColor)), std::min(minX, 0),
                          std::max(TTF_FontAscent(font_), maxY)});
    }

    Ink drawLine(const std::string& text, int size) {
        const std::scoped_lock lock(mutex_);
        // Braces are evaluated from left to right, so at() has set the size before the ascent is
        // read.
        return {takeSurface(TTF_RenderUTF8_Blended(at(size), text.c_str(), kInkColor)), 0, TTF_FontAscent(font_)};
    }

private:
    // Call with the lock held; the font keeps this size only until the next call.
    TTF_Font* at(int size) {
        size = std::max(size, 1);
        if (std::exchange(size_, size) != size)
            TTF_SetFontSize(font_, size);
        return font_;
    }

    std::mutex mutex_;
    TTF_Font* font_ = nullptr;
    int size_ = kMeasuringSize;
    std::unordered_map<char32_t, float> advances_;
};

Face& faceOf(FontWeight weight) {
    // The order must match the values of FontWeight, which serve as indices.
    static std::array faces{Face(FontWeight::Regular), Face(FontWeight::Bold)};
    return faces[std::size_t(weight)];
}

} // namespace

float advance(char32_t character, FontWeight weight) {
    return faceOf(weight).advance(character);
}

Ink drawGlyph(char32_t character, FontWeight weight, int size) {
    return faceOf(weight).drawGlyph(character, size);
}

Ink drawLine(std::string_view text, FontWeight weight, int size) {
    // The copy adds the closing zero that a string_view need not have.
    return faceOf(weight).drawLine(std::string(text), size);
}

} // namespace rw::font
