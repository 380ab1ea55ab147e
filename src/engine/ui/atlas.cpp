/*
 * Packs small pictures into one texture and remembers where each one went. A lookup that misses
 * draws the picture, add() copies it to a place that reserve() finds on a shelf, and remember()
 * keeps the entry if it fitted. If it did not, overflowed_ stays set until the atlas grows or is
 * cleared. Clearing invalidates the references that lookups returned, while growing keeps them and
 * rewrites their coordinates in place.
 */
#include "engine/ui/atlas.hpp"

#include "engine/core/log.hpp"
#include "engine/render/font.hpp"

namespace rw::ui {

namespace {

/// White, so that filtering at an entry's edge does not darken it.
constexpr Color kEmpty = kWhite.withAlpha(0);
constexpr int kShelfStep = 8; ///< px

Bitmap drawCorner(float radius, float stroke) {
    // The pixel beyond the radius or stroke puts the first row and column on the straight part of
    // the edge.
    const float side = std::ceil(std::max(radius, stroke)) + 1;
    return Bitmap::generate(Int2(int(side)), [=](Vec2 uv) {
        const Vec2 fromCentre = uv * side - (side - radius);
        // Distance inwards from the outline: from the arc where both coordinates are positive,
        // otherwise from the nearer straight side.
        const float depth =
            radius - length(glm::max(fromCentre, 0.0f)) - std::min(std::max(fromCentre.x, fromCentre.y), 0.0f);
        const float inside = clamp01(depth + 0.5f);
        // Coverage fades over one pixel centred on the outline. A stroke subtracts the same shape
        // set inwards: with a stroke of 2, depth 1 gives 1 - 0 and depth 3 gives 1 - 1.
        return kWhite.withAlpha(inside - (stroke > 0 ? clamp01(depth - stroke + 0.5f) : 0));
    });
}

} // namespace

const Atlas::Entry& Atlas::glyph(char32_t character, FontWeight weight, int size) {
    // The weight has a single bit below the size, so its values must be 0 and 1. Size 20 with
    // weight 1 makes the low half 41.
    const std::uint64_t key = std::uint64_t(character) << 32 | std::uint64_t(size) << 1 | std::uint64_t(weight);
    if (const auto known = glyphs_.find(key); known != glyphs_.end())
        return known->second;
    const font::Ink ink = font::drawGlyph(character, weight, size);
    Entry entry = add(ink.bitmap);
    entry.offset = {ink.left, ink.top - ink.bitmap.size.y};
    return remember(glyphs_, key, entry);
}

const Atlas::Entry& Atlas::icon(const std::string& name, Int2 size) {
    if (const auto known = icons_.find(std::tie(name, size.x, size.y)); known != icons_.end())
        return known->second;
    return remember(icons_, std::tuple(name, size.x, size.y), add(Bitmap::load(format("icons/{}.svg", name), size)));
}

const Atlas::Entry& Atlas::corner(int radius, float stroke) {
    if (const auto known = corners_.find({radius, stroke}); known != corners_.end())
        return known->second;
    return remember(corners_, std::tuple(radius, stroke), add(drawCorner(float(radius), stroke)));
}

// What did not fit is not kept, since the entries outlive a growth. Anything that did has its border at least.
template <class Entries, class Key>
const Atlas::Entry& Atlas::remember(Entries& entries, const Key& key, const Entry& entry) {
    static const Entry kNothing;
    return entry.uv.width > 0 ? entries.emplace(key, entry).first->second : kNothing;
}

void Atlas::makeRoom(bool grow) {
    // A side of 1024 doubles to 2048 whatever `grow` says. At 2048 the atlas is cleared, and
    // becomes 4096 only if `grow` is set; at 4096 it can only be cleared.
    if (side_ < kUsualSide)
        growKeepingEntries();
    else
        clear(grow ? std::min(side_ * 2, kLargestSide) : side_);
}

void Atlas::makeRoomAhead() {
    const int usedRows = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (side_ < kUsualSide && usedRows * 2 > side_)
        growKeepingEntries();
}

// Drawing every glyph again, as a clear would, took 50 ms for a full atlas.
void Atlas::growKeepingEntries() {
    const int old = side_;
    side_ *= 2;
    std::shared_ptr<Texture> larger = Texture::blank(Int2(side_), kEmpty, texture_->settings());
    const Bitmap& from = texture_->bitmap();
    Bitmap& to = larger->edit({{0, 0}, Int2(old)});
    for (int y = 0; y < old; ++y)
        std::copy_n(&from.at(0, y), old, &to.at(0, y));
    // Only now may the old texture go, since `from` refers to its bitmap. The shelves need no
    // change: they count pixels from the top left and merely gain width.
    texture_ = std::move(larger);

    // The pixels keep their distance from the top left, and texture coordinates count from the bottom left.
    const auto moved = [](Rect uv) { return Rect{uv.x / 2, uv.y / 2 + 0.5f, uv.width / 2, uv.height / 2}; };
    // For example, an entry 32 px high at the top has y = 992/1024 = 0.96875. Halved and raised by
    // 0.5 that is 0.984375, which is 2016/2048.
    for (auto& [key, entry] : glyphs_)
        entry.uv = moved(entry.uv);
    for (auto& [key, entry] : icons_)
        entry.uv = moved(entry.uv);
    for (auto& [key, entry] : corners_)
        entry.uv = moved(entry.uv);
    white_ = Vec2(white_.x / 2, white_.y / 2 + 0.5f);
    overflowed_ = false;
}

void Atlas::clear(int side) {
    side_ = side;
    texture_ = Texture::blank(Int2(side), kEmpty, {.repeat = false, .mipmaps = false});
    shelves_.clear();
    glyphs_.clear();
    icons_.clear();
    corners_.clear();
    overflowed_ = false;
    // Must come last, because add() uses the new side, texture and shelves. The centre of a 4 px
    // square keeps filtering among white pixels.
    white_ = add(Bitmap(Int2(4), kWhite)).uv.centre();
}

Atlas::Entry Atlas::add(const Bitmap& picture) {
    const Int2 room = picture.size + 2 * kBorder;
    // A further pixel apart, because filtering at the outer edge of the border reaches the next pixel.
    const std::optional<Int2> place = reserve(room + 1);
    if (!place) {
        overflowed_ = true;
        return {};
    }
    Bitmap& page = texture_->edit({*place + kBorder, picture.size});
    // An empty picture has no pixel whose address could be taken. It still gets a place, and its
    // entry covers just the border.
    for (int y = 0; y < picture.size.y && picture.size.x > 0; ++y)
        std::copy_n(&picture.at(0, y), picture.size.x, &page.at(place->x + kBorder, place->y + kBorder + y));
    // Rows count down from the top and texture coordinates up from the bottom, hence the
    // subtraction from side_.
    const Vec2 corner = Vec2(place->x, side_ - place->y - room.y) / float(side_), size = Vec2(room) / float(side_);
    return {{corner.x, corner.y, size.x, size.y}, picture.size, {}};
}

std::optional<Int2> Atlas::reserve(Int2 size) {
    // Rounding up to a multiple of 8 lets pictures of similar height share a shelf: 15 becomes 16,
    // which may go on shelves 16 to 24 high. Taller ones are passed over, as they would waste too
    // much space.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& s) {
        return s.height >= height && s.height <= height * 3 / 2 && s.used + size.x <= side_;
    });
    if (shelf == shelves_.end()) {
        const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (y + height > side_ || size.x > side_)
            return {};
        // `shelf` is the end here, so this appends, and the last shelf stays the lowest, as the
        // computation of y relies on.
        shelf = shelves_.insert(shelf, {y, height, 0});
    }
    const Int2 place{shelf->used, shelf->y};
    shelf->used += size.x;
    return place;
}

} // namespace rw::ui
