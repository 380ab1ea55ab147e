/*
 * Holds a character's items and the rules for using and crafting them. A table indexed by kind
 * answers what an item is, while the inventory edits its list and keeps a consumable selected as
 * items come and go. Crafting spends materials from that same list, but adding the product is left
 * to the caller.
 */
#include "world/walking/inventory.hpp"

namespace rw {
namespace {

constexpr float kPortion = 0.2f;
// Five portions of 0.2 need not add up to exactly 1 in floats, so a remainder below this counts as
// empty.
constexpr float kCrumbs = 0.01f;

struct ItemRow {
    std::string_view className, name;
    bool consumable = false;
    int recipe = 0; ///< It is made of this many flints and as many twigs.
};

// By Item::Kind.
constexpr ItemRow kItems[] = {
    {"ItemApple", "apple", true}, {"ItemBottle", "bottle", true}, {"ItemFlint", "flint"},
    {"ItemTwig", "twig"},         {"ItemAxe", "axe", false, 1},   {"ItemPick", "pick", false, 2},
};

// The enum's value is the index, so a new Kind needs its row at the same position.
const ItemRow& rowOf(const Item& item) {
    return kItems[std::size_t(item.kind)];
}

} // namespace

std::string Item::GetDescription() const {
    return format("item.{}", rowOf(*this).name);
}

std::string_view Item::icon() const {
    return rowOf(*this).name;
}

bool Item::isConsumable() const {
    return rowOf(*this).consumable;
}

std::string Item::className() const {
    return std::string(rowOf(*this).className);
}

bool Item::canCraft(Inventory& inventory) const {
    const int needed = rowOf(*this).recipe;
    // Both counts are checked before anything is taken, so a refusal leaves the inventory as it
    // was. A recipe of 0 means that the item cannot be crafted; a pick costs two flints and two
    // twigs.
    if (needed == 0 || inventory.count(Kind::Flint) < needed || inventory.count(Kind::Twig) < needed)
        return false;
    for (int i = 0; i < needed; ++i) {
        inventory.removeFirst(Kind::Flint);
        inventory.removeFirst(Kind::Twig);
    }
    return true;
}

int Inventory::count(Item::Kind kind) const {
    return int(std::ranges::count_if(items, [kind](const Ref<Item>& item) { return item->kind == kind; }));
}

Ref<Item> Inventory::firstConsumable() const {
    const auto found = std::ranges::find_if(items, [](const Ref<Item>& item) { return item->isConsumable(); });
    return found == items.end() ? nullptr : *found;
}

void Inventory::AddItem(Item& item) {
    // Asked before the item joins the list, or it would find itself there and never be selected.
    if (item.isConsumable() && !firstConsumable())
        selectedItem = item;
    items.emplace_back(item);
}

void Inventory::RemoveItem(Item& item) {
    if (const auto found = std::ranges::find(items, Ref<Item>(item)); found != items.end())
        items.erase(found);
}

void Inventory::removeFirst(Item::Kind kind) {
    const auto found = std::ranges::find_if(items, [kind](const Ref<Item>& item) { return item->kind == kind; });
    if (found != items.end())
        items.erase(found);
}

void Inventory::UseSelectedItem() {
    if (!selectedItem)
        return;
    selectedItem->amountLeft -= kPortion;
    if (selectedItem->amountLeft < kCrumbs) {
        // Removed before the next one is looked for, or the empty item could be chosen again. With
        // no consumable left, the selection becomes null.
        RemoveItem(*selectedItem);
        selectedItem = firstConsumable();
    }
}

} // namespace rw
