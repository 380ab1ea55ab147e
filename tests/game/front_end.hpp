#pragma once

#include "common/languages.hpp"
#include "game/game_test.hpp"
#include "shell/showroom/demo_manager.hpp"

namespace rw {

/// The game, with the ways through its menu.
class FrontEnd : public PlayedGame {
public:
    using PlayedGame::PlayedGame;

    /// The menu of a player who has been here before.
    void openMenu(CarSlot car = kDefaultCar) {
        prefs().setInt(pref::Language, kEnglish.number);
        prefs().setString(pref::Language2, std::string(kEnglish.culture));
        enter(scenes::Menu, Mode::Menu, car);
        run(0.2f);
    }
    /// Presses the button that leads into or out of the selection view, and sits out the fade.
    void changeView(std::string_view button) {
        tap(button);
        run(2.1f);
    }
    void openGarage(CarSlot car = kDefaultCar) {
        openMenu(car);
        changeView("CarSelect");
    }
    /// In pixels, in one move.
    void drag(Vec2 from, Vec2 by) {
        for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
            touch(0, phase, phase == TouchPhase::Began ? from : from + by);
            frame();
        }
    }
    bool arrivesIn(std::string_view name) {
        return runUntil([&] { return scene().name() == name; }, 2) && (run(0.2f), true);
    }
    CarSlot shownCar() { return the<DemoManager>().index(); }
    Object& shownModel() { return *the<DemoManager>().sportsCars[std::size_t(number(shownCar()))].model; }
};

/// The one colour that all of a model's paint shows at rest.
inline Color restingPaint(const Object& model) {
    const auto materials = paintMaterials(model);
    const auto colorOf = [](const MaterialPtr& m) { return m->getColor("_MainColor", m->color); };
    for (const MaterialPtr& material : materials)
        EXPECT_EQ(colorOf(material), colorOf(materials.at(0)));
    return colorOf(materials.at(0));
}

} // namespace rw
