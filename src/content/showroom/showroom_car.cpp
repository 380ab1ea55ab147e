#include "content/showroom/showroom_car.hpp"

#include "content/showroom/studio.hpp"
#include "shell/effects/exploded_view.hpp"
#include "shell/paint/colour_wave.hpp"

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

} // namespace

TemplatePtr defineShowroomCar(Scene& scene, CarSlot slot, [[maybe_unused]] Ref<Object> buttonRow,
                              Ref<AudioSource> changeSound) {
    return scene.defineTemplate(format("ShowroomCar{}", number(slot)), [=](Object& root) {
        root.addChild("PaintPos", {0, 0.6f, 2.8f});
        if (isPaintable(slot) && slot != CarSlot::Scarlet) {
            auto& body = root.add<CarBodyColor>();
            body.SceneCheckv = CarBodyColor::Follows::Always;
            body.ThisCarNum = slot;
            body.Thisone = root;
        }
        if (const auto car = addStudioCar(root, slot))
            addExplode(root, *car, changeSound);
    });
}

} // namespace rw::content
