// What a character carries, uses up and crafts.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/script.hpp"

namespace rw {

class Inventory;

class Item final : public Script {
public:
    enum class Kind { Apple, Bottle, Flint, Twig, Axe, Pick };

    explicit Item(Kind kind) : kind(kind) {}

    const Kind kind;
    float amountLeft = 1; ///< The share left of a consumable.
    int visualIndex = 0;  ///< Of its model in the character's ItemsInHand.

    // Both are terms.
    std::string GetDescription() const;
    std::string GetDitailedDescription() const { return GetDescription() + ".about"; }
    std::string_view icon() const;
    bool isConsumable() const;
    /// Takes the materials out of the inventory, if it holds them all.
    bool canCraft(Inventory& inventory) const;

    std::string className() const override;
};

class Inventory final : public Script {
public:
    std::vector<Ref<Item>> items;      ///< In the order of adding; a crafted one may be there more than once.
    std::vector<Ref<Item>> craftItems; ///< One of each kind that can be crafted.
    Ref<Item> selectedItem;

    int selectedItemVisualIndex() const { return selectedItem ? selectedItem->visualIndex : 0; }
    int count(Item::Kind kind) const;

    void AddItem(Item& item);
    void RemoveItem(Item& item);
    void removeFirst(Item::Kind kind);
    void UseSelectedItem();

private:
    Ref<Item> firstConsumable() const;
};

} // namespace rw
