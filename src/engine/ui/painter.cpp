/*
 * Fills an overlay's vertices, indices and batches by appending, so what is painted later comes
 * later in the lists. paint stores the element's clip and frame, and setFrame derives from the
 * frame how dense the atlas pictures should be and whether their pixels can match the screen's.
 * The image and text painters then set colour, fill and texture. Shapes, icons and glyphs all end
 * in paintQuad, in canvas units; a partly filled image is cut there, and emit maps the points to
 * pixels. useTexture has to come before the first quad, because emit counts its indices into the
 * last batch.
 */
#include "engine/ui/painter.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/controls.hpp"

namespace rw::ui {

namespace {

/// A growing or shrinking element reuses pictures drawn at this many sizes for each doubling.
constexpr float kSizesPerOctave = 3;
/// Filtering softens a turned icon, which a larger picture makes up for.
constexpr float kTurnedOversampling = 1.5f;
/// Smaller glyphs are drawn at twice their size, so that they stay sharp between pixels.
constexpr float kOversampleGlyphsBelow = 28; ///< px
constexpr float kLargestPicture = 1000;      ///< px

// Shares of the text's size.
constexpr Vec2 kShadowOffset{0.03f, -0.07f};
constexpr Vec2 kPlatePadding{0.8f, 0.45f};
constexpr float kPlateRadius = 0.6f;
constexpr Rect kCaret{0.05f, -0.15f, 0.08f, 1};

constexpr float kShadowAlpha = 0.6f;

// The corners are not sorted: a `to` below `from` gives a negative size, which paintRounded uses
// to mirror its patches.
Rect between(Vec2 from, Vec2 to) {
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

Color faded(Color color, float alpha) {
    return color.withAlpha(color.a * alpha);
}

// Takes degrees, with y upwards: 0 gives (0, 1) and 90 gives (1, 0).
Vec2 clockwiseFromTop(float angle) {
    return {std::sin(radians(angle)), std::cos(radians(angle))};
}

/// The colour of an image, which a held button on the same object replaces.
Color colorOf(const Image& image) {
    for (const auto& component : image.object().components())
        if (const auto* button = dynamic_cast<const Button*>(component.get()); button && button->held())
            return button->pressedColor.value_or(image.color);
    return image.color;
}

} // namespace

struct Painter::Polygon {
    struct Point {
        Vec2 position, uv;
    };

    /// The part on the side of a line to which its normal points.
    Polygon cut(Vec2 pointOnLine, Vec2 normal) const {
        // Walks the edges, keeps the points on the wanted side and adds one where an edge crosses
        // the line. An empty polygon stays empty.
        Polygon kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Point &a = points[i], &b = points[(i + 1) % count];
            const float sideA = dot(a.position - pointOnLine, normal), sideB = dot(b.position - pointOnLine, normal);
            if (sideA >= 0)
                kept.points[kept.count++] = a;
            // A point right on the line has side 0 and is kept above, so the strict test does not
            // add it twice.
            if (sideA * sideB < 0) {
                // With sides 3 and -1 the crossing lies 3/4 of the way from a to b.
                const float t = sideA / (sideA - sideB);
                kept.points[kept.count++] = {lerp(a.position, b.position, t), lerp(a.uv, b.uv, t)};
            }
        }
        return kept;
    }

    // A convex polygon gains at most one point from a cut. A quad cut twice for a wedge has 6 at
    // most, and cut itself does not check the room.
    std::array<Point, 8> points{};
    std::size_t count = 0;
};

Painter::Painter(Overlay& overlay, Atlas& atlas, double time)
    : overlay_(overlay), atlas_(atlas), atlasTexture_(atlas.texture()), time_(time) {
    overlay.vertices.clear();
    overlay.indices.clear();
    overlay.batches.clear();
}

void Painter::paint(const Placed& placed) {
    // Controls draw nothing here. Past this point, whatever is not an Image is taken for a Text.
    if (placed.control())
        return;
    // An element wholly outside its clip costs no vertices. One partly inside is emitted whole,
    // and the clip goes along in its batch.
    const Rect shown = intersection(placed.frame.screenRect(), placed.clip);
    if (shown.width <= 0 || shown.height <= 0)
        return;
    clip_ = placed.clip;
    setFrame(placed.frame);
    if (placed.element->kind() == Element::Kind::Image)
        paintImage(static_cast<const Image&>(*placed.element), placed.alpha);
    else
        paintText(static_cast<const Text&>(*placed.element), placed.alpha);
}

void Painter::setFrame(const BoxFrame& frame) {
    constexpr float kTolerance = 1e-3f;
    frame_ = frame;
    const float zoom = std::max(length(frame.axes[0]), length(frame.axes[1])) / frame.canvasScale;
    // Rounds the zoom up to the next third of a doubling, so that pictures are shrunk rather than
    // enlarged: a zoom of 1.1 uses those for about 1.26. The tolerance keeps a zoom a hair above 1
    // from jumping a step.
    const float octaves = std::ceil(std::log2(zoom) * kSizesPerOctave - kTolerance) / kSizesPerOctave;
    density_ = frame.canvasScale * std::exp2(octaves);
    // Holds for an upright frame whose zoom is right on a step. Between two steps, or when turned,
    // snapping is off.
    pixelExact_ = length(frame.axes[0] - Vec2(density_, 0)) + length(frame.axes[1] - Vec2(0, density_)) < kTolerance;
}

void Painter::paintImage(const Image& image, float alpha) {
    const Sprite& sprite = image.sprite;
    color_ = faded(colorOf(image) * sprite.tint_, alpha);
    // Read by paintQuad for each quad of this image. A full image needs no cutting.
    filled_ = image.fill != Image::Fill::None && image.fillAmount < 1 ? &image : nullptr;
    if (color_.a <= 0 || (filled_ && image.fillAmount <= 0))
        return;
    useTexture(sprite.texture_ ? sprite.texture_ : atlasTexture_);
    if (sprite.texture_)
        paintQuad(between(snapped(frame_.rect.min()), snapped(frame_.rect.max())), image.uv);
    else if (!sprite.icon_.empty())
        paintIcon(sprite.icon_, frame_.rect, image.keepAspect);
    else
        paintRounded(frame_.rect, sprite.radius_, sprite.stroke_);
}

void Painter::paintText(const Text& text, float alpha) {
    // The text's own alpha fades the plate and shadow too. It is part of `alpha` from here on, so
    // the text colour below uses withAlpha; faded would count it twice.
    alpha *= text.color.a;
    if (alpha <= 0 || (text.text().empty() && !text.caret))
        return;
    const TextLayout& layout = text.layout(frame_.rect.size());
    const Vec2 corner = frame_.rect.min();
    // An earlier image may have left its fill here, which would cut the glyphs.
    filled_ = nullptr;
    useTexture(atlasTexture_);
    if (text.plate.a > 0) {
        color_ = faded(text.plate, alpha);
        const Vec2 padding = kPlatePadding * layout.size;
        paintRounded(between(corner + layout.bounds.min() - padding, corner + layout.bounds.max() + padding),
                     kPlateRadius * layout.size);
    }
    if (text.shadow) {
        color_ = kBlack.withAlpha(kShadowAlpha * alpha);
        paintGlyphs(layout, text.weight, corner + kShadowOffset * layout.size);
    }
    color_ = text.color.withAlpha(alpha);
    paintGlyphs(layout, text.weight, corner);
    // Shows for the first 0.6 s of each second, where the pen stands after the last character.
    if (text.caret && std::fmod(time_, 1.0) < 0.6) {
        const Vec2 pen = corner + layout.end;
        paintRounded(between(pen + kCaret.min() * layout.size, pen + kCaret.max() * layout.size), 0);
    }
}

void Painter::paintGlyphs(const TextLayout& layout, FontWeight weight, Vec2 shift) {
    const float shownSize = layout.size * density_;
    const float oversampling = shownSize < kOversampleGlyphsBelow ? 2 : 1;
    // At density 1, a text of size 20 is asked for at 40, and one of size 30.4 at 30.
    const float size = std::clamp(std::round(shownSize), 1.0f, kLargestPicture) * oversampling;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const Atlas::Entry& entry = atlas_.glyph(glyph.character, weight, int(size));
        Vec2 pen = snapped(glyph.pen + shift);
        // Glyphs drawn at twice their size may stand between pixels, so x keeps the exact spacing
        // while y stays snapped.
        if (oversampling > 1)
            pen.x = glyph.pen.x + shift.x;
        // On an exact frame the glyph's pixels keep their size, though rounding may have made it
        // slightly smaller or larger than laid out. Elsewhere the division undoes that rounding.
        const float unitsPerPixel = pixelExact_ ? 1 / (density_ * oversampling) : layout.size / size;
        paintEntry(entry, pen + entry.offset * unitsPerPixel, Vec2(unitsPerPixel));
    }
}

void Painter::paintIcon(const std::string& name, Rect area, bool keepAspect) {
    const bool turned = std::abs(frame_.axes[0].y) > 1e-3f;
    const Vec2 pixels = glm::round(area.size() * density_ * (turned ? kTurnedOversampling : 1));
    const Atlas::Entry& entry = atlas_.icon(name, glm::clamp(pixels, 1.0f, kLargestPicture));
    // An entry without a size has nothing to show, and the division below would be by zero.
    if (entry.size.x == 0)
        return;
    Vec2 unitsPerPixel = area.size() / entry.size;
    // The smaller scale fits the whole icon in: 50 x 50 pixels in an area of 100 x 50 units give 2
    // and 1, so 1 is used.
    if (keepAspect)
        unitsPerPixel = Vec2(std::min(unitsPerPixel.x, unitsPerPixel.y));
    const Vec2 corner = snapped(area.centre() - entry.size * unitsPerPixel / 2.0f);
    // The far corner is snapped too and the scale taken from the distance, so both edges end on
    // pixel boundaries.
    paintEntry(entry, corner, (snapped(corner + entry.size * unitsPerPixel) - corner) / entry.size);
}

/// Nine patches, all from one corner of the atlas, mirrored.
void Painter::paintRounded(Rect area, float radius, float stroke) {
    area = between(snapped(area.min()), snapped(area.max()));
    if (radius == 0 && stroke == 0 && pixelExact_)
        return paintQuad(area, between(atlas_.white(), atlas_.white()));

    const Vec2 half = area.size() * (density_ / 2); // px
    // Half the box is the limit: at density 2 a radius of 8 units is 16 px, but a box of 20 x 10
    // units allows 10. The small addition keeps 9.999 from becoming 9.
    const float radiusPixels = std::floor(std::min({radius * density_, half.x, half.y, kLargestPicture}) + 0.01f);
    const Atlas::Entry& entry = atlas_.corner(int(radiusPixels), std::round(stroke * density_ * 2) / 2);
    if (entry.size.x == 0)
        return;
    // Each corner patch reaches from the outside of the border to the middle of the entry's innermost pixel.
    const Vec2 uvPerPixel = entry.uv.size() / (entry.size + 2.0f * Atlas::kBorder);
    // In a small box the corner patches meet in the middle. Those between them then have no width,
    // and paintQuad drops them.
    const Vec2 reach = glm::min(entry.size - 0.5f, half);
    const Vec2 outerUv = entry.uv.max(), innerUv = outerUv - (reach + float(Atlas::kBorder)) * uvPerPixel;
    const float border = Atlas::kBorder / density_;
    const std::array stops{area.min() - border, area.min() + reach / density_, area.max() - reach / density_,
                           area.max() + border};
    // The picture's outer corner is at the uv maximum. The two equal inner stops make the middle
    // patches stretch a single row or column.
    const std::array uvs{outerUv, innerUv, innerUv, outerUv};
    for (std::size_t y = 0; y < 3; ++y)
        for (std::size_t x = 0; x < 3; ++x)
            if (stroke == 0 || x != 1 || y != 1)
                paintQuad(between({stops[x].x, stops[y].y}, {stops[x + 1].x, stops[y + 1].y}),
                          between({uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}));
}

void Painter::paintEntry(const Atlas::Entry& entry, Vec2 corner, Vec2 unitsPerPixel) {
    // The entry's uv takes in a border around the picture, so the quad grows by as much and the
    // picture keeps its place.
    const Vec2 border = unitsPerPixel * float(Atlas::kBorder);
    paintQuad(between(corner - border, corner + entry.size * unitsPerPixel + border), entry.uv);
}

void Painter::paintQuad(Rect area, Rect uv) {
    if (area.width <= 1e-4f || area.height <= 1e-4f)
        return;
    Polygon quad;
    for (const Vec2& share : {kBottomLeft, kBottomRight, kTopRight, kTopLeft})
        quad.points[quad.count++] = {glm::mix(area.min(), area.max(), share), glm::mix(uv.min(), uv.max(), share)};
    if (filled_)
        paintFilledPart(quad);
    else
        emit(quad);
}

void Painter::paintFilledPart(const Polygon& polygon) {
    const Rect& box = frame_.rect;
    // Measured on the whole box and not on the quad at hand, so that all patches of a rounded
    // image are cut along one line.
    const Vec2 level = box.min() + box.size() * filled_->fillAmount;
    if (filled_->fill != Image::Fill::Clockwise)
        return emit(polygon.cut(level, filled_->fill == Image::Fill::Rightward ? Vec2(-1, 0) : Vec2(0, -1)));
    // A wedge is convex only up to half a turn, so a wider one is painted as two.
    const float start = filled_->fillStartAngle, end = start + 360 * filled_->fillAmount;
    // Each pass keeps what lies clockwise of its first ray and anticlockwise of its last. From 0
    // with an amount of 0.75 they cover 0 to 180 and 180 to 270.
    for (float from = start; from < end; from += 180)
        emit(polygon.cut(box.centre(), clockwiseFromTop(from + 90))
                 .cut(box.centre(), clockwiseFromTop(std::min(end, from + 180) - 90)));
}

// Makes a fan around the first point, which needs a convex polygon: 4 points give the triangles 0
// 1 2 and 0 2 3. Indices count from the start of the overlay's vertices, not of the batch.
void Painter::emit(const Polygon& polygon) {
    const auto first = std::uint32_t(overlay_.vertices.size());
    for (std::uint32_t i = 0; i < polygon.count; ++i) {
        overlay_.vertices.push_back({frame_.toScreen(polygon.points[i].position), polygon.points[i].uv, color_});
        if (i < 2)
            continue;
        for (const std::uint32_t index : {first, first + i - 1, first + i})
            overlay_.indices.push_back(index);
        overlay_.batches.back().indexCount += 3;
    }
}

void Painter::useTexture(const TexturePtr& texture) {
    std::vector<Overlay::Batch>& batches = overlay_.batches;
    // Neighbours with the same texture and clip share a batch. A new one starts at the current end
    // of the indices.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip_)
        batches.push_back({texture, clip_, std::uint32_t(overlay_.indices.size()), 0});
}

// Goes to pixels and back with density_ alone, which works because exact frames are upright. Both
// 10.5 and 10.495 px go to 11.
Vec2 Painter::snapped(Vec2 local) const {
    // The bias keeps an edge that lies between two pixels from flickering with rounding errors.
    return pixelExact_ ? (glm::floor(frame_.origin + local * density_ + 0.51f) - frame_.origin) / density_ : local;
}

} // namespace rw::ui
