/*
 * Reads a town's districts from its plan and designs buildings in their style. readDistricts fills
 * in the choices for each district, districtAt tells which one a point belongs to, and
 * designBuilding draws one choice from each list at random. A district read without walls has no
 * choices to draw from, so callers look at the walls first.
 */
#include "content/roads/district.hpp"

#include "content/maps/plan_item.hpp"

namespace rw::content {
namespace {

// The names must stand in the order of the enum's values from `first` on: "glass" at index 2
// becomes Windows + 2. An empty list is refused, because a random pick needs something to pick
// from.
template <class Enum>
std::vector<Enum> choices(const Data& list, std::initializer_list<std::string_view> names, Enum first = {}) {
    std::vector<Enum> chosen;
    for (const Data& word : list.items())
        chosen.push_back(Enum(int(first) + PlanItem::indexOf(word, names)));
    if (chosen.empty())
        list.fail("needs an entry");
    return chosen;
}

void readBuildings(District& district, const Data& plan, const Data& entry) {
    const PlanItem item(plan, entry, {}, 0);
    district.walls = item.colors("walls");
    district.accents = item.colors("accents");
    district.roofColors = item.colors("roofColors");
    district.facades = choices(entry["facades"], {"windows", "ribbon", "glass"}, surface::Windows);
    district.roofs = choices<Roof>(entry["roofs"], {"flat", "gable", "hip", "barrel"});
    district.frontages = choices<Frontage>(entry["frontages"], {"wall", "entrance", "shops", "garages"});
    // The entry names a list in the plan's shared table. Without one the district's buildings have
    // no signs.
    if (entry.has("signs"))
        district.signs = plan["signs"][entry["signs"].as<std::string>()].asList<std::string>();
    // Passes the present value as the fallback, so a key that is left out keeps the district's
    // default. The same goes for the sizes below.
    district.storeys = entry.get("storeys", district.storeys);
    district.width = entry.get("width", district.width);
    district.depth = entry.get("depth", district.depth);
    district.gap = entry.get("gap", district.gap);
    district.setBack = entry.get("setBack", district.setBack);
    district.innerStoreys = entry.get("innerStoreys", district.innerStoreys);
}

} // namespace

BuildingPlan District::designBuilding(Scenery& scenery, Vec2 size) const {
    constexpr float kShopWidth = 11; // m
    Random& random = scenery.random();
    // The members are drawn in the order written. Moving one changes which random number the
    // others get, and with it the whole town.
    BuildingPlan plan{.size = size,
                      .storeys = random.rangeInt(int(storeys.x), int(storeys.y) + 1),
                      .facade = random.pick(facades),
                      .frontage = random.pick(frontages),
                      .roof = random.pick(roofs),
                      .color = random.pick(walls),
                      .accent = random.pick(accents),
                      .roofColor = random.pick(roofColors)};
    if (plan.frontage == Frontage::Garages)
        plan.groundFloorHeight = 6.4f;
    // One sign for each full 11 m of front and at least one: a shop front of 30 m gets two, one of
    // 8 m gets one. Texts go through the scenery's translation.
    if (!signs.empty() && (plan.frontage == Frontage::Shops || plan.frontage == Frontage::Garages))
        for (int shop = std::max(1, int(size.x / kShopWidth)); shop > 0; --shop)
            plan.signs.push_back(scenery.translate(random.pick(signs)));
    return plan;
}

std::vector<District> readDistricts(const Data& plan) {
    std::vector<District> districts;
    for (const Data& entry : plan["districts"].items()) {
        // The reference is good until the next district is added, which is why the entry is filled
        // in within the same round.
        District& district = districts.emplace_back(entry["term"].as<std::string>(), PlanItem::rectOf(entry["rect"]),
                                                    entry["color"].as<Color>());
        // Trees are required of every district, buildings are not: an entry without "walls" stays
        // open land.
        district.trees = choices<Tree>(entry["trees"], {"oak", "poplar", "pine", "cherry", "maple"});
        if (entry.has("walls"))
            readBuildings(district, plan, entry);
    }
    return districts;
}

// The first district that contains the point wins, so the plan's order settles overlaps. Null
// means open country. The result points into the vector, which must not grow while it is in use.
const District* districtAt(const std::vector<District>& districts, Vec3 point) {
    const auto found =
        std::ranges::find_if(districts, [&](const District& d) { return d.area.contains(inPlan(point)); });
    return found == districts.end() ? nullptr : &*found;
}

} // namespace rw::content
