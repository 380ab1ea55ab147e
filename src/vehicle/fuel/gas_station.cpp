/*
 * Fits a station to the player's car and offers to refuel it. The stored car decides whether the
 * pump or the charger shows, and the attendant is posted beside that one, by a timer at the start
 * or when the car drives in. The two bay triggers write their contact into GasStation, whose
 * onTriggerStay weighs it with the car's heading, level and state to set the button on the car's
 * FuelTank.
 */
#include "vehicle/fuel/gas_station.hpp"

#include "cockpit/gear_swich.hpp"
#include "common/tags.hpp"
#include "engine/physics/collider.hpp"
#include "vehicle/fuel/fuel_tank.hpp"

namespace rw {
namespace {

constexpr float kFullEnough = 0.99f;

struct Headings {
    float from, to; ///< Degrees
};
// By GasStation::Location.
constexpr Headings kBays[] = {{60, 120}, {280, 350}, {200, 260}};

/// Empty for anything but the player's own car.
Ref<FuelTank> tankOf(const Collider& collider) {
    const bool players = collider.hasTag(tag::MainCar) || collider.hasTag(tag::FreeJuhang);
    return players ? collider.object().get<FuelTank>() : nullptr;
}

} // namespace

void Gas_Elec_Position_Change::onStart() {
    const bool electric = isElectric(pref::storedCar(prefs()));
    GasPump->setActive(!electric);
    ElecPump->setActive(electric);
    if (postsAtStart)
        after(1, "InvkPosition", &Gas_Elec_Position_Change::InvkPosition);
}

void Gas_Elec_Position_Change::InvkPosition() {
    if (const Ref<FuelTank> tank = scene().findComponent<FuelTank>())
        postAttendant(*tank);
}

void Gas_Elec_Position_Change::postAttendant(FuelTank& tank) const {
    // The charger's active state doubles as the record of the choice made in onStart.
    tank.postAttendant((ElecPump->activeSelf() ? GasPosition_Elec : GasPosition_Fuel)->pose());
}

float GasStation::bayHeading(Location location) {
    const auto [from, to] = kBays[std::size_t(location)];
    // For the first bay, 60 to 120 gives 90.
    return (from + to) / 2;
}

void GasStation::onTriggerEnter(Collider& other) {
    if (const Ref<FuelTank> tank = tankOf(other))
        pumps->postAttendant(*tank);
}

void GasStation::onTriggerStay(Collider& other) {
    const Ref<FuelTank> tank = tankOf(other);
    if (!tank)
        return;
    const GearSwich& cockpit = *other.object().get<CarControleScriptAndroid>()->imt2;
    const auto [from, to] = kBays[std::size_t(LocationChk)];
    const float yaw = other.object().eulerAngles().y;
    // None of the bays' ranges crosses 0, so a plain comparison of the yaw is enough.
    if (yaw >= from && yaw <= to)
        tank->GasBtn->setActive(!cockpit.keyswnum && !cockpit.GasFillChk && GasCol1 && GasCol2 &&
                                tank->level() <= kFullEnough && cockpit.SceneChk != Mode::RoadTest);
}

void GasStation::onTriggerExit(Collider& other) {
    if (const Ref<FuelTank> tank = tankOf(other))
        tank->GasBtn->hide();
}

void GasCol::report(const Collider& other, bool inside) {
    // A GasColNum other than 1 counts as the second trigger.
    if (tankOf(other))
        (GasColNum == 1 ? imt->GasCol1 : imt->GasCol2) = inside;
}

} // namespace rw
