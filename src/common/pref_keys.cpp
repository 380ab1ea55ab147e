/*
 * Maps car slots to the gifts that unlock the car itself and its hover mode. Both public functions
 * run the same search over a constant table, so the pointers they return stay valid for the whole
 * run, and a slot without a row gives null.
 */
#include "common/pref_keys.hpp"

#include <algorithm>
#include <span>

namespace rw::pref {
namespace {

struct SlotUnlock {
    CarSlot slot;
    Unlock unlock;
};

using enum CarSlot;

// Changing a key or value here takes the car from those who own it, since the stored number has to
// match exactly.
constexpr SlotUnlock kCars[] = {
    {Scarlet, {"CarGift", 7}},     {Aria, {"CarGift2", 8}},      {Patrol, {"CarGift3", 9}},
    {Talon, {"CarGift4", 10}},     {Fenrir, {"CarGift5", 11}},   {Razor, {"CarGift6", 12}},
    {RazorOpen, {"CarGift7", 13}}, {Meridian, {"CarGift8", 14}}, {Bruiser, {"CarGift9", 15}},
    {Zephyr, {"CarGift10", 16}},   {Apogee, {"CarGift17", 20}},  {Pulse, {"CarGift18", 22}},
};

constexpr int kHoverOwned = 17;
// Razor and RazorOpen share CarGift14, so one grant opens hovering for both.
constexpr SlotUnlock kHoverModes[] = {
    {Ion, {"CarGift11", kHoverOwned}},       {Zephyr, {"CarGift12", kHoverOwned}},
    {Meridian, {"CarGift13", kHoverOwned}},  {Razor, {"CarGift14", kHoverOwned}},
    {RazorOpen, {"CarGift14", kHoverOwned}}, {Fenrir, {"CarGift15", kHoverOwned}},
    {Apogee, {"CarGift16", kHoverOwned}},    {Pulse, {"CarGift18H", kHoverOwned}},
};

const Unlock* lookUp(std::span<const SlotUnlock> table, CarSlot slot) {
    const auto row = std::ranges::find(table, slot, &SlotUnlock::slot);
    return row == table.end() ? nullptr : &row->unlock;
}

} // namespace

const Unlock* carUnlock(CarSlot slot) {
    return lookUp(kCars, slot);
}

const Unlock* hoverUnlock(CarSlot slot) {
    return lookUp(kHoverModes, slot);
}

} // namespace rw::pref
