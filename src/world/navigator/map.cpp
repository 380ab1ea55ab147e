/*
 * The map is one picture shown in two ways: full size, to drag and zoom, or as a small navigator
 * that turns under the car. toggle() switches between them, and onFrame() then places the icons,
 * all in the picture's own coordinates. Slot 0 of cars_, slotTaken_ and playerIconOnMap belongs to
 * the local car, and the rest to other players, whose rigs FindOtherUser() collects online. An
 * empty slot 0 is looked up again each frame while the map shows.
 */
#include "world/navigator/map.hpp"

#include "common/pref_keys.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/speech.hpp"
#include "world/navigator/navigator.hpp"

namespace rw::Orlandex::Wayloom {
namespace {

constexpr float kStartPhraseDelay = 1;                                     // s
constexpr float kFirstSearch = 5, kBorderIconsFrom = 20, kLastSearch = 60; // s into an online race

ui::Placement& placementOf(const Component& element) {
    return element.object().get<ui::Box>()->placement;
}

// The slot number in this name ties an icon in icons_ to a car in cars_, for drawing and for
// removal.
std::string otherCarIcon(std::size_t slot) {
    return format("GrassField{}", slot);
}

} // namespace

void Map::onCreate() {
    navigator_ = object().get<Navigator>();
    playerIconOnMap[0]->sprite = storage.playerIcon;
    targetIconOnMap->sprite = storage.targetIcon;
    // MapButton() takes 0 as nothing to announce, so a choice stored earlier doesn't speak up.
    prefs().setInt(pref::NaviNumChk, 0);
}

void Map::onStart() {
    mapImage->sprite = levelMapSettings.mapSprite;
    mapTransform->placement.size = mapContainerTransform->placement.size = levelMapSettings.mapImageSize;
    if (navigatorPlaceholder)
        navigatorPlaceholder->object().hide();
    else
        logWarning(
            "[Wayloom Guide] Please, setup Navigator Placeholder in Map component parameters. Without it you're "
            "using legacy method of Navigator UI position algorithm calculation, which will be removed in future.");
    selfObject->hide();
    if (storage.showNavigatorAtStartup)
        ShowAsNavigator();
    if (MultiChk) {
        every(kFirstSearch, 1, "FindOtherUser", &Map::FindOtherUser);
        after(kBorderIconsFrom, "readyget", [this] { ReadyGetN_ = true; });
        // This ends the search for new rigs, while the repeating call goes on and frees the slots
        // of cars that have left.
        after(kLastSearch, "DonFind", [this] { DontFind_ = true; });
    }
}

void Map::toggle(NavigatorMode mode) {
    // Asking for the mode that is already on hides the map, so a second press of the same key
    // closes it.
    WorkMode = WorkMode == mode ? NavigatorMode::Hidden : mode;
    selfObject->setActive(WorkMode == mode);
    mapContainerTransform->placement.position = {};
    for (const Ref<ui::Image>& frame : {customNavigatorBG, customNavigatorFG})
        if (frame)
            frame->setEnabled(mode == NavigatorMode::Navigator);
    for (const Ref<Object>& part : fullMapOnly)
        part->setActive(mode == NavigatorMode::FullsizeMap);
}

void Map::ShowAsNavigator() {
    toggle(NavigatorMode::Navigator);
    maskTransform->placement = navigatorPlaceholder ? navigatorPlaceholder->placement
                                                    : ui::Placement::at(ui::kBottomRight, {-10, 10}, {300, 200});
    zoomTo(storage.navigatorZoom);
}

void Map::ShowAsMap() {
    toggle(NavigatorMode::FullsizeMap);
    maskTransform->placement = ui::Placement::fill();
    // The navigator view moves the pivot to the car and turns the picture each frame, and both
    // must be undone here or the full map would open askew.
    mapTransform->placement.pivot = ui::kCentre;
    mapTransform->object().setLocalRotation({});
    zoomTo(lastPlayerZoom_);
}

void Map::MapButton() {
    bbic->play();
    CulAvailable = speech().hasVoice(prefs().getString(pref::Language2));
    // Mapchk follows the button alone, while the keys change WorkMode. Both are compared below
    // because a call for the mode already on would hide the map.
    Mapchk = !Mapchk;
    // The keys may have changed the view already.
    if (Mapchk && WorkMode != NavigatorMode::FullsizeMap)
        ShowAsMap();
    if (!Mapchk && WorkMode != NavigatorMode::Navigator)
        ShowAsNavigator();
    scrollMenu->setActive(Mapchk);
    Mapbtn->setActive(!Mapchk);
    myCanvas->sortOrder = Mapchk ? 1 : -1;
    BGNavi->color.a = Mapchk ? 0.8f : 0.4f;

    // The number is remembered on opening and compared on closing. Opened with 2 and closed with
    // 5, the guide speaks; closed with 2 again, it stays silent.
    const int destination = prefs().getInt(pref::NaviNumChk);
    if (Mapchk)
        NaviNumCOld_ = destination;
    else if (destination != 0 && destination != kNoDestination && destination != NaviNumCOld_)
        after(kStartPhraseDelay, "NaviStart", [this] { navigator_->SpeakGuide(Phrase::Start); });
}

void Map::OnDrag(const ui::Pointer& pointer) {
    if (WorkMode == NavigatorMode::FullsizeMap && storage.allowDragMapByMouse)
        MapPositionChange(pointer.delta / myCanvas->scale());
}

void Map::MapPositionChange(Vec2 delta) {
    // Half the picture at its present zoom: 1000 units wide at zoom 2 may move 1000 either way, at
    // zoom 1 only 500.
    const Vec2 reach = levelMapSettings.mapImageSize * 0.5f * mapContainerTransform->object().localScale().x;
    Vec2& position = mapContainerTransform->placement.position;
    position = glm::clamp(position + delta, -reach, reach);
}

void Map::zoomTo(float zoom) {
    mapContainerTransform->object().setLocalScale(Vec3(zoom));
}

void Map::SetNavigatorPlayer(Ref<NavigatorPlayer> marker) {
    cars_[0] = marker ? &marker->object() : nullptr;
}

void Map::AddObjectToMap(const ui::Sprite& icon, Vec3 worldPosition, std::string name, bool alwaysKeepOnMap) {
    Object& made = scene().instantiate(storage.iconTemplate, {}, &mapTransform->object());
    made.setName(std::move(name));
    made.get<ui::Image>()->sprite = icon;
    // The first position is kept apart from the box's own, because drawBounded() overwrites the
    // latter and needs the true place again each frame.
    const MapIconInfo& info =
        icons_.emplace_back(MapIconInfo{made.get<ui::Box>(), WorldToMinimapPosition(worldPosition), alwaysKeepOnMap});
    info.box->placement.position = info.InitialUiPosition;
}

// The result points into icons_, so it holds until an icon is added or removed. Entries whose box
// is gone are passed over.
Map::MapIconInfo* Map::iconNamed(std::string_view name) {
    const auto found = std::ranges::find_if(
        icons_, [&](const MapIconInfo& icon) { return icon.box && icon.box->object().name() == name; });
    return found == icons_.end() ? nullptr : &*found;
}

void Map::RemoveObjectFromMap(std::string_view name) {
    if (const MapIconInfo* icon = iconNamed(name)) {
        // The object goes first, since erasing the entry would leave `icon` pointing at something
        // else.
        icon->box->object().destroy();
        icons_.erase(icons_.begin() + (icon - icons_.data()));
    }
}

void Map::onFrame() {
    // Keys are read even while the map is hidden, or they could not bring it back.
    readInput();
    // The order matters from here: placeCarIcons() sets CarUIPosition, turnMapUnderCar() uses it
    // and replaces the player icon's placement, and drawBoundedIcons() needs the new angle of the
    // picture.
    if (WorkMode == NavigatorMode::Hidden || !placeCarIcons())
        return;
    targetIconOnMap->setEnabled(navigator_->hasTarget());
    placementOf(*targetIconOnMap).position = navigator_->targetUIPoint;
    if (WorkMode == NavigatorMode::Navigator)
        turnMapUnderCar();
    if (!MultiChk || ReadyGetN_)
        drawBoundedIcons();
}

void Map::readInput() {
    if (input().pressed(storage.showMapKey))
        ShowAsMap();
    if (input().pressed(storage.showNavigatorKey))
        ShowAsNavigator();
    const float scroll = input().axis(Axis::MouseScroll);
    if (WorkMode != NavigatorMode::FullsizeMap || scroll == 0)
        return;
    // The factor deltaTime() * 60 is 1 at 60 frames a second, so the zoom speed doesn't hang on
    // the frame rate.
    lastPlayerZoom_ =
        std::clamp(lastPlayerZoom_ + scroll * deltaTime() * 60 * storage.mapZoomSpeed, 1.0f, maxZoomValue);
    zoomTo(lastPlayerZoom_);
    // A move by nothing clamps the position to the new reach: zooming from 3 to 1 brings an offset
    // of 1500 back to 500 on a picture 1000 wide.
    MapPositionChange({});
}

bool Map::placeCarIcons() {
    if (!cars_[0] || !cars_[0]->active()) {
        // Online, other players' rigs carry markers too.
        SetNavigatorPlayer(MultiChk ? object().root().getInTree<NavigatorPlayer>()
                                    : scene().findComponent<NavigatorPlayer>());
        if (!cars_[0])
            return false;
    }
    CarUIPosition = WorldToMinimapPosition(cars_[0]->position());
    for (std::size_t i = 0; i < kCars; ++i) {
        if (!cars_[i])
            continue;
        placementOf(*playerIconOnMap[i]).position = WorldToMinimapPosition(cars_[i]->position());
        playerIconOnMap[i]->object().setLocalEulerAngles(
            {0, 0, storage.playerIconAngleOffset - headingOf(cars_[i]->forward())});
    }
    return true;
}

// The picture's pivot goes to the car, and stays in the middle of the frame with the car's icon on it.
void Map::turnMapUnderCar() {
    // The pivot is a share of the picture: a car at (250, 500) on 1000 by 1000 gives (0.25, 0.5).
    mapTransform->placement.pivot = CarUIPosition / levelMapSettings.mapImageSize;
    // Turning the picture by the heading puts the driving direction at the top, so the car's icon
    // below keeps just its offset angle.
    mapTransform->object().setLocalEulerAngles({0, 0, headingOf(cars_[0]->forward())});
    placementOf(*playerIconOnMap[0]).position = levelMapSettings.mapImageSize * 0.5f;
    playerIconOnMap[0]->object().setLocalEulerAngles({0, 0, storage.playerIconAngleOffset});
}

void Map::drawBoundedIcons() {
    // Online, the name "IconFlag" decides which of these icons are held in the frame, and
    // alwaysKeepOnMap has no say.
    for (const MapIconInfo& icon : icons_)
        if (icon.box && (MultiChk ? icon.box->object().name() == "IconFlag" : icon.alwaysKeepOnMap))
            drawBounded(*icon.box, icon.InitialUiPosition);
    for (std::size_t i = 1; i < kCars; ++i)
        if (const MapIconInfo* icon = cars_[i] ? iconNamed(otherCarIcon(i)) : nullptr)
            drawBounded(*icon->box, placementOf(*playerIconOnMap[i]).position);
}

void Map::drawBounded(ui::Box& icon, Vec2 position) const {
    if (WorkMode == NavigatorMode::Navigator) {
        const Quat turn = mapTransform->object().localRotation();
        // Dividing by the zoom turns frame units into picture units. A frame of 300 by 200 with
        // corners of 10 and zoom 2 gives (140, 90) / 2 = (70, 45).
        const Vec2 reach = (maskTransform->placement.size * 0.5f - storage.mapIconCornersPx) / storage.navigatorZoom;
        // The offset from the car is turned to the frame's axes, clamped there and turned back,
        // because the icon hangs on the turned picture. With no turn, (200, 0) becomes (70, 0) and
        // sits on the border.
        const Vec2 inFrame = glm::clamp(Vec2(turn * Vec3(position - CarUIPosition, 0)), -reach, reach);
        position = CarUIPosition + Vec2(conjugate(turn) * Vec3(inFrame, 0));
    }
    icon.placement.position = position;
}

// One rig a call.
void Map::FindOtherUser() {
    if (const Ref<Object> rig = DontFind_ ? nullptr : scene().find(format("{}(Clone)", kOnlineRig)))
        takeIntoSlot(*rig);
    for (std::size_t i = 1; i < kCars; ++i)
        if (slotTaken_[i] && !cars_[i]) {
            slotTaken_[i] = false;
            playerIconOnMap[i]->setEnabled(false);
            RemoveObjectFromMap(otherCarIcon(i));
        }
}

void Map::takeIntoSlot(Object& rig) {
    const Ref<Object> canvas = rig.child("MapCanvas");
    const bool local = canvas && canvas->active();
    // The local rig, known by its active MapCanvas, may take slot 0 and no other, and the rest
    // search from slot 1. With 1 taken and 2 free, another player's rig gets 2.
    const auto last = local ? slotTaken_.begin() + 1 : slotTaken_.end();
    const auto free = std::find(slotTaken_.begin() + !local, last, false);
    if (free == last)
        return;

    const auto slot = std::size_t(free - slotTaken_.begin());
    *free = true;
    // The new name no longer matches the search, so the next call can find another rig. One that
    // got no slot keeps its name.
    rig.setName(format("{}{}", kOnlineRig, slot));
    const Ref<NavigatorPlayer> marker = rig.getInTree<NavigatorPlayer>();
    cars_[slot] = marker ? Ref(marker->object()) : rig.child("Car");
    if (local)
        return;
    // What follows is for other players' cars, as the icon in slot 0 got its sprite in onCreate().
    scene().instantiate(scene().resource(format("GrassOnMap{}", slot)), {}, &rig);
    playerIconOnMap[slot]->sprite = OSprit;
    playerIconOnMap[slot]->setEnabled(true);
}

} // namespace rw::Orlandex::Wayloom
