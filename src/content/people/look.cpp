/*
 * Turns entries of a JSON table into Look values and lists the entries marked for pedestrians.
 * Both public functions reach the table through one cached accessor, so they work from the same
 * data. Optional keys fall back to the defaults given here, while words such as a hair style are
 * matched against a list and become enumerators.
 */
#include "content/people/look.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/data.hpp"

namespace rw::content {
namespace {

const Data& looks() {
    return *cached<Data>("people/looks", [] { return Data::load("people/looks.json"); });
}

/// The names are in the order of the enumeration; the first is the default.
template <class Choice>
Choice readChoice(const Data& entry, std::string_view key, std::initializer_list<std::string_view> names) {
    // The position in the list becomes the enumerator, so "long" at index 1 gives Hair::Long.
    // Reordering either the list or the enumeration alone would silently change the looks.
    const auto* found = std::ranges::find(names, entry.get(key, std::string(*names.begin())));
    if (found == names.end())
        entry[key].fail("is not a known choice");
    return Choice(found - names.begin());
}

std::optional<Color> optionalColor(const Data& entry, std::string_view key) {
    return entry.has(key) ? std::optional(entry[key].as<Color>()) : std::nullopt;
}

} // namespace

Look loadLook(std::string_view name) {
    const Data entry = looks()[name];
    return {
        .woman = entry.get("woman", false),
        .height = entry["height"].as<float>(),
        .skin = entry["skin"].as<Color>(),
        .hairColor = entry["hairColor"].as<Color>(),
        .hair = readChoice<Look::Hair>(entry, "hair", {"short", "long", "ponytail"}),
        .hat = readChoice<Look::Hat>(entry, "hat", {"none", "cap", "helmet"}),
        .hatColor = entry.get("hatColor", kWhite),
        .top = entry["top"].as<Color>(),
        .longSleeves = entry.get("longSleeves", true),
        .shirt = optionalColor(entry, "shirt"),
        .bands = optionalColor(entry, "bands"),
        .trousers = entry["trousers"].as<Color>(),
        .shorts = entry.get("shorts", false),
        .shoes = entry["shoes"].as<Color>(),
        .soles = entry.get("soles", Color::hex(0xe8e6e0)),
    };
}

std::vector<std::string> pedestrianLooks() {
    std::vector<std::string> names = looks().keys();
    // An entry without the key counts as no pedestrian, so a look has to opt in.
    std::erase_if(names, [](const std::string& name) { return !looks()[name].get("pedestrian", false); });
    return names;
}

} // namespace rw::content
