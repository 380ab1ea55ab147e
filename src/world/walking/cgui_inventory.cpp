/*
 * Fills the item and crafting tabs and acts on the chosen row. openTab() rebuilds the rows from
 * one of the character's lists, after which the first row is selected; pressing a row comes back
 * with its index to the matching select method. Rows and items are tied by that index alone, so
 * the rows have to be rebuilt when a list changes. The equip and craft actions use the index
 * stored last.
 */
#include "world/walking/cgui.hpp"
#include "world/walking/character.hpp"
#include "world/walking/inventory.hpp"

namespace rw {

void ItemButton::Select() {
    gui->SelectItem(index);
}

void CraftItemButton::Select() {
    gui->SelectCraftItem(index);
}

void CGUI::ShowInventory(bool show) {
    if (showMainMenu)
        return;
    showIneractionMenu = false;
    UpdateInteractions(false);
    showInventory = show;
    character->SwitchControl(!show);
    inventoryAndCrafting->setActive(show);
    // Runs on closing too: openTab() then only clears the rows and hides the panel, and the
    // selection finds no row.
    UpdateItems();
}

void CGUI::openTab(const Object& tab, List& list, const std::vector<Ref<Item>>& items) {
    // Both lists go, as the tabs share one panel. Item rows therefore exist only while the item
    // tab is open, which UpdateIndicators() relies on before it refreshes them.
    itemButtons.clear();
    craftButtons.clear();
    itemSelector->hide();
    itemDescriptionPanel->hide();
    if (!showInventory)
        return;
    inventoryCraftSelector->setLocalPosition(tab.localPosition());
    for (std::size_t i = 0; const Ref<Item>& item : items) {
        Object& row = list.add();
        row.setName(item->className());
        ListButton& button = *row.get<ListButton>();
        button.index = i++;
        button.label->setTerm(item->GetDescription());
        button.icon->sprite = ui::Sprite::icon(item->icon());
    }
}

void CGUI::UpdateItems() {
    itemsListed_ = character->inventory->items.size();
    openTab(*selectInventoryButton, itemButtons, character->inventory->items);
    SelectItem(0);
}

void CGUI::UpdateCraftMenu() {
    openTab(*selectCraftButton, craftButtons, character->inventory->craftItems);
    SelectCraftItem(0);
}

void CGUI::describe(const Object& row, const Item& item) {
    itemSelector->show();
    itemSelector->setLocalPosition(row.localPosition());
    itemPicture->sprite = ui::Sprite::icon(item.icon());
    itemTitle->setTerm(item.GetDescription());
    itemDescriptionText->setTerm(item.GetDitailedDescription());
    // Wipes the previous row's status, so SelectItem() sets its own only after this call.
    itemStatus->setText({});
    itemDescriptionPanel->show();
}

void CGUI::SelectItem(std::size_t index) {
    const Inventory& inventory = *character->inventory;
    // An item can leave the bag before its row does, so both sizes count. With an empty bag the
    // panel stays hidden.
    if (index >= itemButtons.rows.size() || index >= inventory.items.size())
        return;
    selectedItemIndex = index;
    const Ref<Item>& item = inventory.items[index];
    describe(*itemButtons.rows[index], *item);
    if (item == inventory.selectedItem)
        itemStatus->setTerm("foot.in_hand");
    equipButton->setActive(item->isConsumable());
    craftButton->hide();
}

void CGUI::SelectCraftItem(std::size_t index) {
    if (index >= craftButtons.rows.size())
        return;
    selectedCraftItemIndex = index;
    describe(*craftButtons.rows[index], *character->inventory->craftItems[index]);
    equipButton->hide();
    craftButton->show();
}

void CGUI::EquipConsumableItem() {
    Inventory& inventory = *character->inventory;
    // The stored index may outlast its item, so range and kind are checked again.
    if (selectedItemIndex >= inventory.items.size() || !inventory.items[selectedItemIndex]->isConsumable())
        return;
    inventory.selectedItem = inventory.items[selectedItemIndex];
    guiAudio->playOnce(buildSound);
    itemStatus->setTerm("foot.in_hand");
}

void CGUI::CraftItem() {
    Inventory& inventory = *character->inventory;
    Item& item = *inventory.craftItems.at(selectedCraftItemIndex);
    const bool made = item.canCraft(inventory);
    // The status tells either outcome, but a failed attempt adds nothing and makes no sound.
    itemStatus->setTerm(made ? "foot.crafted" : "foot.lacking");
    if (!made)
        return;
    inventory.AddItem(item);
    guiAudio->playOnce(buildSound);
}

} // namespace rw
