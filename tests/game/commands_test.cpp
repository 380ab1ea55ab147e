/*
 * Sends text lines to the playtest driver and checks the JSON that comes back. Refused commands
 * must answer with ok false and leave the same driver able to take the next one, and a short drive
 * must put the car where two different queries agree that it is.
 */
#include <nlohmann/json.hpp>

#include "game/game_test.hpp"
#include "playtest/commands.hpp"

namespace rw {
namespace {

using Json = nlohmann::json;

Json ask(playtest::Driver& driver, std::string_view line) {
    return Json::parse(playtest::execute(driver, line));
}

TEST(Commands, ABadCommandIsAnsweredWithAnErrorAndTheDriverGoesOn) {
    PlayedGame game;
    for (const char* line : {"fly", "ui", "load Nowhere", "run soon", "run -1", "key Banana down", "key A sideways",
                             "touch 0 down 5", "pref carnum [1]", "pref carnum {", "pilot nobody", "tilt nan"})
        EXPECT_EQ(ask(game, line)["ok"], false) << line;

    EXPECT_EQ(ask(game, "pref Language2")["value"], nullptr);
    EXPECT_EQ(ask(game, R"(pref Language2 "ko KR")")["value"], "ko KR");
    EXPECT_EQ(ask(game, "state")["car"], nullptr);
}

TEST(Commands, DriveTheProvingGroundsCarAndIgnoreAnUnusedKey) {
    PlayedGame game;
    for (const char* line : {"load PracticeScene", "key F1 down", "key Up down", "run 2"})
        EXPECT_EQ(ask(game, line)["ok"], true) << line;
    const Json car = ask(game, "state")["car"];
    EXPECT_GT(car["speed"], 5);
    // No run command comes between the two questions, so the positions can be compared for
    // equality.
    EXPECT_EQ(car["position"], ask(game, "find PracticeCar")["objects"][0]["position"]);
}

} // namespace
} // namespace rw
