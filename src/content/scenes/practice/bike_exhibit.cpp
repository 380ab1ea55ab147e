/*
 * Sets out three motorbikes in different paints, with a row of toggles that choose which one is
 * ridden. A bike's index ties everything together: its place in the row, its paint, its key and
 * its entry in the chooser's list. The first bike starts as the active one, and the camera and
 * screen are set up around it once all the bikes exist.
 */
#include "content/bike/motorbike.hpp"
#include "content/scenes/practice/exhibits.hpp"
#include "content/screens/bike_screen.hpp"
#include "content/screens/driving_screen.hpp"
#include "vehicle/bike/police_lights.hpp"

namespace rw::content::exhibit {

void bikePatrol(const Stage& stage) {
    constexpr Color kPaints[] = {Color::hex(0xf2f4f7), Color::hex(0x15181e), Color::hex(0xc81e28)};
    constexpr float kSpacing = 1.7f; // m
    const Pose& start = stage.grounds.start;
    Object& row =
        addStack(stage.hud, "Switches", Placement::at(ui::kBottomLeft, {theme::kMargin, 152}, {400, kSwitchSize.y}),
                 ui::Stack::Direction::Right);

    auto& chooser = stage.root.add<Zorvik2::BikeSwitch>();
    std::vector<Ref<ui::Toggle>> choices;
    // Bikes are appended in the order of their index, which the toggles later pass to
    // CurrentBikeActive.
    for (int index = 0; const Color paint : kPaints) {
        // Each bike stands 1.7 m further left and 1.5 m further ahead than the last, so the third
        // is at -3.4 m and 3 m.
        const Vec3 offset{-kSpacing * float(index), kBikeRideHeight, 1.5f * float(index)};
        auto& bike = addMotorbike(
            stage.root,
            {format("Motorbike{}", index + 1), {start.position + start.rotation * offset, start.rotation}, paint});
        // Control and police lights must start on the same single bike.
        bike.activeControl = index == 0;
        bike.object().get<PoliceLights>()->activeLight = index == 0;
        chooser.Bikes.emplace_back(bike.object());

        ui::Toggle& choice = addChoice(row, format("CurrentBikeActive{}", index), sized(kSwitchSize),
                                       {.icon = "user", .key = Key(int(Key::Num1) + index)});
        // The index is captured by value, since the loop goes on to change it.
        choice.onClick.subscribe(chooser, [&chooser, index] { chooser.CurrentBikeActive(index); });
        choices.emplace_back(choice);
        ++index;
    }
    // Needs the full list, so that picking one toggle can release the others.
    makeAlternatives(choices);

    auto& camera = addBikeCamera(*chooser.Bikes.front());
    chooser.MyCamera = camera.object();
    addBikeScreen(stage.hud, row, camera);
}

} // namespace rw::content::exhibit
