/*
 * Reacts to vehicles that enter or leave a volume by playing states and sounds, showing objects or
 * storing a preference. The falling rocks and the lifts are guarded by a flag that std::exchange
 * reads and sets in one go, so a second entry finds it set and does nothing. The two-way lift
 * clears its flag at the end of a chain of delayed calls.
 */
#include "world/regions/event_spots.hpp"

#include "common/pref_keys.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "vehicle/damage/vehicle_damage.hpp"

namespace rw {
namespace {

constexpr float kLiftStage = 5; // s

} // namespace

void AnimatedSpot::onPlayerEnter() {
    anim->play(onEnter_);
}

void AnimatedSpot::onPlayerExit() {
    anim->play(onLeave_);
}

void SoundSpot::sound() {
    if (!SchoolSound->isPlaying())
        SchoolSound->play();
}

void Stone_mountain::onPlayerEnter() {
    if (std::exchange(RockChk, true))
        return;
    Stones->show();
    RockSound->play();
}

void PuppyCollider::onTriggerEnter(Collider& other) {
    if (isPlayer(other) || other.hasTag(tag::AI))
        Puppy->show();
}

void Lift::travel(std::string_view state) {
    Mcanim1->play(state);
    LiftSound->play();
}

void Lift_Down::onPlayerEnter() {
    if (!std::exchange(DoorChk, true))
        travel("Lift_Down");
}

// With stages of 5 s it goes up at once, repairs at 5 s, starts down at 10 s and can be set off
// again at 15 s; until then DoorChk turns entries away.
void Lift_UpDown::onPlayerEnter() {
    if (std::exchange(DoorChk, true))
        return;
    travel("Lift_Up");
    after(kLiftStage, "DoorTime", &Lift_UpDown::DoorTime);
}

void Lift_UpDown::DoorTime() {
    // The rig is made after the map, and not every vehicle takes damage.
    for (const Ref<VehicleDamage>& damage : scene().findComponents<VehicleDamage>())
        damage->Repair();
    RepairSound->play();
    after(kLiftStage, "DoorTime2", &Lift_UpDown::DoorTime2);
}

void Lift_UpDown::DoorTime2() {
    travel("Lift_Down");
    after(kLiftStage, "DoorTime3", [this] { DoorChk = false; });
}

void WaterJumpCol::onTriggerEnter(Collider& other) {
    Flybtn->show();
    hurl(other);
}

void AnimalSpot::board() {
    if (pref::storedCar(prefs()) != CarSlot::Packhorse)
        return;
    Horse_Truck->show();
    Horse_Island->hide();
}

void SunglassChk::onEnable() {
    prefs().setInt(pref::Sunglass, 0);
}

void SunglassChk::onTriggerEnter(Collider&) {
    prefs().setInt(pref::Sunglass, 1);
    Sunglass->show();
}

} // namespace rw
