// The scripts of a filling station. They meet the player's rig only when its car drives in.
#pragma once

#include <vector>

#include "engine/scene/script.hpp"

namespace rw {

class FuelTank;

/// Shows the pump or the charger, whichever the player's car needs, and posts the attendant at it.
class Gas_Elec_Position_Change final : public Script {
public:
    Ref<Object> GasPosition_Fuel, GasPosition_Elec; ///< The attendant's places.
    Ref<Object> GasPump, ElecPump;
    bool postsAtStart = true; ///< Of a map's stations, one has the attendant to begin with.

    void postAttendant(FuelTank& tank) const;

    void onStart() override;

private:
    void InvkPosition();
};

/// On a trigger round the forecourt: offers to refuel a car that stands in the bay, the right way round.
class GasStation final : public Script {
public:
    /// Which station this is, and with that which way its bay points.
    enum class Location { City = 0, River = 1, Mountain = 2 };

    Location LocationChk = Location::City;
    Ref<Gas_Elec_Position_Change> pumps;
    bool GasCol1 = false, GasCol2 = false; ///< The car touches the bay's first trigger, and its second.

    /// The middle of the headings that the bay takes, in degrees.
    static float bayHeading(Location location);

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// One of the two triggers of a bay.
class GasCol final : public Script {
public:
    Ref<GasStation> imt;
    int GasColNum = 1; ///< 1 or 2

    void onTriggerEnter(Collider& other) override { report(other, true); }
    void onTriggerExit(Collider& other) override { report(other, false); }

private:
    void report(const Collider& other, bool inside);
};

} // namespace rw
