// Volumes that show a piece of the world only while the player's vehicle is in them.
#pragma once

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
