// Gifts in the world. Each kind is a row of one table, and goes by its own class name.
#pragma once

#include "common/car_slot.hpp"
#include "engine/scene/script.hpp"

namespace rw {

struct GiftKind {
    enum class Grants {
        Cars,     ///< Unlocks its cars and leads to the showroom. It can be taken again.
        CarsOnce, ///< The same, but it is gone from the world once owned.
        Hover,    ///< Unlocks the hover mode of its cars, and is only there for them.
    };

    std::string_view className;
    Grants grants;
    std::vector<CarSlot> cars;
    std::string_view hoverButton = {}; ///< The name of the driving interface's button that it reveals.
};

std::span<const GiftKind> giftKinds();
/// Throws for a name that is not in the table.
const GiftKind& giftKind(std::string_view className);

/// Taken by whatever enters its trigger; the layer decides what can.
class Gift final : public Script {
public:
    explicit Gift(const GiftKind& kind) : kind_(kind) {}

    std::string className() const override { return std::string(kind_.className); }
    void onStart() override;
    void onTriggerEnter(Collider& other) override;

private:
    const GiftKind& kind_;
};

/// Quietly unlocks the Bruiser after three minutes in its scene.
class InvokeGetGift final : public Script {
public:
    Ref<Object> btn;

    void GiftGet();
    void BtnOn() { btn->show(); }

    void onStart() override;
};

} // namespace rw
