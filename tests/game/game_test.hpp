#pragma once

#include <gmock/gmock.h>

#include "common/mode.hpp"
#include "common/scene_names.hpp"
#include "playtest/pilot.hpp"

namespace rw {

/// The real game under the test driver. Any script error fails the test.
class PlayedGame : public playtest::Driver {
public:
    using Driver::Driver;
    ~PlayedGame() { EXPECT_THAT(game().errors(), testing::IsEmpty()); }

    /// Goes straight to a driving scene, as the menu would with that mode and car.
    void enter(std::string_view scene, Mode mode, CarSlot slot = kDefaultCar) {
        storeMode(prefs(), mode);
        prefs().setInt(pref::carnum, number(slot));
        load(scene);
    }

    /// Whether any text on the screen contains these words.
    bool shows(std::string_view words) {
        return std::ranges::any_of(texts(),
                                   [&](const auto& item) { return item.text.find(words) != std::string::npos; });
    }
};

} // namespace rw
