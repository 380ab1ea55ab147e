#pragma once

#include <array>

#include "engine/scene/script.hpp"
#include "engine/ui/controls.hpp"
#include "world/navigator/map_settings.hpp"

namespace rw {
class AudioSource;
}

namespace rw::Orlandex::Wayloom {

class Navigator;

/// Marks what the map shows as the player: whichever of them is active.
class NavigatorPlayer final : public Script {};

enum class NavigatorMode { Hidden = 0, Navigator = 1, FullsizeMap = 2 };

/// The map on the screen: a heading-up minimap in a corner, or north-up over the whole screen.
class Map final : public Script {
public:
    static constexpr std::size_t kCars = 8; ///< The player's is 0; the others are those of an online race.
    static constexpr float maxZoomValue = 3;
    /// The online rig's template, and what the map renames the local player's copy to.
    static constexpr std::string_view kOnlineRig = "CarLoading Origin", kLocalRig = "CarLoading Origin0";

    Storage storage;
    LevelMapSettings levelMapSettings;
    Ref<Object> selfObject;             ///< Shown while the map is.
    Ref<ui::Box> maskTransform;         ///< The frame that clips it.
    Ref<ui::Box> mapContainerTransform; ///< Zoomed and dragged.
    Ref<ui::Box> mapTransform;          ///< Moved and turned under the car.
    Ref<ui::Image> mapImage;
    Ref<ui::Box> navigatorPlaceholder;                   ///< Where the minimap goes.
    Ref<ui::Image> customNavigatorBG, customNavigatorFG; ///< Its frame.
    Ref<ui::Image> BGNavi;
    std::vector<Ref<Object>> fullMapOnly;
    std::array<Ref<ui::Image>, kCars> playerIconOnMap;
    Ref<ui::Image> targetIconOnMap;
    ui::Sprite OSprit;      ///< For other players' cars.
    Ref<Object> scrollMenu; ///< The destinations.
    Ref<Object> Mapbtn;
    Ref<ui::Canvas> myCanvas;
    Ref<AudioSource> bbic;
    bool MultiChk = false; ///< It belongs to an online rig.

    NavigatorMode WorkMode = NavigatorMode::Hidden;
    bool Mapchk = false;       ///< The map button has opened the full map.
    bool CulAvailable = false; ///< There is a voice for the player's language.
    Vec2 CarUIPosition;        ///< px

    Vec2 WorldToMinimapPosition(Vec3 world) const { return levelMapSettings.toMap(world); }
    /// Each of these two hides the map if it already shows that way.
    void ShowAsNavigator();
    void ShowAsMap();
    /// Opens or closes the full map with its destinations.
    void MapButton();
    void OnDrag(const ui::Pointer& pointer);
    void SetNavigatorPlayer(Ref<NavigatorPlayer> marker);
    /// With `alwaysKeepOnMap` it clings to the minimap's border when its place is out of view.
    void AddObjectToMap(const ui::Sprite& icon, Vec3 worldPosition, std::string name, bool alwaysKeepOnMap);
    void RemoveObjectFromMap(std::string_view name);

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    struct MapIconInfo {
        Ref<ui::Box> box;
        Vec2 InitialUiPosition;
        bool alwaysKeepOnMap = false;
    };

    void toggle(NavigatorMode mode);
    void readInput();
    void zoomTo(float zoom);
    void MapPositionChange(Vec2 delta);
    bool placeCarIcons();
    void turnMapUnderCar();
    void drawBounded(ui::Box& icon, Vec2 position) const;
    void drawBoundedIcons();
    void FindOtherUser();
    void takeIntoSlot(Object& rig);
    MapIconInfo* iconNamed(std::string_view name);

    Ref<Navigator> navigator_;
    std::array<Ref<Object>, kCars> cars_;
    std::array<bool, kCars> slotTaken_{};
    std::vector<MapIconInfo> icons_;
    float lastPlayerZoom_ = 1;
    int NaviNumCOld_ = 0;    ///< The destination when the full map was opened.
    bool ReadyGetN_ = false; ///< Online: icons cling to the border from now on.
    bool DontFind_ = false;  ///< Online: no more cars are looked for.
};

/// Keeps an icon at its size, whatever the zoom, and upright unless it is a car.
class MapIcon final : public Script {
public:
    Ref<Map> map;
    bool isPlayerIcon = false;

    void onLateFrame() override;
};

/// Shows its object's place on the map of an online race.
class ObjectToDrawOnMap final : public Script {
public:
    std::string mapId = "IconName";
    ui::Sprite icon;
    bool alwaysKeepOnMap = false;

    void HideFromMap();

    void onEnable() override { FindOrigin0(); }
    void onDisable() override;

private:
    void FindOrigin0();

    Ref<Map> minimap_; ///< Set while the icon is shown.
};

/// Shows parts of the map while the player's car is by the river.
class RiverNaviChk final : public Script {
public:
    std::vector<Ref<Object>> RiverNavi;

    std::string className() const override { return "RiverNaviChk"; }
    void onTriggerEnter(Collider& other) override { show(other, true); }
    void onTriggerExit(Collider& other) override { show(other, false); }

private:
    void show(const Collider& other, bool shown);
};

} // namespace rw::Orlandex::Wayloom
