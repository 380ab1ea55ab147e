/*
 * Makes pictures from image assets, SVG source, text or a shading function, paints on them and
 * writes them to files. Surfaces from the SDL libraries pass through takeSurface(), which gives
 * them one pixel format and frees them. fill() and draw() clip to the picture and then mix pixel
 * by pixel with blend(). drawText() picks a height, has fromText() make the line and draws that.
 */
#include "engine/render/bitmap.hpp"

#include <stdexcept>

#include <SDL_image.h>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/core/utf8.hpp"
#include "engine/render/font.hpp"
#include "engine/render/sdl_surface.hpp"

namespace rw {

namespace {

using Pixel = Bitmap::Pixel;
constexpr int kBytesPerPixel = sizeof(Pixel);

Pixel toPixel(Color color) {
    // Adding a half rounds to the nearest step, as the conversion cuts off the fraction: 0.5 gives
    // 128, and 1 gives 255.
    return {glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f};
}

void blend(Pixel& under, Pixel over) {
    if (over.w == 0)
        return;
    if (over.w == 255 || under.w == 0) {
        under = over;
        return;
    }
    const float overShare = float(over.w) / 255;
    // What is underneath shows only through the share that the upper pixel leaves: white of alpha
    // 128 over opaque black gives grey 128 of alpha 255. As `over` is not clear here, the sum is
    // above zero and can be divided by.
    const float underShare = float(under.w) / 255 * (1 - overShare);
    const float alpha = overShare + underShare;
    under = Vec4((Vec3(over) * overShare + Vec3(under) * underShare) / alpha, alpha * 255) + 0.5f;
}

/// How much of the pixel that starts at `pixel` lies between two edges.
float coverage(int pixel, float from, float to) {
    // Pixel 3 between 3.25 and 10 counts 0.75; outside the edges the difference is negative and
    // becomes 0.
    return clamp01(std::min(to, float(pixel + 1)) - std::max(from, float(pixel)));
}

/// Clear pixels get the colour too, so that filtering leaves no dark fringe.
void colorInk(Bitmap& ink, Color color) {
    const Pixel paint = toPixel(color);
    for (Pixel& pixel : ink.pixels)
        pixel = {paint.x, paint.y, paint.z, pixel.w * paint.w / 255};
}

Bitmap decode(std::string_view bytes, std::string_view name, bool isSvg, Int2 size) {
    // The stream reads the bytes in place, so they must outlive it.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream)
        throw AssetError(name, "is empty");
    SDL_Surface* surface = isSvg ? IMG_LoadSizedSVG_RW(stream, size.x, size.y) : IMG_LoadPNG_RW(stream);
    // The loaders leave the stream open, so it is closed here, before the check, on success and
    // failure alike.
    SDL_RWclose(stream);
    if (!surface)
        throw AssetError(name, IMG_GetError());
    return takeSurface(surface);
}

/// Writes the picture through one of the library's savers.
template <class Write>
void save(const Bitmap& picture, const std::filesystem::path& file, Write write) {
    // The library takes a writable pointer, but only reads.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bitmap::Pixel*>(picture.pixels.data()), picture.size.x,
                                           picture.size.y, 32, picture.size.x * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && write(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved)
        throw std::runtime_error(format("cannot write {}: {}", file.string(), IMG_GetError()));
}

} // namespace

// Takes over the surface and frees it on each path. Null or a failed conversion gives an empty
// picture.
Bitmap takeSurface(SDL_Surface* surface) {
    if (!surface)
        return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba)
        return {};
    Bitmap bitmap({rgba->w, rgba->h});
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), rgba->w * kBytesPerPixel);
    SDL_FreeSurface(rgba);
    return bitmap;
}

Bitmap::Bitmap(Int2 size, Color fill) : size(size), pixels(std::size_t(size.x) * size.y, toPixel(fill)) {}

Bitmap Bitmap::generate(Int2 size, const std::function<Color(Vec2 uv)>& shade) {
    Bitmap bitmap(size);
    // Rows run down but v runs up: of four rows, the top one has v = 0.875.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            bitmap.at(x, y) = toPixel(shade(Vec2(float(x) + 0.5f, float(size.y - y) - 0.5f) / Vec2(size)));
    return bitmap;
}

Bitmap Bitmap::load(std::string_view asset, Int2 size) {
    return decode(readAsset(asset), asset, asset.ends_with(".svg"), size);
}

Bitmap Bitmap::fromSvg(std::string_view svg, Int2 size) {
    return decode(svg, "a generated SVG", true, size);
}

Bitmap Bitmap::fromText(std::string_view text, int pixelHeight, Color color, FontWeight weight) {
    const float size = std::round(float(pixelHeight) / font::kLineHeight);
    const font::Ink ink = font::drawLine(text, weight, int(size));
    // For a height of 50 the em is 40, and the baseline lies 25 + 14.4, rounded to 39, rows down.
    const int baseline = int(std::round(float(pixelHeight) / 2 + font::kBaselineDrop * size));
    Bitmap line({std::max(ink.bitmap.size.x, 1), std::max(pixelHeight, 1)});
    line.draw(ink.bitmap, {0, baseline - ink.top});
    colorInk(line, color);
    return line;
}

void Bitmap::fill(Rect area, Color color) {
    const Int2 from = glm::max(Int2(glm::floor(area.min())), 0);
    const Int2 to = glm::min(Int2(glm::ceil(area.max())), size);
    const Pixel paint = toPixel(color);
    for (int y = from.y; y < to.y; ++y) {
        // Pixels cut by an edge get only their share of the alpha: an opaque area that starts at x
        // = 2.5 paints column 2 with alpha 128.
        const float rowAlpha = float(paint.w) * coverage(y, area.y, area.max().y);
        for (int x = from.x; x < to.x; ++x)
            blend(at(x, y), {paint.x, paint.y, paint.z, rowAlpha * coverage(x, area.x, area.max().x) + 0.5f});
    }
}

void Bitmap::draw(const Bitmap& source, Int2 topLeft) {
    // A negative corner cuts off the source's first rows or columns: at x = -3, drawing starts
    // with its column 3.
    const Int2 from = glm::max(topLeft, 0);
    const Int2 to = glm::min(topLeft + source.size, size);
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            blend(at(x, y), source.at(x - topLeft.x, y - topLeft.y));
}

void Bitmap::drawText(std::string_view text, Rect area, Color color, FontWeight weight) {
    float ems = 0;
    for (const char32_t character : decodeUtf8(text))
        ems += font::advance(character, weight);
    if (ems == 0)
        return;
    // Eight ems in 200 by 50 pixels: the width allows 200 / 8 * 1.25 = 31.25, less than 50, so the
    // line is 31 high.
    const Bitmap line = fromText(text, int(std::min(area.height, area.width / ems * font::kLineHeight)), color, weight);
    draw(line, glm::round(area.centre() - Vec2(line.size) * 0.5f));
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    save(*this, file, [](SDL_Surface* surface, const char* name) { return IMG_SavePNG(surface, name); });
}

void Bitmap::saveJpeg(const std::filesystem::path& file, int quality) const {
    save(*this, file,
         [quality](SDL_Surface* surface, const char* name) { return IMG_SaveJPG(surface, name, quality); });
}

} // namespace rw
