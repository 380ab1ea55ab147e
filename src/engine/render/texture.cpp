/*
 * Keeps a picture's pixels with a revision that each edit raises, so that the holder of a copy can
 * ask what it has missed. A painted texture runs its function when bitmap() first needs it, and
 * again after forgetPixels(). Edits of an area are queued with their revision, while an edit of
 * the whole empties the queue and so makes older copies outdated altogether.
 */
#include "engine/render/texture.hpp"

#include <future>
#include <utility>

#include "engine/core/assets.hpp"

namespace rw {

Texture::Texture(Bitmap bitmap, TextureSettings settings) : bitmap_(std::move(bitmap)), settings_(settings) {}

Texture::Texture(std::function<Bitmap()> paint, TextureSettings settings)
    : paint_(std::move(paint)), settings_(settings) {}

std::shared_ptr<Texture> Texture::renderTarget(Int2 size) {
    auto texture = std::make_shared<Texture>(Bitmap(), TextureSettings{.repeat = false, .mipmaps = false});
    texture->targetSize_ = glm::max(size, 1);
    return texture;
}

std::shared_ptr<Texture> Texture::blank(Int2 size, Color fill, TextureSettings settings) {
    auto texture = std::make_shared<Texture>(Bitmap(size, fill), settings);
    texture->blankFill_ = fill;
    return texture;
}

const Bitmap& Texture::bitmap() const {
    if (paint_ && !isPainted_) {
        bitmap_ = paint_();
        // Outlives the pixels, so size() need not paint again after they are forgotten.
        paintedSize_ = bitmap_.size;
        isPainted_ = true;
    }
    return bitmap_;
}

namespace {

/// Enough for the glyphs of a whole screen of text, drawn anew into a blank texture.
constexpr std::size_t kRememberedChanges = 2048;

} // namespace

void Texture::forgetPixels() const {
    // Painting again would lose edits, so only revision 0 may be forgotten, and only where there
    // is a function to restore it.
    if (paint_ && isPainted_ && id_.revision == 0) {
        bitmap_ = Bitmap();
        isPainted_ = false;
    }
}

Bitmap& Texture::edit() {
    // Paints first; otherwise a later bitmap() would paint over the edit.
    bitmap();
    ++id_.revision;
    changes_.clear();
    blankFill_.reset();
    return bitmap_;
}

Bitmap& Texture::edit(PixelArea area) {
    bitmap();
    changes_.emplace_back(++id_.revision, area);
    if (changes_.size() > kRememberedChanges)
        changes_.pop_front();
    return bitmap_;
}

std::optional<PixelArea> Texture::changedSince(std::uint32_t revision) const {
    if (revision == id_.revision)
        return PixelArea{};
    // Revisions count up by one with each edit, so the next one after `revision` must still be known.
    const auto next = std::ranges::find(changes_, revision + 1, &std::pair<std::uint32_t, PixelArea>::first);
    // With revisions 5, 6 and 7 queued, a copy at 5 gets areas 6 and 7 joined; a copy at 3 needs
    // 4, which is gone, and gets nothing.
    if (next == changes_.end())
        return std::nullopt;
    PixelArea area = next->second;
    for (auto later = next; later != changes_.end(); ++later)
        area = area.joined(later->second);
    return area;
}

TexturePtr cachedTexture(std::string_view key, std::function<Bitmap()> paint, TextureSettings settings) {
    return cached<Texture>(key, [&] { return std::make_shared<Texture>(std::move(paint), settings); });
}

TexturePtr paintedAhead(std::string_view key, std::function<Bitmap()> paint, TextureSettings settings) {
    return cached<Texture>(key, [&] {
        // Shared, because std::function needs a copyable callable and get() may be called again
        // after the pixels are forgotten. An exception from painting comes out of get(), in
        // bitmap().
        const std::shared_future<Bitmap> painting = std::async(std::launch::async, std::move(paint)).share();
        return std::make_shared<Texture>([painting] { return painting.get(); }, settings);
    });
}

} // namespace rw
