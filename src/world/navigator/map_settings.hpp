#pragma once

#include "engine/input/input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/graphics.hpp"
#include "world/navigator/route_search.hpp"

namespace rw::Orlandex::Wayloom {

/// How the map and the navigator behave.
struct Storage {
    float mapIconsScaling = 1;
    float navigatorIconsScaling = 1;
    float playerIconAngleOffset = 0; ///< Degrees
    bool allowDragMapByMouse = true;
    float mapZoomSpeed = 1;
    ui::Sprite playerIcon, targetIcon;
    float mapIconCornersPx = 15; ///< Kept between an icon on the minimap's border and the border.
    bool showNavigatorAtStartup = true;
    float navigatorZoom = 1.5f;
    float rebuildLineEverySeconds = 0.5f;
    bool useThreadingForOptimization = true;
    bool useNewAlgorithm = false; ///< The route with the fewest points.
    Key showMapKey = Key::M, showNavigatorKey = Key::N;
    TemplatePtr iconTemplate, lineTemplate;
    SearchLimits limits;
};

/// Which part of the world the map's picture shows. Map positions are its pixels, from the bottom left.
struct LevelMapSettings {
    Vec2 baseOffset;   ///< m; the world's x and z at the picture's corner
    Vec2 realMapScale; ///< m that it covers
    Vec2 mapImageSize; ///< px
    ui::Sprite mapSprite;

    Vec2 toMap(Vec3 world) const { return (Vec2(world.x, world.z) - baseOffset) / realMapScale * mapImageSize; }
};

} // namespace rw::Orlandex::Wayloom
