/*
 * Reduces a scene's scripts to one plain GameState. readGameState looks first for the player's
 * cockpit, then for a proving-ground vehicle, then for a bike under active control, and the first
 * kind it finds decides the car. Step, score and faults come from a cockpit alone, so in other
 * scenes they stay empty. Nothing is kept between calls.
 */
#include "playtest/game_state.hpp"

#include "cockpit/gear_swich.hpp"
#include "cockpit/referee.hpp"
#include "engine/physics/body.hpp"
#include "vehicle/bike/bike_control.hpp"
#include "vehicle/car/car_controle_script_android.hpp"
#include "world/practice/practice_car.hpp"

namespace rw::playtest {
namespace {

GameState::Car readCar(const GearSwich& cockpit) {
    // Speeds lose their fraction on the way, so 59.9 reads as 59. `sidegearswnum` works the other
    // way round from the belt and engine flags: the brake counts as on while it is false.
    const CarControleScriptAndroid& car = *cockpit.imt;
    return {.slot = number(car.SaveData),
            .speed = int(car.currentSpeed),
            .position = car.object().position(),
            .yaw = car.object().eulerAngles().y,
            .gear = {letterOf(cockpit.lever())},
            .engine = cockpit.keyswnum,
            .belt = cockpit.safeswnum,
            .parkingBrake = !cockpit.sidegearswnum,
            .fuel = car.fuelLevel()};
}

/// On the rocket or a train it is outside its rig.
const Zorvik2::BikeControl& bikeOf(const GearSwich& cockpit) {
    // Looks in the rig first, inactive objects included. The fallback is dereferenced unchecked,
    // so a scene with a bike rig must hold a BikeControl somewhere.
    const auto inRig = cockpit.BikePack->getInTree<Zorvik2::BikeControl>(Search::All);
    return inRig ? *inRig : *cockpit.scene().findComponent<Zorvik2::BikeControl>();
}

GameState::Car readBike(const Zorvik2::BikeControl& bike) {
    // Belt, parking brake and fuel keep the defaults of Car. A bike that reverses at a speed of 1
    // or less still reads "D".
    return {.slot = number(CarSlot::Patrol),
            .speed = int(bike.speed),
            .position = bike.object().position(),
            .yaw = bike.object().eulerAngles().y,
            .gear = bike.reversing() && bike.speed > 1 ? "R" : "D",
            .engine = true};
}

/// The proving ground's vehicles have no cockpit, and are always ready to drive.
GameState::Car readPracticeCar(const PracticeCar& car) {
    // The sign of the velocity along the car's own forward axis tells the direction. A car that
    // rolls back while wholeSpeed is 0 stays in "D".
    const bool reversing = dot(car.body->velocity(), car.object().forward()) < 0 && car.wholeSpeed() > 0;
    return {.slot = -1,
            .speed = int(car.wholeSpeed()),
            .position = car.object().position(),
            .yaw = car.object().eulerAngles().y,
            .gear = reversing ? "R" : "D",
            .engine = true};
}

} // namespace

Ref<GearSwich> playersCockpit(Scene& scene) {
    for (const Ref<GearSwich>& cockpit : scene.findComponents<GearSwich>())
        if (cockpit->MultiChk)
            return cockpit;
    return {};
}

GameState readGameState(Scene& scene) {
    GameState state;
    if (const Ref<GearSwich> cockpit = playersCockpit(scene)) {
        // An active CarPack wins over the bike. With neither, `car` stays empty, though step,
        // score and faults are still filled in below.
        if (cockpit->CarPack->active())
            state.car = readCar(*cockpit);
        else if (cockpit->BikePack)
            state.car = readBike(bikeOf(*cockpit));
        state.step = cockpit->audiovar;
        const auto& roadTestScore = cockpit->parts.referee->roadTestScore;
        // roadTestScore is a callable that may be unset; once set, its result replaces the
        // cockpit's own score.
        state.score = roadTestScore ? roadTestScore() : cockpit->score;
        for (const Fault& fault : cockpit->faults)
            state.faults.push_back({fault.examiner == Fault::Examiner::RoadTest ? "road" : "function", fault.code});
    } else if (const auto cars = scene.findComponents<PracticeCar>(); !cars.empty()) {
        state.car = readPracticeCar(*cars.front());
    } else {
        // If several bikes are under active control, the last one found is reported.
        for (const Ref<Zorvik2::BikeControl>& bike : scene.findComponents<Zorvik2::BikeControl>())
            if (bike->activeControl)
                state.car = readBike(*bike);
    }
    return state;
}

} // namespace rw::playtest
