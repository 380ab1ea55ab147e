// The interface of a character on foot: its prompt and menus, and the inventory.
#pragma once

#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/script.hpp"
#include "engine/ui/graphics.hpp"

namespace rw {

class CGUI;
class Character;
class GearSwich;
class InteractiveObject;
class Item;
class SkillFirearmsVariables;

/// A row of one of the interface's lists.
class ListButton : public Script {
public:
    Ref<CGUI> gui;
    Ref<ui::Text> label;
    Ref<ui::Image> icon;
    std::size_t index = 0;
};

/// The prompt, and each entry of the interaction menu.
class InteractionButton final : public ListButton {
public:
    void Interact();
    void Select();
};

class ItemButton final : public ListButton {
public:
    void Select();
};

class CraftItemButton final : public ListButton {
public:
    void Select();
};

class CGUI final : public Script {
public:
    /// Rows made from one template, each 50 units below the last.
    struct List {
        TemplatePtr row;
        Ref<Object> parent;
        std::vector<Ref<Object>> rows;

        Object& add();
        void clear();
    };

    bool GasWorkerchk = false; ///< The attendant's, which shows nothing.
    Ref<GearSwich> imt2;       ///< The cockpit; only the attendant's has it.
    Ref<Character> character;
    Ref<AudioSource> guiAudio;
    AudioClipPtr failSound, buildSound;

    Ref<Object> mainMenuElements, gameplayElements;
    List qualityButtons;
    Ref<Object> qualitySelector; ///< The mark on the level in use.
    /// The stick and the buttons. They show while the character is free, once `controlsOffered`.
    Ref<Object> controls;
    bool controlsOffered = true;
    Ref<Object> useButton;
    Ref<ui::Image> useIcon;
    Ref<Object> stopButton; ///< Shows while the character walks to something, and with the interaction menu.
    Ref<SkillFirearmsVariables> skillFirearmsVariables;
    Ref<ui::Text> currentFirearmText;

    Ref<InteractionButton> interactionButtonTemplate; ///< The prompt.
    List interactionButtons;
    Ref<InteractiveObject> activeInteractiveObject;

    Ref<Object> inventoryAndCrafting;
    List itemButtons, craftButtons;
    Ref<Object> inventoryCraftSelector, itemSelector; ///< The marks on the open tab and on the chosen row.
    Ref<Object> selectInventoryButton, selectCraftButton;
    Ref<Object> itemDescriptionPanel, equipButton, craftButton;
    Ref<ui::Image> itemPicture;
    Ref<ui::Text> itemTitle, itemDescriptionText, itemStatus;

    // The main menu

    void Play();
    void ShowMainMenu();
    void UpdateQualityMenu();
    void markQuality();
    void Exit() { game().quit(); }
    void Restart() { game().loadScene(scene().name()); }
    void Fullscreen();
    /// Behind the pause menu the world goes on, but the character neither hears the keys nor sees the stick.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    // Interactions

    void ShowIneractionMenu(bool show);
    void SelectInteraction(std::size_t index);
    void StartInteraction(std::size_t index);
    /// Sends the attendant to the car.
    void GasStart();
    /// Calls off a walk, or closes the menus.
    void stop();
    void closeMenus();
    void playFailSound() { guiAudio->playOnce(failSound); }

    // The inventory

    void ShowInventory(bool show);
    void UpdateItems();
    void UpdateCraftMenu();
    void SelectItem(std::size_t index);
    void SelectCraftItem(std::size_t index);
    void EquipConsumableItem();
    void CraftItem();

    void onEnable() override;
    void onFrame() override;

private:
    void UpdateIteraction();
    void UpdateInteractions(bool show);
    void UpdateIndicators();
    void openTab(const Object& tab, List& list, const std::vector<Ref<Item>>& items);
    void describe(const Object& row, const Item& item);
    bool menuOpen() const { return showIneractionMenu || showInventory || showMainMenu || paused_; }

    bool showIneractionMenu = false, showInventory = false, showMainMenu = true, paused_ = false;
    std::size_t selectedItemIndex = 0, selectedCraftItemIndex = 0;
    Ref<Item> itemOnButton_;
    std::size_t itemsListed_ = 0;
};

} // namespace rw
