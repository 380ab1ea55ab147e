#pragma once

#include "content/ground/scenery.hpp"
#include "engine/core/data.hpp"

namespace rw::content {

/// One entry of a map's plan, or one of its copies, with readers for the keys that all kinds of entry share.
class PlanItem {
public:
    PlanItem(Data plan, Data item, Vec3 shift, int copy) : plan_(plan), item_(item), shift_(shift), copy_(copy) {}

    const Data& data() const { return item_; }
    template <class T>
    T get(std::string_view key, T fallback) const {
        return item_.get(key, fallback);
    }

    /// From "at" and "yaw".
    Spot spot() const;
    /// That spot, or spots turned with the item's path: "every" so many metres, or at the distances "along" it.
    std::vector<Spot> spots() const;
    /// From "rect", "circle", "arc", "points", "spline" or the plan's "path" of that name, then "slice" and "offset".
    Path path() const;

    /// A name from the plan's "colors", or "#rrggbb". Of a list, each copy and each `turn` takes the next.
    std::optional<Color> color(std::string_view key = "color", std::size_t turn = 0) const;
    std::vector<Color> colors(std::string_view key) const;
    /// The translations of "terms", then the figures in "labels" as they stand.
    std::vector<std::string> texts(const Scenery& scenery) const;

    /// The enumerator whose place in `names` the key's word has. Without the key, the first.
    template <class Enum>
    Enum choice(std::string_view key, std::initializer_list<std::string_view> names) const {
        return item_.has(key) ? Enum(indexOf(item_[key], names)) : Enum();
    }
    static int indexOf(const Data& word, std::initializer_list<std::string_view> names);
    /// [left, near, right, far]
    static Rect rectOf(const Data& corners);

private:
    Path shapeOf(const Data& source) const;
    Color colorOf(const Data& value) const;

    Data plan_, item_;
    Vec3 shift_;
    int copy_;
};

} // namespace rw::content
