#include "content/city/city_chart.hpp"

#include "engine/core/log.hpp"

namespace rw::content {
namespace {

/// Of the start points, in their order: each is a destination too.
constexpr std::string_view kStartIcons[] = {"licence", "mode_city", "clock", "fuel", "refresh", "wrench"};
constexpr float kToPavement = 4.5f; // m from a start point
constexpr float kMapMargin = 140;   // m round the city
constexpr float kMenuRoom = 280;    // m more in the west, which the menu covers

} // namespace

Chart chartOf(const City& city) {
    const Rect site = city.site;
    Chart chart{.area = {site.x - kMapMargin - kMenuRoom, site.y - kMapMargin, site.width + 2 * kMapMargin + kMenuRoom,
                         site.height + 2 * kMapMargin}};
    chart.addRoads(*city.roads);
    chart.roads.push_back({city.testCentre.wayOut, 6});
    // Where districts overlap, the first counts.
    for (auto district = city.districts.rbegin(); district != city.districts.rend(); ++district)
        chart.patches.push_back({Path::around(district->area).outline(), district->color, district->term});

    const Path& endLane = city.testCentre.endLanes.back();
    chart.destinations.push_back({"city.finish", "flag", {endLane.at(endLane.length()).beside(kToPavement)}});
    const std::vector<Spot>& starts = city.spots.all("start");
    for (std::size_t i = 0; i < std::min(starts.size(), std::size(kStartIcons)); ++i)
        chart.destinations.push_back(
            {format("start.{}.name", i), std::string(kStartIcons[i]), starts[i].moved({kToPavement, 0, 0})});
    chart.destinations.push_back({"city.carPark", "mode_parking", city.spots.all("parkingExit").front()});
    return chart;
}

} // namespace rw::content
