#include "engine/ui/atlas.hpp"

#include "engine/core/log.hpp"
#include "engine/render/font.hpp"

namespace rw::ui {

namespace {

/// White, so that filtering at an entry's edge does not darken it.
constexpr Color kEmpty = kWhite.withAlpha(0);
constexpr int kShelfStep = 8; ///< px

Bitmap drawCorner(float radius, float stroke) {
    const float side = std::ceil(std::max(radius, stroke)) + 1;
    return Bitmap::generate(Int2(int(side)), [=](Vec2 uv) {
        const Vec2 fromCentre = uv * side - (side - radius);
        const float depth =
            radius - length(glm::max(fromCentre, 0.0f)) - std::min(std::max(fromCentre.x, fromCentre.y), 0.0f);
        const float inside = clamp01(depth + 0.5f);
        return kWhite.withAlpha(inside - (stroke > 0 ? clamp01(depth - stroke + 0.5f) : 0));
    });
}

} // namespace

const Atlas::Entry& Atlas::glyph(char32_t character, FontWeight weight, int size) {
    const auto [entry, isNew] =
        glyphs_.try_emplace(std::uint64_t(character) << 32 | std::uint64_t(size) << 1 | std::uint64_t(weight));
    if (isNew) {
        const font::Ink ink = font::drawGlyph(character, weight, size);
        entry->second = add(ink.bitmap);
        entry->second.offset = {ink.left, ink.top - ink.bitmap.size.y};
    }
    return entry->second;
}

const Atlas::Entry& Atlas::icon(const std::string& name, Int2 size) {
    if (const auto known = icons_.find(std::tie(name, size.x, size.y)); known != icons_.end())
        return known->second;
    const Entry entry = add(Bitmap::load(format("icons/{}.svg", name), size));
    return icons_[{name, size.x, size.y}] = entry;
}

const Atlas::Entry& Atlas::corner(int radius, float stroke) {
    const auto [entry, isNew] = corners_.try_emplace({radius, stroke});
    if (isNew)
        entry->second = add(drawCorner(float(radius), stroke));
    return entry->second;
}

void Atlas::makeRoom(bool grow) {
    clear(grow || side_ < kUsualSide ? std::min(side_ * 2, kLargestSide) : side_);
}

void Atlas::clear(int side) {
    side_ = side;
    texture_ = Texture::blank(Int2(side), kEmpty, {.repeat = false, .mipmaps = false});
    shelves_.clear();
    glyphs_.clear();
    icons_.clear();
    corners_.clear();
    overflowed_ = false;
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
    for (int y = 0; y < picture.size.y && picture.size.x > 0; ++y)
        std::copy_n(&picture.at(0, y), picture.size.x, &page.at(place->x + kBorder, place->y + kBorder + y));
    const Vec2 corner = Vec2(place->x, side_ - place->y - room.y) / float(side_), size = Vec2(room) / float(side_);
    return {{corner.x, corner.y, size.x, size.y}, picture.size, {}};
}

std::optional<Int2> Atlas::reserve(Int2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& s) {
        return s.height >= height && s.height <= height * 3 / 2 && s.used + size.x <= side_;
    });
    if (shelf == shelves_.end()) {
        const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (y + height > side_ || size.x > side_)
            return {};
        shelf = shelves_.insert(shelf, {y, height, 0});
    }
    const Int2 place{shelf->used, shelf->y};
    shelf->used += size.x;
    return place;
}

} // namespace rw::ui
