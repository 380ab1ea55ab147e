/*
 * Hands out cars and hover modes as pickups described by the rows of one table. A Gift holds a
 * reference to its row: on start it removes itself if it has nothing to offer, and on a trigger it
 * writes the unlocks to the preferences. It then either leaves for the menu or reveals the hover
 * buttons and goes. A separate script grants one car by timer, without a pickup.
 */
#include "shell/unlocks/gifts.hpp"

#include "common/pref_keys.hpp"
#include "common/scene_names.hpp"

namespace rw {
namespace {

using enum CarSlot;
using enum GiftKind::Grants;

constexpr float kTimedGiftDelay = 180; // s

const GiftKind kKinds[] = {
    {"CarGift", Cars, {Aria}},
    {"CarGift_Bike", Cars, {Patrol}},
    {"CarGift_Aven", Cars, {Talon}},
    {"CarGift_Lykan", Cars, {Fenrir}},
    {"CarGift_Veneno", Cars, {Razor}},
    {"CarGift_VenenoRs", Cars, {RazorOpen}},
    {"CarGift_G70", Cars, {Meridian}},
    {"CarGift_Camaro", Cars, {Bruiser}},
    {"CarGift_Mclaren", Cars, {Zephyr}},
    {"CarGift_Bolide", CarsOnce, {Apogee}},
    {"CarGift_Tesla", CarsOnce, {Pulse}},
    {"CarGift_All", Cars, {Aria, Patrol, Talon, Fenrir, Razor, Meridian, Bruiser, Zephyr}},
    {"CarGift_SianHover", Hover, {Ion}, "SianHoverBtn"},
    {"CarGift_MclarenHover", Hover, {Zephyr}, "MclarenHoverBtn"},
    {"CarGift_G70Hover", Hover, {Meridian}, "G70HoverBtn"},
    {"CarGift_VenenoHover", Hover, {Razor, RazorOpen}, "VenenoHoverBtn"},
    {"CarGift_LykanHover", Hover, {Fenrir}, "LykanHoverBtn"},
    {"CarGift_BolideHover", Hover, {Apogee}, "BolideHoverBtn"},
    {"CarGift_TeslaHover", Hover, {Pulse}, "TeslaHoverBtn"},
};

const pref::Unlock& unlockOf(const GiftKind& kind, CarSlot car) {
    // The lookup result is dereferenced unchecked, so a car put in a row needs an unlock of the
    // sort that the row grants.
    return *(kind.grants == Hover ? pref::hoverUnlock(car) : pref::carUnlock(car));
}

} // namespace

std::span<const GiftKind> giftKinds() {
    return kKinds;
}

const GiftKind& giftKind(std::string_view className) {
    const auto kind = std::ranges::find(kKinds, className, &GiftKind::className);
    if (kind == std::end(kKinds))
        throw std::invalid_argument(format("there is no gift called {}", className));
    return *kind;
}

void Gift::onStart() {
    // The first car answers for the whole row: in CarGift_VenenoHover, Razor's hover unlock
    // decides for RazorOpen too.
    const bool spent = kind_.grants != Cars && unlockOf(kind_, kind_.cars.front()).owned(prefs());
    // With Fenrir stored as the current car, CarGift_LykanHover stays and the other hover gifts
    // go.
    const bool forAnotherCar = kind_.grants == Hover && !std::ranges::count(kind_.cars, pref::storedCar(prefs()));
    if (spent || forAnotherCar) {
        object().hide();
        object().destroy();
    }
}

void Gift::onTriggerEnter(Collider&) {
    for (CarSlot car : kind_.cars)
        unlockOf(kind_, car).grant(prefs());
    // Both car grants end here, since loading the menu replaces what follows; hover gifts let the
    // drive go on.
    if (kind_.grants != Hover)
        return game().loadScene(scenes::Menu);
    // The driving interface is made after the map, so its button can only be looked up now.
    for (const Ref<Object>& button : scene().findAll(kind_.hoverButton, Search::All))
        button->show();
    object().destroy();
}

void InvokeGetGift::onStart() {
    after(kTimedGiftDelay, "GiftGet", &InvokeGetGift::GiftGet);
}

void InvokeGetGift::GiftGet() {
    pref::carUnlock(Bruiser)->grant(prefs());
}

} // namespace rw
