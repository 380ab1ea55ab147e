/*
 * Reads the keys that entries of a plan share and turns them into spots, paths, colours and texts.
 * Shapes come from shapeOf in the plan's own coordinates; path and spots then apply the offset and
 * the shift of the copy. Names of paths and colours are looked up in the plan, anything else in
 * the item. Faulty values are reported through Data::fail, and the code after such a call relies
 * on it not returning.
 */
#include "content/maps/plan_item.hpp"

namespace rw::content {
namespace {

/// [x, z] or [x, y, z]
Vec3 pointOf(const Data& numbers) {
    return numbers.size() == 2 ? onGround(numbers.as<Vec2>()) : numbers.as<Vec3>();
}

std::vector<Vec3> pointsOf(const Data& list) {
    if (list.size() < 2)
        list.fail("needs two points or more");
    std::vector<Vec3> points;
    for (const Data& point : list.items())
        points.push_back(pointOf(point));
    return points;
}

// The two lists run in parallel, with one radius per corner; a bend without one gets 0.
Path pathRound(const Data& bends, bool closed) {
    std::vector<Vec3> corners;
    std::vector<float> radii;
    for (const Data& bend : bends.items()) {
        corners.push_back(pointOf(bend["at"]));
        radii.push_back(bend.get("radius", 0.0f));
    }
    return Path::rounded(corners, radii, closed);
}

} // namespace

// The result is a position and is cast to an enumerator by choice, so the order of `names` has to
// match the enum.
int PlanItem::indexOf(const Data& word, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, word.as<std::string>());
    if (found == names.end())
        word.fail("is not a known kind");
    return int(found - names.begin());
}

// Turns two corners into a corner and a size: [10, 20, 50, 80] gives {10, 20, 40, 60}.
Rect PlanItem::rectOf(const Data& corners) {
    const auto at = [&](std::size_t i) { return corners.at(i).as<float>(); };
    return {at(0), at(1), at(2) - at(0), at(3) - at(1)};
}

// With "along" and no "at", the first of those places counts. spots calls back here only when "at"
// is present, so the two cannot call each other endlessly.
Spot PlanItem::spot() const {
    if (!item_.has("at") && item_.has("along"))
        return spots().at(0);
    return {pointOf(item_["at"]) + shift_, get("yaw", 0.0f)};
}

std::vector<Spot> PlanItem::spots() const {
    if (item_.has("at"))
        return {spot()};
    std::vector<Spot> spots;
    if (item_.has("along")) {
        // Distances are measured on the bare shape, before "slice" and "offset", so the offset and
        // the shift are added to each point by hand.
        const Path shape = shapeOf(item_);
        for (const float along : item_["along"].asList<float>()) {
            const PathPoint point = shape.at(along);
            spots.push_back({point.beside(get("offset", 0.0f)) + shift_, point.heading() + get("yaw", 0.0f)});
        }
        return spots;
    }
    // path has already applied the offset and the shift; adding them here would count them twice.
    for (const PathPoint& point : path().every(item_["every"].as<float>()))
        spots.push_back({point.position, point.heading() + get("yaw", 0.0f)});
    return spots;
}

// The first key found in this order wins. A named path is read by the same rules, so it may refer
// to another in turn. Bends are closed unless told otherwise, splines and points open.
Path PlanItem::shapeOf(const Data& source) const {
    if (source.has("path"))
        return shapeOf(plan_["paths"][source["path"].as<std::string>()]);
    if (source.has("bends"))
        return pathRound(source["bends"], source.get("closed", true));
    if (source.has("rect"))
        return Path::around(rectOf(source["rect"]), source.get("round", 0.0f));
    if (source.has("spline"))
        return Path::spline(pointsOf(source["spline"]), source.get("closed", false));
    if (source.has("points"))
        return Path::rounded(pointsOf(source["points"]), source.get("round", 0.0f), source.get("closed", false));
    const bool whole = source.has("circle");
    const auto at = [&](std::size_t i) { return source[whole ? "circle" : "arc"].at(i).as<float>(); };
    // A circle needs three numbers, x, z and radius; the last two are read for an arc alone, as
    // its angles.
    return Path::arc({at(0), 0, at(1)}, at(2), whole ? 0 : at(3), whole ? 360 : at(4));
}

Path PlanItem::path() const {
    Path shape = shapeOf(item_);
    // Comes before the offset, so the distances are those of the original line and not of the one
    // beside it.
    if (item_.has("slice"))
        shape = shape.slice(item_["slice"].as<Vec2>().x, item_["slice"].as<Vec2>().y);
    std::vector<Vec3> points = shape.offset(get("offset", 0.0f), get("lift", 0.0f)).points();
    for (Vec3& point : points)
        point += shift_;
    return {points, shape.closed()};
}

Color PlanItem::colorOf(const Data& value) const {
    const auto text = value.as<std::string>();
    return (text.starts_with('#') ? value : plan_["colors"][text]).as<Color>();
}

std::vector<Color> PlanItem::colors(std::string_view key) const {
    const Data value = item_[key];
    std::vector<Color> colors;
    for (const Data& entry : value.isArray() ? value.items() : std::vector{value})
        colors.push_back(colorOf(entry));
    // color takes a remainder by the length of this list, which must not be 0.
    if (colors.empty())
        value.fail("needs a colour");
    return colors;
}

std::optional<Color> PlanItem::color(std::string_view key, std::size_t turn) const {
    if (!item_.has(key))
        return {};
    const auto list = colors(key);
    // For copy 1 and turn 2 of three colours the index is 3 % 3, so the first colour comes round
    // again.
    return list[(std::size_t(copy_) + turn) % list.size()];
}

std::vector<std::string> PlanItem::texts(const Scenery& scenery) const {
    std::vector<std::string> texts;
    if (item_.has("terms"))
        for (const std::string& term : item_["terms"].asList<std::string>())
            texts.push_back(scenery.translate(term));
    if (item_.has("labels"))
        for (const std::string& label : item_["labels"].asList<std::string>())
            texts.push_back(label);
    return texts;
}

} // namespace rw::content
