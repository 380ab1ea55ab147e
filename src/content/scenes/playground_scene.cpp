/*
 * Builds the playground from its map, then adds two portals, a gift button with its dialog, the
 * toys and at last the player's rig. It is a coroutine with a single pause, just before the rig.
 */
#include "content/scenes/playground_scene.hpp"

#include "content/maps/map_plan.hpp"
#include "content/regions/region_kit.hpp"
#include "content/rig/player_rig.hpp"
#include "content/sights/sights.hpp"
#include "content/ui/widgets.hpp"
#include "shell/unlocks/gifts.hpp"
#include "world/regions/portals.hpp"

namespace rw::content {
namespace {

/// A button beside the driving interface tells of the car that three minutes here win. Its key is one that driving
/// and walking leave free.
void addTimedGift(Scene& scene) {
    constexpr Key kGiftKey = Key::Num9;
    auto& gift = scene.addObject("TimedGift").add<InvokeGetGift>();
    // The notice is built before the button that leads to it, because the gift component needs the
    // notice's root in btn.
    const Dialog notice =
        addDialog(addCanvas(scene, "GiftDialogs", theme::Depth::Dialog), "GiftNotice", {560, 280}, "sights.timedGift");
    addLabel(*notice.body, "Text", Placement::fill(), "sights.timedGiftText");
    addDialogButton(notice, "Close", {"common.close", "check", Tone::Primary, Key::Return})
        .onClick.subscribe(gift, [root = notice.root] { root->hide(); });
    // The Close handler above holds its own copy of root, since notice is a local that ends with
    // this function.
    gift.btn = notice.root;
    Object& canvas = addCanvas(scene, "GiftCanvas");
    addIconButton(canvas, "BtnOn", Placement::at(ui::kTopRight, {-theme::kMargin, -theme::kMargin}, Vec2(56)), "gift",
                  kGiftKey)
        .onClick.subscribe(gift, &InvokeGetGift::BtnOn);
}

} // namespace

SceneBuild buildPlayground(Scene& scene) {
    const MapSpots spots = buildMap(scene, "maps/playground.json");
    Object& portals = scene.addObject("Portals");
    // Both gates are read with front(), so the map needs at least one spot of each name.
    addPortal<PlayEnter2>(portals, spots.all("raceGate").front(), hue::Red);
    addPortal<ParkingExit>(portals, spots.all("cityGate").front(), hue::Blue);
    addTimedGift(scene);
    addPlaygroundToys(scene);
    co_yield 0.8f;
    addPlayerRig(scene, {.start = spots.pose("start")});
}

} // namespace rw::content
