// A car of the traffic, taken over by a driver who walked to it from their own.
#pragma once

#include "car_game.hpp"
#include "world/traffic/ai_car_enter_col.hpp"
#include "world/traffic/aicar.hpp"

namespace rw {

/// Starts free driving at the fuel station, gets out, and takes the city's first traffic car (or the first that is
/// `wanted`), set down beside the station and held still, by walking to its door.
inline Ref<AICAR> takeACarAtTheStation(CarGame& game, const std::function<bool(const AICAR&)>& wanted = {}) {
    game.prefs().setInt(pref::FreePosition, 3);
    game.start(kDefaultCar, Mode::FreeDriving, scenes::City);
    game.perform(game.robot->getOut());
    const auto doors = game.scene().findComponents<AiCarEnterCol>();
    const auto door = std::ranges::find_if(doors, [&](const auto& each) { return !wanted || wanted(*each->Amt); });
    if (door == doors.end())
        return {};
    const Ref<AICAR> taken = (*door)->Amt;
    taken->setEnabled(false);
    taken->RGBDY->placeAtRest({{800, -1.8f, -1133}, euler(0, 90, 0)});
    game.perform(game.robot->walkTo(taken->object().toWorldPoint({0, 0, -0.8f})));
    return taken;
}

} // namespace rw
