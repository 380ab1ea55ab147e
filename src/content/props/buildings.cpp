/*
 * Models a building from a plan around its own middle, front towards -z, and hands it to the
 * scenery at a spot. A full building gets ground floor, upper walls, roof and signs in turn, while
 * the inner and distant kinds share a bare silhouette. Large shapes gather in one mesh and small
 * ones on the front in another, so that each can be added under its own role. All but the distant
 * kind also claim their ground. Modelling draws on the scenery's random numbers, so reordering the
 * steps can change how things look from the same seed.
 */
#include "content/props/buildings.hpp"

#include "content/ground/textures.hpp"

namespace rw::content {
namespace {

constexpr float kWindowBay = 3.2f, kShopBay = 4, kGarageBay = 6.5f; // m
constexpr float kFasciaHeight = 1.25f;                              // m

// Fits a whole number of bays by changing their width: 20 m at 3.2 m is 6.25, so 6 bays of 3.33 m.
// Even a very narrow wall gets one, so callers can divide by the result.
int baysIn(float width, float bay) {
    return std::max(1, int(std::round(width / bay)));
}

/// The middles of `count` equal shares of a width that is centred on 0.
std::vector<float> spread(float width, int count) {
    // 20 m in 4 shares gives -7.5, -2.5, 2.5 and 7.5. A count of 0 gives an empty list, which is
    // how a plan without texts ends up without signs.
    std::vector<float> middles;
    for (int i = 0; i < count; ++i)
        middles.push_back(width * ((float(i) + 0.5f) / float(count) - 0.5f));
    return middles;
}

// Keeps references to the scenery and the plan, so both must outlive it. The meshes grow with each
// call, and the part and colour set last stay in force for the next shape.
class BuildingModeller {
public:
    BuildingModeller(Scenery& scenery, const BuildingPlan& plan)
        : scenery_(scenery), plan_(plan), half_(plan.size / 2.0f),
          eaves_(plan.groundFloorHeight + plan.storeyHeight * float(plan.storeys)) {}

    const MeshBuilder& mesh() const { return mesh_; }
    /// What is too small to be seen from afar.
    const MeshBuilder& trim() const { return trim_; }
    float eaves() const { return eaves_; }

    void addWalls(float bottom, float top, Surface surface, int storeys) {
        // Depends on the order of the surface values: from Windows on, a texture is laid out by
        // bays and storeys, below that by metres.
        const bool glazed = surface >= surface::Windows;
        mesh_.part(surface).color(surface == surface::CurtainWall || surface == surface::ShopFront
                                      ? lerp(plan_.color, kWhite, 0.7f)
                                      : plan_.color);
        for (int side = 0; side < 4; ++side) {
            const auto turned = mesh_.at({}, 90 * float(side));
            // Even sides run along x and odd ones along z. For a plan of 20 by 12, side 0 is 20
            // wide and stands 6 from the middle, side 1 is 12 wide and stands 10 from it.
            const Vec2 size(plan_.size[side % 2], top - bottom);
            const int bays = baysIn(size.x, surface == surface::ShopFront ? kShopBay : kWindowBay);
            // Whole steps, so that the texture starts at another window but never partway through
            // one. Both numbers are drawn for blind walls too, which leave them unused.
            const Vec2 shift{scenery_.random().rangeInt(0, kFacadeTile), scenery_.random().rangeInt(0, kFacadeTile)};
            mesh_.panel({0, (top + bottom) / 2, -half_[1 - side % 2]}, size,
                        glazed ? Rect{shift.x, shift.y, float(bays), float(storeys)} : Rect{0, 0, size.x, size.y});
        }
    }

    /// A ledge all round.
    void addBand(float bottom, float height, float overhang, Color color) {
        // Leaves the mesh on the plain surface, which the roof shapes that follow a band count on.
        mesh_.part(surface::Plain).color(color);
        mesh_.box({0, bottom + height / 2, 0}, onGround(plan_.size + 2 * overhang, height));
    }

    void addSilhouette() {
        // The ground floor counts as one more row of windows. With the default heights, 4.4 + 3 *
        // 3.3 puts the eaves at 14.3 m, behind 4 rows.
        addWalls(0, eaves_, plan_.facade, plan_.storeys + 1);
        addBand(eaves_, 1.5f, 0.3f, plan_.color);
        // A negative overhang sets the band back from the walls: 20 by 12 gives -3, so a block of
        // 14 by 6. It starts at the eaves like the band before it, and being at least 3 m high it
        // shows above that one's 1.5 m.
        addBand(eaves_, scenery_.random().range(3, 8), -0.25f * std::min(plan_.size.x, plan_.size.y), plan_.color);
    }

    void addGroundFloor() {
        // The walls stop where the fascia starts, at 3.15 m for a ground floor of 4.4 m. Awnings
        // and doors take the same height as their upper limit.
        const float top = plan_.groundFloorHeight - kFasciaHeight;
        const bool blind = plan_.frontage == Frontage::Garages || plan_.frontage == Frontage::Wall;
        addWalls(0, top,
                 blind                               ? surface::Concrete
                 : plan_.frontage == Frontage::Shops ? surface::ShopFront
                                                     : plan_.facade,
                 1);
        // The plinth reaches 0.1 m into the ground and 0.35 m above it, and stands out 0.06 m from
        // the wall.
        addBand(-0.1f, 0.45f, 0.06f, hue::Graphite.shaded(1.6f));
        const bool bright = plan_.frontage == Frontage::Shops || plan_.frontage == Frontage::Garages;
        addBand(top, kFasciaHeight, 0.15f, bright ? plan_.accent : lerp(plan_.color, kWhite, 0.5f));

        // Moves the origin of the trim to the foot of the front wall, so the helpers below work
        // with z = 0 on the wall and negative z towards the street.
        const auto front = trim_.at({0, 0, -half_.y});
        if (plan_.frontage == Frontage::Entrance)
            addEntrance(top);
        if (plan_.frontage == Frontage::Shops)
            addAwnings(top);
        if (plan_.frontage == Frontage::Garages)
            addGarageDoors(top);
    }

    void addRoof() {
        const Vec2 edge = half_ + 0.5f;
        // For 20 by 12 the rise is 6 * 0.6 = 3.6 m. The base is the top of the 0.25 m eaves band
        // that pitched and barrel roofs rest on.
        const float rise = std::min(half_.x, half_.y) * 0.6f, base = eaves_ + 0.25f;
        if (plan_.roof == Roof::Flat) {
            addBand(eaves_, 0.7f, 0.25f, lerp(plan_.color, kWhite, 0.6f));
            addRoofPlant();
            return;
        }
        addBand(eaves_, 0.25f, 0.45f, hue::White);
        if (plan_.roof == Roof::Barrel) {
            // Eleven points along half an ellipse, from the left edge over the top to the right
            // one, which are then drawn out from front to back.
            Outline arch;
            for (int i = 0; i <= 10; ++i)
                arch.emplace_back(-edge.x * std::cos(kPi * float(i) / 10), base + rise * std::sin(kPi * float(i) / 10));
            mesh_.color(plan_.roofColor).extrude(arch, -edge.y, edge.y, Edges::Smooth);
            addFanlight(base, {edge.x - 1.6f, rise - 1}, edge.y + 0.06f);
            return;
        }
        // A gable's ridge runs the full length, so its ends are upright. A hip's is shortened by
        // the depth: edges of 10.5 and 6.5 leave 4 to each side. Where the building is as deep as
        // it is wide or deeper, 0.1 keeps a tiny ridge, close to a pyramid.
        const float ridge = plan_.roof == Roof::Gable ? edge.x : std::max(edge.x - edge.y, 0.1f);
        // Each pass makes one long slope and one end, and the half turn supplies the other two.
        for (const float yaw : {0.0f, 180.0f}) {
            const auto turned = mesh_.at({0, base, 0}, yaw);
            mesh_.color(plan_.roofColor)
                .quad({-edge.x, 0, -edge.y}, {-ridge, rise, 0}, {ridge, rise, 0}, {edge.x, 0, -edge.y});
            // A gable's end continues the wall, so it takes the wall colour, while a hip's end is
            // a slope of the roof.
            mesh_.color(plan_.roof == Roof::Gable ? plan_.color : plan_.roofColor);
            mesh_.triangle({edge.x, 0, -edge.y}, {ridge, rise, 0}, {edge.x, 0, edge.y});
        }
        // The chimney is centred on the ridge line's height, so half of its 1.8 m is sunk in the
        // roof and no gap shows where the slope falls away.
        mesh_.color(plan_.color.shaded(0.8f)).box({ridge * 0.5f, base + rise, 0.6f}, {0.9f, 1.8f, 0.7f});
    }

    /// Shops and garages are named on their fascia, other buildings on a board under the eaves.
    void addSigns() {
        const bool onFascia = plan_.frontage == Frontage::Shops || plan_.frontage == Frontage::Garages;
        const auto middles = spread(plan_.size.x, int(plan_.signs.size()));
        for (std::size_t i = 0; i < middles.size(); ++i) {
            // Two signs on a 20 m front get 10 * 0.86 = 8.6 m each. The upper limit keeps a lone
            // sign on a long front from growing without end.
            const float width = std::min(plan_.size.x / float(middles.size()) * 0.86f, onFascia ? 11.0f : 20.0f);
            const Vec2 size(width, onFascia ? kFasciaHeight : width / 5);
            // 0.17 m is just beyond the fascia's overhang of 0.15 m, so the lettering lies 2 cm in
            // front of it.
            const Vec3 centre(middles[i], (onFascia ? plan_.groundFloorHeight : eaves_ + 0.2f) - size.y / 2,
                              -half_.y - 0.17f);
            if (!onFascia)
                mesh_.part(surface::Plain).color(plan_.accent).box(centre, {size, 0.6f});
            // A board is 0.6 m deep around its centre, so its face is 0.3 m forward, and 0.32 m
            // again leaves the lettering 2 cm clear of it.
            scenery_.write(mesh_.color(hue::White), plan_.signs[i], centre - kForward * (onFascia ? 0 : 0.32f),
                           size * (onFascia ? 1.1f : 0.9f));
        }
    }

    void addRoofPlant() {
        Random& random = scenery_.random();
        mesh_.part(surface::Plain);
        // One unit for about every 14 m: a 20 m roof gets 1 and a 40 m roof 3, kept within the
        // middle 80% of the width.
        for (const float x : spread(plan_.size.x * 0.8f, baysIn(plan_.size.x, 14))) {
            const Vec3 size{random.range(2.5f, 6), random.range(1.2f, 2.6f), random.range(2, 4)};
            // The units start at 0.5 m above the eaves, 0.2 m inside the flat roof's 0.7 m band,
            // so they never hover over it.
            mesh_.color(hue::Steel).box({x, eaves_ + 0.5f + size.y / 2, half_.y * random.range(-0.4f, 0.4f)}, size);
        }
    }

private:
    /// The glazing of a barrel roof's ends.
    void addFanlight(float base, Vec2 radii, float out) {
        constexpr int kPanes = 8;
        // Maps a pane's number and a share of the radius to a point on the half ellipse: pane 0 is
        // at the left, 4 at the top and 8 at the right.
        const auto point = [&](float pane, float share) {
            const float angle = kPi * pane / kPanes;
            return Vec3(-radii.x * share * std::cos(angle), 0.3f + radii.y * share * std::sin(angle), -out);
        };
        for (const float yaw : {0.0f, 180.0f}) {
            const auto turned = mesh_.at({0, base, 0}, yaw);
            for (int pane = 0; pane < kPanes; ++pane) {
                // Leaving out 0.04 at both sides of a pane keeps gaps that read as glazing bars.
                const float from = float(pane) + 0.04f, to = float(pane) + 0.96f;
                mesh_.color(Color::hex(pane % 2 ? 0x6c9fcb : 0x5c90bf));
                mesh_.quad(point(from, 0.2f), point(from, 1), point(to, 1), point(to, 0.2f));
            }
        }
    }

    void addEntrance(float top) {
        trim_.part(surface::Plain).color(plan_.accent).box({0, top / 2, -0.1f}, {4.2f, top, 0.3f});
        trim_.box({0, top + 0.1f, -1.3f}, {6, 0.3f, 2.6f});
        trim_.mirrored([&] {
            trim_.color(hue::Steel).cylinder({2.7f, 0, -2.3f}, {2.7f, top, -2.3f}, 0.08f, 6);
            trim_.box({0.2f, 1.3f, -0.33f}, {0.05f, 0.8f, 0.05f});
            // Each leaf spans 0.05 to 1.71 m from the middle, so the mirrored pair leaves a 0.1 m
            // gap between them.
            trim_.part(surface::Gloss).color(Color::hex(0x34516e)).box({0.88f, 1.45f, -0.25f}, {1.66f, 2.6f, 0.06f});
        });
    }

    void addAwnings(float top) {
        constexpr int kStripes = 5;
        // The same bay width as the shop front's glazing, so each awning hangs over one bay. On 20
        // m that makes 5 bays of 4 m, with stripes of 4 * 0.88 / 5 = 0.70 m.
        const int bays = baysIn(plan_.size.x, kShopBay);
        const float stripe = plan_.size.x / float(bays) * 0.88f / kStripes;
        trim_.part(surface::Plain);
        for (const float middle : spread(plan_.size.x, bays))
            for (int i = 0; i < kStripes; ++i) {
                // The half must be a float: 5 / 2 as integers would be 2 and push the awning half
                // a stripe to the right.
                const float left = middle + stripe * (float(i) - kStripes / 2.0f);
                trim_.color(i % 2 ? hue::White : plan_.accent);
                trim_.sweep(Path::line({left, top, 0}, {left + stripe, top, 0}),
                            {{0, 0}, {1.3f, -0.55f}, {1.3f, -0.78f}});
                if (i == 0) // The underside, in one piece.
                    trim_.sweep(Path::line({left, top, 0}, {left + stripe * kStripes, top, 0}),
                                {{1.3f, -0.78f}, {0, -0.1f}});
            }
    }

    void addGarageDoors(float top) {
        constexpr int kSlats = 6;
        const int bays = baysIn(plan_.size.x, kGarageBay);
        // A 20 m front has 3 bays of 6.67 m, which leaves doors 5.17 m wide with 1.5 m of wall
        // between them.
        const Vec2 door(plan_.size.x / float(bays) - 1.5f, top - 0.3f);
        for (const float x : spread(plan_.size.x, bays)) {
            trim_.part(surface::Plain).color(hue::Graphite).box({x, door.y / 2, 0}, {door + Vec2(0.3f), 0.2f});
            for (int slat = 0; slat < kSlats; ++slat) {
                // Slats count up from the ground, so the blue one is the second from the top.
                trim_.color(slat == kSlats - 2 ? Color::hex(0x4d7399) : Color::hex(slat % 2 ? 0xdfe4e9 : 0xc9d0d8));
                trim_.panel({x, door.y * (float(slat) + 0.5f) / kSlats, -0.14f}, {door.x, door.y / kSlats});
            }
        }
    }

    Scenery& scenery_;
    const BuildingPlan& plan_;
    Vec2 half_;
    float eaves_;
    MeshBuilder mesh_, trim_;
};

// Both calls describe the same footprint, but the obstacle is given by its full size around the
// spot and the outline by its corner and size.
void claimGround(Scenery& scenery, const Spot& spot, Vec2 size, float height) {
    scenery.addObstacle(spot, onGround(size, height));
    scenery.cover(spot.outlineOf({-size.x / 2, -size.y / 2, size.x, size.y}));
}

} // namespace

void addBuilding(Scenery& scenery, const Spot& spot, const BuildingPlan& plan) {
    BuildingModeller building(scenery, plan);
    building.addGroundFloor();
    // Without upper storeys the eaves are at the top of the ground floor, and these walls would
    // have no height.
    if (plan.storeys > 0)
        building.addWalls(plan.groundFloorHeight, building.eaves(), plan.facade, plan.storeys);
    building.addRoof();
    building.addSigns();
    scenery.add(building.mesh(), Role::Structure, spot);
    scenery.add(building.trim(), Role::Detail, spot);
    // The extra 0.7 m is the height of a flat roof's edge band. Pitched roofs rise above the
    // obstacle.
    claimGround(scenery, spot, plan.size, building.eaves() + 0.7f);
}

void addInnerBuilding(Scenery& scenery, const Spot& spot, const BuildingPlan& plan) {
    BuildingModeller building(scenery, plan);
    building.addSilhouette();
    scenery.add(building.mesh(), Role::Structure, spot);
    claimGround(scenery, spot, plan.size, building.eaves());
}

void addDistantBuilding(Scenery& scenery, const Spot& spot, const BuildingPlan& plan) {
    BuildingModeller building(scenery, plan);
    building.addSilhouette();
    scenery.add(building.mesh(), Role::Backdrop, spot);
}

// Low buildings, up to 3 storeys, get a pitched roof. Higher ones stay flat, and half of them swap
// the plain windows for ribbons, or for a curtain wall above 8 storeys. As the lowest draw is a
// third of the limit, a limit of 12 starts at 4 and gives no pitched roofs. The braces draw the
// values in the order written, so moving a field changes the result for a seed.
BuildingPlan randomBuilding(Random& random, Vec2 size, int mostStoreys) {
    constexpr std::uint32_t kWalls[] = {0xf0e6d2, 0xe3bf98, 0xc9826a, 0xdfe5ea, 0xd3e4d2, 0xf0d58e, 0xc3d6ec};
    constexpr std::uint32_t kAccents[] = {0xc8402f, 0x1f7a68, 0x24589e, 0xe08a1e, 0x5b4a86};
    constexpr std::uint32_t kRoofs[] = {0xb0583f, 0x566070, 0x8a5040};
    BuildingPlan plan{.size = size,
                      .storeys = random.rangeInt(std::max(1, mostStoreys / 3), mostStoreys + 1),
                      .frontage = random.chance(0.5f) ? Frontage::Shops : Frontage::Entrance,
                      .color = Color::hex(random.pick(kWalls)),
                      .accent = Color::hex(random.pick(kAccents)),
                      .roofColor = Color::hex(random.pick(kRoofs))};
    if (plan.storeys <= 3)
        plan.roof = random.chance(0.5f) ? Roof::Gable : Roof::Hip;
    else if (random.chance(0.5f))
        plan.facade = plan.storeys > 8 ? surface::CurtainWall : surface::RibbonWindows;
    return plan;
}

} // namespace rw::content
