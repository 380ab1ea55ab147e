#pragma once

#include <initializer_list>

namespace rw {

/// One of the 25 vehicles. The numbers are stored and sent; the names are what players see.
enum class CarSlot : int {
    Lumo = 0,       ///< Compact saloon
    Packhorse = 1,  ///< Light truck, manual
    Metroliner = 2, ///< City bus, manual
    Monarch = 3,    ///< Grand hypercar
    Pip = 4,        ///< City car
    Talon = 5,      ///< Wedge supercar
    Voyage = 6,     ///< People carrier
    Halberd = 7,    ///< Wedge supercar
    Vesper = 8,     ///< Mid-engined coupé
    Consul = 9,     ///< Large saloon
    Scarlet = 10,   ///< Mid-engined supercar
    Aria = 11,      ///< Hypercar
    Patrol = 12,    ///< Police motorbike
    Fenrir = 13,    ///< Angular hypercar
    Ridgeway = 14,  ///< SUV
    Razor = 15,     ///< Track hypercar, closed
    RazorOpen = 16, ///< The same body, open
    Meridian = 17,  ///< Sports saloon
    Bruiser = 18,   ///< Muscle convertible
    Zephyr = 19,    ///< Roadster
    Ion = 20,       ///< Hybrid roadster
    Apogee = 21,    ///< Track prototype
    Pulse = 22,     ///< Electric roadster
    Retrowave = 23, ///< Electric coupé
    Maverick = 24,  ///< Muscle coupé
};

inline constexpr int kCarSlotCount = 25;
inline constexpr CarSlot kDefaultCar = CarSlot::Maverick;

constexpr int number(CarSlot slot) {
    return static_cast<int>(slot);
}

/// For numbers from the store or the network: one out of range gives slot 0.
constexpr CarSlot carSlotFrom(int number) {
    return CarSlot(number >= 0 && number < kCarSlotCount ? number : 0);
}

constexpr bool isOneOf(CarSlot slot, std::initializer_list<CarSlot> slots) {
    for (CarSlot candidate : slots)
        if (slot == candidate)
            return true;
    return false;
}

constexpr bool isMotorbike(CarSlot slot) {
    return slot == CarSlot::Patrol;
}
/// Has a clutch and a gear stick.
constexpr bool isManual(CarSlot slot) {
    return slot == CarSlot::Packhorse || slot == CarSlot::Metroliner;
}
constexpr bool isElectric(CarSlot slot) {
    return slot == CarSlot::Pulse || slot == CarSlot::Retrowave;
}
/// Has the tyre and handling sliders.
constexpr bool isTunable(CarSlot slot) {
    return slot >= CarSlot::Meridian;
}
/// Its driver can get out and walk.
constexpr bool hasWalkingDriver(CarSlot slot) {
    using enum CarSlot;
    return slot >= Razor || isOneOf(slot, {Talon, Vesper, Scarlet, Aria, Fenrir});
}
/// Takes a colour from the palette, and has a preference key for it.
constexpr bool isPaintable(CarSlot slot) {
    using enum CarSlot;
    return !isOneOf(slot, {Packhorse, Metroliner, Monarch, Voyage, Halberd, Consul, Ridgeway});
}

} // namespace rw
