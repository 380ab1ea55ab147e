#include "content/function_test/course_picture.hpp"

#include "content/function_test/test_grounds.hpp"
#include "vehicle/car/course_marker.hpp"

namespace rw::content {
namespace {

constexpr int kPixels = 384;
constexpr std::string_view kGrass = "#27553f", kRoad = "#8b95a3", kWay = "#2fb4ff", kRouteHint = "#5f87a8",
                           kEdge = "#0d131c";

/// In the picture's coordinates, which count downwards.
Vec2 projected(Vec3 inPlan) {
    return CourseMarker::onMap(kTestGroundsOrigin + inPlan) * Vec2(1, -1);
}

std::string pointsOf(const Path& path) {
    std::string list;
    for (const Vec3& point : path.points())
        list += format("{:.1f},{:.1f} ", projected(point).x, projected(point).y);
    return list;
}

std::string area(const Path& edge, std::string_view color) {
    return format(R"(<polygon points="{}" fill="{}"/>)", pointsOf(edge), color);
}

std::string dot(Vec3 place, std::string_view color) {
    return format(R"(<circle cx="{}" cy="{}" r="26" fill="{}" stroke="{}" stroke-width="8"/>)", projected(place).x,
                  projected(place).y, color, kEdge);
}

/// A stage without a start begins where the route does, and one without an end stays there.
std::string wayOf(const TestGrounds& grounds, const Data& stage) {
    const Path route = grounds.path("route");
    const auto along = [&](std::string_view key) {
        if (!stage.has(key))
            return 0.0f;
        // A gate over a two-way road stands on the centre line; the lane is to its right.
        return route.nearest(grounds.item(stage[key]).spot().toWorld(kRight));
    };
    const float from = along("start"), to = along("end");
    const auto line = [](const Path& path, std::string_view color, int width) {
        return format(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linejoin="round" )"
                      R"(stroke-linecap="round"/>)",
                      pointsOf(path), color, width);
    };
    // The whole route faintly, so that a stage shows where it lies in the test, and the stage's own way bold over a
    // dark edge, so that it stands out on the small cards.
    std::string way = line(route, kRouteHint, 12);
    if (to > from)
        way += line(route.slice(from, to), kEdge, 40) + line(route.slice(from, to), kWay, 24) +
               dot(route.at(to).position, "#3ee07f");
    return way + dot(route.at(from).position, "#f3f6fa");
}

Bitmap paint(int stage) {
    const TestGrounds grounds;
    std::string svg =
        format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="{1} {1} {0} {0}">)",
               kCoursePictureSpan, -kCoursePictureSpan / 2);
    svg += area(grounds.path("perimeter").offset(-1), kRoad);
    for (const char* island : {"mainIsland", "bayIsland", "pondIsland"})
        svg += area(grounds.path(island).offset(0.5f), kGrass);
    return Bitmap::fromSvg(svg + wayOf(grounds, grounds.plan["stages"].at(stage)) + "</svg>", Int2(kPixels));
}

} // namespace

TexturePtr coursePicture(int stage) {
    return cachedTexture(format("coursePicture{}", stage), [stage] { return paint(stage); }, {.repeat = false});
}

} // namespace rw::content
