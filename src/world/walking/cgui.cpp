// The main menu, the prompt and the interaction menu. The inventory is in cgui_inventory.cpp.
#include "world/walking/cgui.hpp"

#include "cockpit/gear_swich.hpp"
#include "engine/services/display.hpp"
#include "shell/options/settings.hpp"
#include "world/walking/character.hpp"
#include "world/walking/character_interaction.hpp"
#include "world/walking/inventory.hpp"
#include "world/walking/skill.hpp"

namespace rw {
namespace {

constexpr float kRowPitch = 50; // Canvas units

} // namespace

Object& CGUI::List::add() {
    Object& added = parent->scene().instantiate(row, {}, parent.get());
    // The new row is not in the list yet, so the first sits at 0, the second at -50 and the third
    // at -100.
    added.setLocalPosition(-kUp * kRowPitch * float(rows.size()));
    rows.emplace_back(added);
    return added;
}

void CGUI::List::clear() {
    // The list is empty before the old rows go, so the next add() starts from the top again.
    for (const Ref<Object>& old : std::exchange(rows, {})) {
        old->hide();
        old->destroy();
    }
}

void InteractionButton::Interact() {
    gui->StartInteraction(index);
}

void InteractionButton::Select() {
    gui->SelectInteraction(index);
}

void CGUI::onEnable() {
    if (GasWorkerchk)
        return;
    // Has to come first: showMainMenu starts out true, and while it is set closeMenus() does
    // nothing.
    Play();
    closeMenus();
}

void CGUI::Play() {
    showMainMenu = false;
    // Control stays off while the pause or another menu still holds it.
    if (!menuOpen())
        character->SwitchControl(true);
    gameplayElements->show();
    mainMenuElements->hide();
}

void CGUI::ShowMainMenu() {
    // Must precede the flag, which would turn this call into nothing. It also gives control back
    // to the character, so control is taken away only afterwards.
    closeMenus();
    showMainMenu = true;
    character->SwitchControl(false);
    gameplayElements->hide();
    mainMenuElements->show();
    UpdateQualityMenu();
}

void CGUI::UpdateQualityMenu() {
    qualityButtons.clear();
    for (int level = 0; level < Display::kQualityLevels; ++level) {
        Object& row = qualityButtons.add();
        row.setName(format("Quality{}", level));
        row.child("ChangeQuality")->setName(format("ChangeQuality{}", level));
        row.get<QualityButton>()->SetIndex(level);
        row.get<QualityButton>()->SetName(translate(format("foot.quality.{}", level)));
    }
    markQuality();
}

// Runs on each frame of the main menu too, so the mark follows a level that was changed elsewhere.
// A level without a row hides the mark.
void CGUI::markQuality() {
    const auto level = std::size_t(display().qualityLevel);
    qualitySelector->setActive(level < qualityButtons.rows.size());
    if (level < qualityButtons.rows.size())
        qualitySelector->setLocalPosition(qualityButtons.rows[level]->localPosition());
}

void CGUI::Fullscreen() {
    display().fullScreen = !display().fullScreen;
}

void CGUI::setPaused(bool paused) {
    // A repeated call changes nothing. By the time menuOpen() is asked below, paused_ already has
    // its new value, so on resuming only the real menus can withhold control.
    if (std::exchange(paused_, paused) == paused)
        return;
    if (paused)
        character->SwitchControl(false);
    else if (!menuOpen())
        character->SwitchControl(true);
}

void CGUI::onFrame() {
    if (showMainMenu && !GasWorkerchk)
        markQuality();
    if (GasWorkerchk || showMainMenu || !character)
        return;
    UpdateIteraction();
    UpdateIndicators();
}

void CGUI::UpdateIteraction() {
    const CharacterInteraction& interaction = *character->interaction;
    const bool offered = !menuOpen() && interaction.closestInteractiveObject && controlsOffered;
    InteractionButton& prompt = *interactionButtonTemplate;
    prompt.object().setActive(offered);
    // The label is set only when the closest object changes. The prompt itself is switched on or
    // off above, on every frame.
    if (!offered || activeInteractiveObject == interaction.closestInteractiveObject)
        return;
    activeInteractiveObject = interaction.closestInteractiveObject;
    prompt.label->setTerm(activeInteractiveObject->description);
}

void CGUI::UpdateIndicators() {
    const CharacterInteraction& interaction = *character->interaction;
    controls->setActive(controlsOffered && interaction.isFree() && !menuOpen());
    stopButton->setActive(showIneractionMenu || interaction.state == CharacterInteraction::State::WalkToInteraction);

    const Inventory& inventory = *character->inventory;
    useButton->setActive(bool(inventory.selectedItem));
    // The exchange remembers the item now in hand and compares it with the one before, so the
    // sprite is looked up only on a change. With an empty hand the old item stays remembered, and
    // the button is hidden.
    if (inventory.selectedItem && std::exchange(itemOnButton_, inventory.selectedItem) != inventory.selectedItem)
        useIcon->sprite = ui::Sprite::icon(itemOnButton_->icon());
    // The last bite may be taken with the bag open.
    if (showInventory && !itemButtons.rows.empty() && itemsListed_ != inventory.items.size())
        UpdateItems();

    const bool armed = character->weaponsController->GetIsArmed();
    currentFirearmText->object().setActive(armed);
    if (armed)
        currentFirearmText->setText(skillFirearmsVariables->currentFirearmIndicator);
}

void CGUI::ShowIneractionMenu(bool show) {
    if (showMainMenu)
        return;
    // Comes before the flag and the control switch, because it clears the one and sets the other
    // for its own purposes.
    ShowInventory(false);
    showIneractionMenu = show;
    character->SwitchControl(!show);
    UpdateInteractions(show);
}

void CGUI::UpdateInteractions(bool show) {
    interactionButtons.clear();
    if (!show)
        return;
    for (std::size_t i = 0; const auto& entry : character->interaction->availableInteractiveObjects) {
        InteractionButton& button = *interactionButtons.add().get<InteractionButton>();
        // The place in the list as it is now. SelectInteraction() and StartInteraction() look it
        // up again in the live list, hence their range checks.
        button.index = i++;
        button.label->setTerm(entry->description);
    }
}

void CGUI::SelectInteraction(std::size_t index) {
    const auto& available = character->interaction->availableInteractiveObjects;
    if (index < available.size() && showIneractionMenu)
        activeInteractiveObject = available[index];
}

void CGUI::StartInteraction(std::size_t index) {
    const auto& available = character->interaction->availableInteractiveObjects;
    if (index >= available.size())
        return;
    character->StartGoToInteraction(Ref(available[index]));
    closeMenus();
    // Forgets the prompt's object, so that UpdateIteraction() sets the label afresh when something
    // is next offered.
    activeInteractiveObject = {};
}

void CGUI::GasStart() {
    imt2->GasFillChk = true;
    // Goes straight to the closest object without a menu. If there is none, the character ignores
    // the null target.
    character->StartGoToInteraction(Ref(character->interaction->closestInteractiveObject));
}

void CGUI::stop() {
    // One press does one thing: an open interaction menu is closed, and only without one is a walk
    // called off.
    if (showIneractionMenu)
        closeMenus();
    else if (character->followPhysics)
        character->InterruptInteraction();
}

void CGUI::closeMenus() {
    // Closes the inventory as well, which ShowIneractionMenu() shuts whatever its argument.
    ShowIneractionMenu(false);
}

} // namespace rw
