#pragma once

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/render/texture.hpp"

namespace rw::ui {

/// The one texture that holds glyphs, icons and corners, each drawn for the size at which it shows, so that a whole
/// screen is usually one batch. A game has one: game.shared<Atlas>().
class Atlas {
public:
    /// Clear pixels round every entry. Quads include them, which gives turned edges their anti-aliasing.
    static constexpr int kBorder = 1;

    struct Entry {
        Rect uv;     ///< With the border.
        Vec2 size;   ///< px, without it
        Vec2 offset; ///< For a glyph: px from the pen to its bottom left.
    };

    Atlas() { clear(kFirstSide); }

    const Entry& glyph(char32_t character, FontWeight weight, int size);
    /// Fits inside `size`.
    const Entry& icon(const std::string& name, Int2 size);
    /// The top right corner of a rounded rectangle. Its first row and column are what the straight edges look like.
    const Entry& corner(int radius, float stroke);
    /// Texture coordinates of plain white.
    Vec2 white() const { return white_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    /// Something did not fit, and what was drawn since must be drawn again after makeRoom.
    bool overflowed() const { return overflowed_; }
    /// Grows, keeping every entry, while it is still small. Past that it forgets every entry, and grows only if `grow`
    /// says that forgetting was not enough.
    void makeRoom(bool grow);
    /// While a scene loads: grows already if it is small and half full, so that it seldom has to during play.
    void makeRoomAhead();

private:
    static constexpr int kFirstSide = 1024, kUsualSide = 2048, kLargestSide = 4096; ///< px

    struct Shelf {
        int y = 0, height = 0, used = 0;
    };

    void clear(int side);
    /// Doubles the side and moves what is drawn into the top left quarter.
    void growKeepingEntries();
    Entry add(const Bitmap& picture);
    template <class Entries, class Key>
    const Entry& remember(Entries& entries, const Key& key, const Entry& entry);
    std::optional<Int2> reserve(Int2 size);

    std::shared_ptr<Texture> texture_;
    int side_ = 0;
    std::vector<Shelf> shelves_;
    bool overflowed_ = false;
    Vec2 white_;
    std::unordered_map<std::uint64_t, Entry> glyphs_;
    std::map<std::tuple<std::string, int, int>, Entry, std::less<>> icons_;
    std::map<std::tuple<int, float>, Entry> corners_;
};

} // namespace rw::ui
