// Volumes that show a piece of the world only while the player's vehicle is in them.
#pragma once

#include "common/car_slot.hpp"
#include "vehicle/fuel/gas_station.hpp"
#include "world/player_contact.hpp"

namespace rw {

class MeshRenderer;

/// Sets the far plane of the cameras that fill the screen, and has the fog close before it.
void setSight(Scene& scene, float metres);

class AreaSwitch : public PlayerTrigger {
public:
    std::vector<Ref<Object>> inside;  ///< Shown on entering and hidden on leaving.
    std::vector<Ref<Object>> outside; ///< The reverse.

protected:
    /// `sight` is the far plane from entering on, in metres; 0 leaves it alone.
    explicit AreaSwitch(float sight = 0) : sight_(sight) {}

    void onPlayerEnter() override;
    void onPlayerExit() override { show(false); }

private:
    void show(bool entered);

    float sight_;
};

struct CityCollider final : AreaSwitch {
    CityCollider() : AreaSwitch(170) {}
};
struct AirportCollider final : AreaSwitch {
    AirportCollider() : AreaSwitch(200) {}
};
struct BeachChk final : AreaSwitch {};
struct SchoolCollider final : AreaSwitch {};
struct TvCollider final : AreaSwitch {};
struct GarageOnOff final : AreaSwitch {};
struct WaterCollider final : AreaSwitch {};  ///< Its water is `inside`.
struct WaterColliderN final : AreaSwitch {}; ///< Its water is `outside`.

/// Moves the fuel attendant to the station of the area that the player has entered, and back to the city's on leaving.
/// He is the player's own, so he is reached through the car that comes and goes.
class AttendantMove {
public:
    Ref<Object> GasPosition_City, ElecPosition_City; ///< At the city's pump, and at its charger.

protected:
    /// The slot driven when the scene started decides between pump and charger.
    void readSlot(const Preferences& prefs);
    /// Without `turned`, he keeps his heading.
    void post(Scene& scene, const Ref<Object>& atPump, const Ref<Object>& atCharger, bool turned) const;

    CarSlot slot_ = kDefaultCar;
};

/// The riverside, with the airport that is seen from it.
class RiverCollider final : public AreaSwitch, public AttendantMove {
public:
    Ref<Object> GasPosition_River, ElecPosition_River;

    void onStart() override { readSlot(prefs()); }

protected:
    void onPlayerEnter() override;
    void onPlayerExit() override;
};

/// The mountain's valley, where the bay of the station points another way.
class MountainCollider final : public PlayerTrigger, public AttendantMove {
public:
    Ref<Object> GasPosition_Mountain, ElecPosition_Mountain;
    Ref<GasStation> gaschk;
    GasStation::Location MountChk = GasStation::Location::Mountain; ///< Its bay's, while the player is here.

    void onStart() override { readSlot(prefs()); }

protected:
    void onPlayerEnter() override;
    void onPlayerExit() override;
};

/// Leaving it shows the lake, which entering does not hide.
class CrossOnOff_Mountain final : public AreaSwitch {
public:
    Ref<Object> SeaWaterL;

protected:
    void onPlayerExit() override;
};

/// Brings back the city's fixed objects.
class CrossOnOff3 final : public PlayerTrigger {
public:
    Ref<Object> CityOff;

protected:
    void onPlayerEnter() override { CityOff->show(); }
};

/// Takes a roof away while the car under test is below it.
class endcitycollider final : public Script {
public:
    Ref<MeshRenderer> UpC;

    void onTriggerEnter(Collider& other) override { showRoof(other, false); }
    void onTriggerExit(Collider& other) override { showRoof(other, true); }

private:
    void showRoof(const Collider& other, bool shown);
};

} // namespace rw
