#include "content/showroom/showroom_car.hpp"

#include "content/parts/model_parts.hpp"
#include "content/showroom/studio.hpp"
#include "shell/effects/exploded_view.hpp"
#include "shell/paint/colour_wave.hpp"
#include "vehicle/parts/nitro_button.hpp"

namespace rw::content {
namespace {

/// Everything but the wheels goes.
void addExplode(Object& root, const CarModel& car, Ref<AudioSource> changeSound) {
    auto& explode = root.add<Explode>();
    explode.Thisone = root;
    explode.ChangeSound = changeSound;
    explode.hiddenParts = {car.cabin, root.child("Shadow")};
    for (Object* part : car.root->children()) {
        const auto holds = [&](const Ref<Object>& kept) { return kept && kept->isInside(*part); };
        if (std::ranges::none_of(car.wheels, holds) && std::ranges::none_of(car.calipers, holds))
            explode.children.emplace_back(part);
    }
}

/// On the turntable, where there is nothing to speed up, these models' nitro classes are those without a boost.
void addIdleNitro(ui::Button& spoilerButton, CarSlot slot) {
    constexpr std::pair<CarSlot, std::string_view> kClasses[] = {{CarSlot::Monarch, "FirstSceneNitro"},
                                                                 {CarSlot::Zephyr, "NitroChkMclaren_FirstScene"},
                                                                 {CarSlot::Ion, "NitroChkSian2"}};
    for (const auto& [model, className] : kClasses) {
        if (model != slot)
            continue;
        auto& nitro = spoilerButton.object().add<NitroButton>(nitroKind(className));
        spoilerButton.onDown.subscribe(nitro, &NitroButton::NitroChkUp);
        spoilerButton.onUp.subscribe(nitro, &NitroButton::NitroChkDown);
    }
}

void addParts(Object& buttonRow, const CarModel& car, CarSlot slot) {
    // Stowing and the exploded view both scale a roof, so each gets an object of its own to do it to.
    for (const CarPanel& panel : car.panels)
        if (panel.kind == CarPanel::Kind::Roof)
            panel.object->setParent(&panel.object->parent()->addChild("RoofMount"), Object::Keep::LocalPose);

    // Numbered from the left: the garage leaves the number keys free.
    for (Key key = Key::Num1; const PartControl& control : addModelParts(car, slot, Venue::Showroom)) {
        ui::Button& button = *addPartButton(buttonRow, control, sized({96, 64}), true).button;
        button.object().setSiblingIndex(0); // The row fills from the right.
        button.shortcut = key;
        addKeyCap(button.object(), key);
        key = Key(int(key) + 1);
        if (control.feature == Feature::Spoiler)
            addIdleNitro(button, slot);
    }
}

} // namespace

TemplatePtr defineShowroomCar(Scene& scene, CarSlot slot, Ref<Object> buttonRow, Ref<AudioSource> changeSound) {
    return scene.defineTemplate(format("ShowroomCar{}", number(slot)), [=](Object& root) {
        root.addChild("PaintPos", {0, 0.6f, 2.8f});
        if (isPaintable(slot) && slot != CarSlot::Scarlet) {
            auto& body = root.add<CarBodyColor>();
            body.SceneCheckv = CarBodyColor::Follows::Always;
            body.ThisCarNum = slot;
            body.Thisone = root;
        }
        if (const auto car = addStudioCar(root, slot)) {
            addParts(*buttonRow, *car, slot);
            addExplode(root, *car, changeSound);
        }
    });
}

} // namespace rw::content
