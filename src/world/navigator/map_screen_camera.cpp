/*
 * Sets an orthographic camera looking straight down over the middle of the map's rectangle and
 * queues an order for a picture with it. The callback that goes with the order writes the file, so
 * nothing is saved yet when TakeShot returns.
 */
#include "world/navigator/map_screen_camera.hpp"

#include "engine/render/photographs.hpp"
#include "world/navigator/map.hpp"

namespace rw::Orlandex::Wayloom {
namespace {

constexpr float kLargestSide = 8192; // px
constexpr float kHeight = 400;       // m

Int2 pictureSize(Vec2 metres, int scale) {
    // Whole pixels to the metre that fit the longer side: 3000 m by 2000 m gives 2, so a scale of
    // 4 yields 6000 by 4000 px.
    const int fitting = int(kLargestSide / std::max(metres.x, metres.y));
    return metres * float(std::max(std::min(scale, fitting), 1));
}

} // namespace

void MapScreenCamera::TakeShot() {
    const Ref<Map> map = scene().findComponent<Map>();
    if (!map)
        return logWarning("[Map Screen Camera] No Map component found on scene. Add it first.");
    const LevelMapSettings& level = map->levelMapSettings;
    const Vec2 middle = level.baseOffset + level.realMapScale / 2.0f;
    object().setPose({{middle.x, kHeight, middle.y}, euler(90, 0, 0)});

    Camera& camera = object().get<Camera>() ? *object().get<Camera>() : object().add<Camera>();
    camera.setEnabled(false);
    // The size is half the height seen; the width follows from the picture's shape.
    camera.orthographicSize = level.realMapScale.y / 2;
    camera.farClip = 1.5f * kHeight;
    camera.background = kBlack;

    const auto save = [file = game().settings().dataFolder / "MapScreen.png"](const Bitmap& picture) {
        picture.savePng(file);
        logInfo("[Wayloom Guide] Screenshot of the map created! You can find it in Assets directory.");
    };
    scene().shared<Photographs>().orders.push_back({camera, pictureSize(level.realMapScale, resolutionScale), save});
}

} // namespace rw::Orlandex::Wayloom
