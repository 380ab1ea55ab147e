#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "engine/render/bitmap.hpp"
#include "engine/render/mesh.hpp"

namespace rw {

struct TextureSettings {
    bool repeat = true; ///< Otherwise its edge is held.
    bool mipmaps = true;
};

/// A picture for materials and the interface, or the target of a camera.
class Texture {
public:
    explicit Texture(Bitmap bitmap, TextureSettings settings = {});
    /// Painted when it is first drawn, so a game that draws nothing never pays for it.
    explicit Texture(std::function<Bitmap()> paint, TextureSettings settings = {});
    /// Holds whatever a camera draws into it.
    static std::shared_ptr<Texture> renderTarget(Int2 size);
    /// One colour, until areas of it are edited. The renderer takes only those.
    static std::shared_ptr<Texture> blank(Int2 size, Color fill, TextureSettings settings = {});

    const TextureSettings& settings() const { return settings_; }
    const ResourceId& id() const { return id_; }
    bool isRenderTarget() const { return targetSize_.has_value(); }
    Int2 size() const { return targetSize_ ? *targetSize_ : paintedSize_ ? *paintedSize_ : bitmap().size; }
    /// Painted again if its pixels were forgotten.
    const Bitmap& bitmap() const;
    /// Frees the pixels of a painted texture that was never edited, once the renderer holds its copy.
    void forgetPixels() const;
    /// For writing; the renderer takes the new pixels.
    Bitmap& edit();
    /// For writing within an area, whose pixels alone the renderer then takes again.
    Bitmap& edit(PixelArea area);
    /// All that was edited since that revision, if it is still known.
    std::optional<PixelArea> changedSince(std::uint32_t revision) const;
    /// For a blank texture: the colour of what was never edited.
    std::optional<Color> blankFill() const { return blankFill_; }

private:
    mutable Bitmap bitmap_;
    std::function<Bitmap()> paint_;
    mutable std::optional<Int2> paintedSize_; ///< Once it has been painted
    mutable bool isPainted_ = false;
    TextureSettings settings_;
    std::optional<Int2> targetSize_;
    std::optional<Color> blankFill_;
    ResourceId id_;
    /// The areas of the latest edits, each with the revision that it made; emptied by an edit of the whole.
    std::deque<std::pair<std::uint32_t, PixelArea>> changes_;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// The texture of that key, painted on first use and shared.
TexturePtr cachedTexture(std::string_view key, std::function<Bitmap()> paint, TextureSettings settings = {});
/// The same, but painted at once on a thread of its own: for a slow picture that may be needed suddenly, such as
/// broken glass, whose first showing must not wait for it.
TexturePtr paintedAhead(std::string_view key, std::function<Bitmap()> paint, TextureSettings settings = {});

} // namespace rw
