/*
 * Reads the settings of each car slot from JSON and hands them out by slot. The first call to
 * carSetup loads the whole table, and later calls only index it. readSetup builds one row by
 * passing each section to its own reader, which takes some keys without a fallback and gives
 * others a default when they are missing. Slots without a row keep the defaults of CarSetup.
 */
#include "vehicle/car/car_setup.hpp"

#include "engine/core/data.hpp"

namespace rw {
namespace {

template <class T>
std::optional<T> optionalValue(const Data& data, std::string_view key) {
    return data.has(key) ? std::optional(data[key].as<T>()) : std::nullopt;
}

/// The enumerator whose name stands under `key`; the first if the key is missing.
template <class Enum>
Enum choice(const Data& data, std::string_view key, std::initializer_list<std::string_view> names) {
    if (!data.has(key))
        return Enum{};
    const auto found = std::ranges::find(names, data[key].as<std::string>());
    if (found == names.end())
        data[key].fail("is not a known choice");
    // The position in `names` becomes the enumerator's value, so the names must stand in the order
    // of the enum: "sweeping" is at index 3, which is SignalStyle::Sweeping.
    return Enum(found - names.begin());
}

template <std::size_t N>
std::array<Vec3, N> points(const Data& list) {
    std::array<Vec3, N> result;
    // Entries after the Nth are not read.
    for (std::size_t i = 0; i < N; ++i)
        result[i] = list.at(i).as<Vec3>();
    return result;
}

CarSetup::Drive readDrive(const Data& data) {
    // A default-made Drive supplies the fallbacks, so they are written down only in the struct: a
    // row without a mass weighs 1400 kg.
    const CarSetup::Drive usual;
    return {.maxTorque = data["maxTorque"].as<float>(),
            .carspeed = data.get("carspeed", usual.carspeed),
            .mass = data.get("mass", usual.mass),
            .centreOfMass = data.get("centreOfMass", usual.centreOfMass)};
}

CarSetup::Mounts readMounts(const Data& data) {
    return {.boxCentre = data["boxCentre"].as<Vec3>(),
            .boxSize = data["boxSize"].as<Vec3>(),
            .parkingSensor = data["parkingSensor"].as<Vec3>(),
            .parkingSensorFront = data["parkingSensorFront"].as<Vec3>(),
            .backMirror = data["backMirror"].as<Vec3>(),
            .sideMirrors = points<2>(data["sideMirrors"]),
            .eye = data["eye"].as<Vec3>(),
            .lateMirrors = data.get("lateMirrors", false),
            .gunhole = optionalValue<Vec3>(data, "gunhole"),
            .flares = data.has("flares") ? std::optional(points<4>(data["flares"])) : std::nullopt};
}

CarSetup::Wipers readWipers(const Data& data) {
    return {.pivot = data["pivot"].as<Vec3>(),
            .size = data["size"].as<float>(),
            .count = data.get("count", CarSetup::Wipers().count)};
}

CarSetup::EngineStart readEngineStart(const Data& data) {
    // Unset and 0 differ: 0 is a delay of no seconds, while a missing key leaves the optional
    // empty.
    return {.runningSound = optionalValue<float>(data, "runningSound"),
            .silentInHover = data.get("silentInHover", false),
            .runningLamps = data.get("runningLamps", 0.0f),
            .backfire = optionalValue<float>(data, "backfire")};
}

CarSetup readSetup(const Data& data) {
    CarSetup setup;
    setup.drive = readDrive(data["drive"]);
    setup.mounts = readMounts(data["mounts"]);
    setup.wipers = readWipers(data["wipers"]);
    if (data.has("engineStart"))
        setup.engineStart = readEngineStart(data["engineStart"]);
    setup.simpleEngineSound = data.get("simpleEngineSound", false);
    setup.signals = choice<SignalStyle>(data, "signals", {"plain", "glowing", "inverted", "sweeping", "sequential"});
    setup.flatSignalTick = data.get("flatSignalTick", false);
    setup.emergencyFlash = data.get("emergencyFlash", false);
    setup.nitroFlame = choice<NitroFlame>(data, "nitroFlame", {"never", "withNitro", "always"});
    setup.backfires = data.get("backfires", false);
    if (data.has("airBrake"))
        setup.airBrake = {data["airBrake"]["up"].as<std::string>(), data["airBrake"]["down"].as<std::string>()};
    setup.reversingCamera = data.get("reversingCamera", false);
    return setup;
}

std::array<CarSetup, kCarSlotCount> readSetups() {
    std::array<CarSetup, kCarSlotCount> setups;
    // The row's own slot number picks its place, so rows may come in any order. A second row for a
    // slot replaces the first, and at() throws for a number outside the table.
    for (const Data& row : Data::load("rig/car_setup.json").items())
        setups.at(row["slot"].as<int>()) = readSetup(row);
    return setups;
}

} // namespace

const CarSetup& carSetup(CarSlot slot) {
    // Built once, even if several threads make the first call, and kept until the program ends, so
    // the returned references stay valid.
    static const auto setups = readSetups();
    return setups[number(slot)];
}

} // namespace rw
