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

const Bitmap& Texture::bitmap() const {
    if (paint_) {
        bitmap_ = paint_();
        paint_ = nullptr;
    }
    return bitmap_;
}

Bitmap& Texture::edit() {
    bitmap();
    ++id_.revision;
    return bitmap_;
}

TexturePtr cachedTexture(std::string_view key, std::function<Bitmap()> paint, TextureSettings settings) {
    return cached<Texture>(key, [&] { return std::make_shared<Texture>(std::move(paint), settings); });
}

TexturePtr paintedAhead(std::string_view key, std::function<Bitmap()> paint, TextureSettings settings) {
    return cached<Texture>(key, [&] {
        const std::shared_future<Bitmap> painting = std::async(std::launch::async, std::move(paint)).share();
        return std::make_shared<Texture>([painting] { return painting.get(); }, settings);
    });
}

} // namespace rw
