/*
 * Keeps map icons at their size and angle, puts scene objects on the map while they are enabled,
 * and switches parts of the map as a car enters or leaves a trigger.
 */
#include "common/tags.hpp"
#include "engine/physics/collider.hpp"
#include "world/navigator/map.hpp"

namespace rw::Orlandex::Wayloom {

// Every frame, since an icon that is righted less often wobbles in a turn.
void MapIcon::onLateFrame() {
    const bool minimap = map->WorkMode == NavigatorMode::Navigator;
    const float size = minimap ? map->storage.navigatorIconsScaling : map->storage.mapIconsScaling;
    // Dividing by the container's zoom cancels it: with a size of 1 and a zoom of 2 the icon's own
    // scale is 0.5.
    object().setLocalScale(Vec3(size / map->mapContainerTransform->object().localScale().x));
    if (!isPlayerIcon)
        object().setLocalRotation(conjugate(map->mapTransform->object().localRotation()));
}

void ObjectToDrawOnMap::FindOrigin0() {
    const Ref<Object> rig = scene().find(Map::kLocalRig);
    // Tries again each second until the rig exists; onDisable cancels the wait by the same name.
    if (!rig)
        return after(1, "FindOrigin0", &ObjectToDrawOnMap::FindOrigin0);
    minimap_ = rig->child("MapCanvas")->get<Map>();
    minimap_->AddObjectToMap(icon, object().position(), mapId, alwaysKeepOnMap);
}

void ObjectToDrawOnMap::HideFromMap() {
    // Emptying minimap_ first makes a second call do nothing.
    if (const Ref<Map> map = std::exchange(minimap_, nullptr))
        map->RemoveObjectFromMap(mapId);
}

void ObjectToDrawOnMap::onDisable() {
    cancelCalls("FindOrigin0");
    HideFromMap();
}

void RiverNaviChk::show(const Collider& other, bool shown) {
    if (other.hasTag(tag::MainCar) || other.hasTag(tag::FreeJuhang))
        for (const Ref<Object>& part : RiverNavi)
            part->setActive(shown);
}

} // namespace rw::Orlandex::Wayloom
