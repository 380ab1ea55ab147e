/*
 * Polls keys, touches and on-screen buttons once a frame and passes them on as calls to the
 * character, its menus and its weapons. The menu keys come before the check for control, so they
 * still work while the character cannot be steered. A second, independent script drives a bare
 * model through its animator alone.
 */
#include "world/walking/character_input.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/immediate.hpp"
#include "world/walking/cgui.hpp"
#include "world/walking/character.hpp"
#include "world/walking/character_interaction.hpp"
#include "world/walking/skill.hpp"
#include "world/walking/virtual_controls.hpp"

namespace rw {

void InputManager::onFrame() {
    if (isAI || (character->gui && character->gui->paused()))
        return;
    readInterfaceKeys();
    if (!isCharacterControllable)
        return;
    // Compares the squared length, so the push must exceed 1: 0.8 and 0.7 give 1.13 and count as a
    // move, 0.7 and 0.7 give 0.98 and do not.
    isMove = vertical * vertical + horizontal * horizontal > 1;
    readWeaponKeys();

    const auto& buttons = scene().shared<VirtualJoysticks>();
    if (input().pressed(kJump) || buttons.buttonDown(kJumpButton))
        character->Jump();
    if (input().pressed(kStartInteraction))
        character->StartGoToInteraction(character->interaction->closestInteractiveObject);
    // Only the walk can be called off: the way out of a car is the cockpit's button.
    if (input().pressed(kStopInteraction) && character->followPhysics)
        character->InterruptInteraction();
    if (input().pressed(kUseItem) || buttons.buttonDown(kUseItemButton))
        character->UseItem();
}

void InputManager::readInterfaceKeys() {
    CGUI& gui = *character->gui;
    if (input().pressed(kShowMenu))
        gui.ShowIneractionMenu(true);
    if (input().pressed(kShowInventory))
        gui.ShowInventory(true);
    if (input().pressed(kHideMenu))
        gui.closeMenus();
}

void InputManager::readWeaponKeys() {
    Skill& skill = *character->weaponsController;
    const bool wasHeld = isShootHold;
    // The held state is sampled every time, but the trigger is set only on the frame where the
    // hold begins. Letting go just clears isShootHold. Fingers other than the mouse's do not
    // shoot.
    isShootHold = std::ranges::count(input().touches(), Input::kMouseFinger, &Touch::finger) > 0;
    if (isShootHold && !wasHeld)
        skill.SetShootTrigger(true);

    // Relies on the three number keys being consecutive in Key.
    for (int slot = 0; slot < 3; ++slot)
        if (input().pressed(Key(int(Key::Num1) + slot)))
            skill.WeaponSlot(slot);
    static constexpr std::pair<Key, void (Skill::*)()> kKeys[] = {{Key::F, &Skill::Disarm},
                                                                  {Key::V, &Skill::NextFireMode},
                                                                  {Key::G, &Skill::DropItemInHands},
                                                                  {Key::R, &Skill::ReloadWeapon}};
    for (const auto& [key, hook] : kKeys)
        if (input().pressed(key))
            (skill.*hook)();
}

void Drunel_InputWalk::onStart() {
    animator = object().get<Animator>();
}

// The check of MobileJoystick comes first, so without it no button is even requested.
bool Drunel_InputWalk::buttonHeld(std::string_view name, Vec2 place) const {
    constexpr float kSize = 70; // px
    return MobileJoystick &&
           ui::immediate(scene()).holdButton(name, {corner.x + place.x, corner.y + place.y, kSize, kSize}, name);
}

void Drunel_InputWalk::onFrame() {
    if (!animator)
        return;
    constexpr float kTurnRate = 100; // Degrees/s
    const auto held = [this](Key letter, Key arrow) { return input().held(letter) || input().held(arrow); };
    // All three are asked for before any key is looked at. Inside the conditions below, a held key
    // or an earlier button would skip the call, and that button would be missing for the frame.
    const bool dirW = buttonHeld("W", {45, 10}), dirA = buttonHeld("A", {10, 80}), dirD = buttonHeld("D", {80, 80});
    // Left wins over right, and below forward wins over back. Half a second of turning gives 50
    // degrees.
    const float turn = dirA || held(Key::A, Key::Left) ? -1 : dirD || held(Key::D, Key::Right) ? 1 : 0;
    animator->setFloat("Speed", dirW || held(Key::W, Key::Up) ? 1 : held(Key::S, Key::Down) ? -1 : 0);
    object().rotate({0, turn * deltaTime() * kTurnRate, 0});
}

} // namespace rw
