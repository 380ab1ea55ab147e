#pragma once

#include "engine/input/input.hpp"
#include "engine/scene/script.hpp"

namespace rw {

class Animator;
class Character;

/// What the player asks of a character: the stick writes it, and this reads the keys and buttons.
class InputManager final : public Script {
public:
    static constexpr Key kJump = Key::J, kStartInteraction = Key::E, kStopInteraction = Key::Q;
    static constexpr Key kUseItem = Key::Backquote, kShowMenu = Key::C, kShowInventory = Key::Tab, kHideMenu = Key::X;
    static constexpr std::string_view kJumpButton = "Jump", kUseItemButton = "UseItem";

    Ref<Character> character;
    bool isAI = false; ///< Nobody steers this character.
    bool isCharacterControllable = false;
    float vertical = 0, horizontal = 0;
    bool isMove = false, isAim = false, isShootHold = false;

    void onFrame() override;

private:
    void readInterfaceKeys();
    void readWeaponKeys();
};

/// The least that makes a model walk: keys, or three buttons, set its animator's "Speed" and turn it.
class Drunel_InputWalk final : public Script {
public:
    bool MobileJoystick = false; ///< Shows the buttons.
    Vec2 corner;                 ///< px from the top left of the screen to that of the buttons

    void onStart() override;
    void onFrame() override;

private:
    bool buttonHeld(std::string_view name, Vec2 place) const;

    Ref<Animator> animator;
};

} // namespace rw
