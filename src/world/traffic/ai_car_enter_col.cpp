/*
 * Hands a traffic car to the player and takes it back. Boarding hides the character, switches off
 * the door trigger and changes the driver, which makes the car's own steering, sensing and driving
 * stop; then the cockpit takes over. Leaving reverses this, but the car ends up parked rather than
 * back in the traffic. The same character is kept from boarding until exit.
 */
#include "world/traffic/ai_car_enter_col.hpp"

#include "common/tags.hpp"
#include "engine/services/display.hpp"
#include "world/traffic/aicar.hpp"
#include "world/traffic/follower.hpp"
#include "world/traffic/traffic_cockpit.hpp"
#include "world/walking/character.hpp"
#include "world/walking/character_interaction.hpp"

namespace rw {
namespace {

struct Power {
    float carspeed;  ///< Speed units
    float maxTorque; ///< N·m
};
constexpr Power kOrdinary{800, 1500}, kFast{1200, 2000};
constexpr float kBoardAgainAfter = 5; // s
constexpr float kShadowDistance = 8;  // m

} // namespace

void AiCarEnterCol::onTriggerEnter(Collider& other) {
    if (!other.hasTag(tag::Player) || !other.object().active() || Amt->drivenByPlayer())
        return;
    // Not someone who is climbing into or out of their own car as this one goes by.
    if (Character& character = *other.object().get<Character>(); character.interaction->isFree())
        board(character);
}

void AiCarEnterCol::board(Character& character) {
    CharacterObj = character;
    character.setPresent(false);
    TurnOnOffCol->setEnabled(false);
    Amt->AICarDrive = AICAR::Driver::Player;
    claim->object().show();
    if (ParentAICar)
        ParentAICar->destroy();
    // The sound is kept, so later boardings only show it again. equip must be set before the
    // first, since calling an empty std::function throws.
    if (!CarSound)
        CarSound = equip();
    CarSound->show();

    const Power& power = SpeedSet ? kFast : kOrdinary;
    Amt->maxTorque = power.maxTorque;
    cockpit->take(*this, power.carspeed);
}

void AiCarEnterCol::ExitAICar() {
    cockpit->release();
    CarSound->hide();
    claim->object().hide();
    Amt->AICarDrive = AICAR::Driver::Parked;
    // The trigger stays off for 5 s, so the character put down beside the car is not taken
    // straight back in.
    after(kBoardAgainAfter, "ColOn", [this] { TurnOnOffCol->setEnabled(true); });
    display().shadowDistance = kShadowDistance;

    // Only the heading is used, so the character stands upright even if the car is tilted.
    const Quat heading = angleAxis(headingOf(object().forward()), kUp);
    // Placed before being shown, so it does not appear where it boarded.
    CharacterObj->placeAt({object().position() + heading * wayOut, heading});
    CharacterObj->setPresent(true);
    claim->DisableObj();
}

void AiCarEnterCol::onCollisionEnter(const Collision&) {
    if (Amt->drivenByPlayer())
        cockpit->crash();
}

} // namespace rw
