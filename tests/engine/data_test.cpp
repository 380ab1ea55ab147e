/*
 * Checks that mistakes in data files raise an AssetError which names the file, the place in it, or
 * both.
 */
#include <gmock/gmock.h>

#include "engine/core/assets.hpp"
#include "engine/core/data.hpp"

namespace rw {
namespace {

TEST(Data, AMistakeIsNamedByFileAndPlace) {
    // This is valid JSON, so parsing succeeds; the text as radius and the "g" in the colour only
    // fail when they are read.
    const Data van = Data::parse(R"({"wheels": [{"radius": "big"}], "paint": "#12345g"})", "van.json");
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { Data::load("cars/unicorn.json"); }, "assets/cars/unicorn.json"},
        {[] { Data::parse("{\n,", "bus.json"); }, "assets/bus.json"},
        {[&] { van["roof"]; }, "van.json: /roof is missing"},
        {[&] { van["wheels"].at(0)["radius"].as<float>(); }, "/wheels/0/radius must be a number"},
        {[&] { van["paint"].as<Color>(); }, "/paint must be a colour"},
    };
    // The reads are wrapped in functions so that they throw inside the matcher.
    for (const auto& [read, message] : cases)
        EXPECT_THAT(read, testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
}

} // namespace
} // namespace rw
