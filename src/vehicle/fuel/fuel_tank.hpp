#pragma once

#include <optional>

#include "vehicle/car/car_controle_script_android.hpp"

namespace rw {

class Character;
class CircularProgressBar;
class InteractionCar;

/// Burns the car's fuel, warns when it is low, and calls the attendant.
class FuelTank final : public CarPart {
public:
    using CarPart::CarPart;

    Ref<CircularProgressBar> FuelBar;
    Ref<Object> FuelLow;   ///< The warning lamp.
    Ref<Object> GasBtnCar; ///< Calls the attendant to a car that has run dry.
    Ref<Object> GasBtn;    ///< Calls him at a pump; the station shows it.
    Ref<Character> GasWorker;
    Ref<InteractionCar> filler;
    Ref<Object> GasPosition1; ///< Where he turns up at the roadside.

    float level() const;
    /// The first step of the car's frame.
    void update();

    /// Has the attendant wait there from now on. On a map where nothing says so, he is out of sight between jobs.
    void postAttendant(const Pose& ground);
    /// Half a tank, wherever the car stands.
    void GasStart();
    /// A full one, at a pump.
    void fillUp();
    /// The attendant goes home.
    void GasEnd();

private:
    void burn();
    void warn();
    void sendAttendant(bool halfTank);

    std::optional<Pose> GasPositionOri;
    bool FuelLowChkn = false; ///< The warning shows.
};

} // namespace rw
