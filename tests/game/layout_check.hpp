// Checks that what is on the screen can be used: call expectSoundLayout(game) on every screen and dialog.
#pragma once

#include <array>

#include <gmock/gmock.h>

#include "engine/core/log.hpp"
#include "engine/services/display.hpp"
#include "engine/services/localisation.hpp"
#include "playtest/driver.hpp"

namespace rw {

inline constexpr std::array kScreenShapes{Int2(960, 720), Int2(1280, 720), Int2(1600, 720)};
inline constexpr std::array kLanguages{"en", "ko"};

/// What is wrong with the screen as it is now, a sentence each. Whatever lies under a dialog is left out, and so are
/// the rows of a list that are scrolled out of its view.
inline std::vector<std::string> layoutFaults(playtest::Driver& driver) {
    using Item = ui::Interface::Item;
    constexpr float kSmallestTarget = 44; // px at 1280 x 720
    constexpr float kSlack = 0.5f;        // px

    const Vec2 screen = driver.game().display().size;
    const float scale = std::min(screen.x / 1280, screen.y / 720);
    std::vector<std::string> faults;
    const auto checkPlaces = [&](std::vector<Item> items) {
        std::erase_if(items, [](const Item& item) { return item.covered; });
        for (Item& item : items) {
            if (const Ref<ui::Mask> mask = item.object->getInParents<ui::Mask>())
                item.rect = ui::intersection(item.rect, ui::frameOf(mask->object()).screenRect());
            if (length(ui::intersection(item.rect, {0, 0, screen.x, screen.y}).size() - item.rect.size()) > kSlack)
                faults.push_back(format("{} is cut off", item.object->path()));
        }
        for (auto a = items.begin(); a != items.end(); ++a)
            for (auto b = items.begin(); b != a; ++b) {
                const Rect common = ui::intersection(a->rect, b->rect);
                if (std::min(common.width, common.height) > kSlack && !a->object->isInside(*b->object))
                    faults.push_back(format("{} overlaps {}", a->object->path(), b->object->path()));
            }
    };

    const std::vector<Item> controls = driver.controls();
    for (const Item& control : controls) {
        if (!control.covered && std::min(control.rect.width, control.rect.height) < kSmallestTarget * scale - kSlack)
            faults.push_back(format("{} is too small", control.object->path()));
    }
    checkPlaces(controls);
    checkPlaces(driver.texts());
    return faults;
}

/// The controls on the screen that show no key, though a desktop has a keyboard. Those under a dialog are left out.
inline std::vector<std::string> controlsWithoutKeys(playtest::Driver& driver) {
    std::vector<std::string> missing;
    for (const ui::Interface::Item& control : driver.controls())
        if (!control.covered && !control.object->child("KeyCap"))
            missing.push_back(control.object->path());
    return missing;
}

/// Checks the present screen in every shape and language, and leaves it as it was.
inline void expectSoundLayout(playtest::Driver& driver) {
    Game& game = driver.game();
    const Int2 size = game.display().size;
    const std::string language = game.localisation().language();
    for (const Int2& shape : kScreenShapes)
        for (const char* code : kLanguages) {
            game.display().size = shape;
            game.localisation().setLanguage(code);
            EXPECT_THAT(layoutFaults(driver), testing::IsEmpty()) << shape.x << " x " << shape.y << ", " << code;
        }
    game.display().size = size;
    game.localisation().setLanguage(language);
}

} // namespace rw
