/*
 * Fills the ground beside the streets with buildings, gardens, paving and trees. Plots are claimed
 * in turn: a step asks the scenery whether its ground is still free, so what is placed first wins
 * and the order in buildBlocks decides the look of the town. Tunnel hills come first, then corners
 * are chosen, rows are built along the ways, the chosen corners are raised, and what is left
 * inside the blocks is filled. Random draws come from the scenery's one generator, so an extra
 * draw anywhere alters what is drawn after it.
 */
#include "content/ground/paving.hpp"
#include "content/props/fences.hpp"
#include "content/props/furniture.hpp"
#include "content/roads/streets.hpp"
#include "content/roads/townscape.hpp"

namespace rw::content {
namespace {

constexpr float kCornerWidth = 17;   // m of a building that faces a junction
constexpr float kCornerSetBack = 5;  // m behind the pavement
constexpr float kFirstPlot = 5;      // m from a junction's mouth
constexpr float kPlotSearchStep = 3; // m

// Looks at nine points: the middle, the corners and the middles of the sides, drawn in by the
// slack. A plot of 17 by 13 m is tested at 0 and 7.9 m to either side and at 0 and 5.9 m to front
// and back.
bool isFree(const Scenery& scenery, const Spot& centre, Vec2 size) {
    constexpr float kSlack = 0.6f; // m, so that neighbours may touch
    for (const float x : {0.0f, -1.0f, 1.0f})
        for (const float z : {0.0f, -1.0f, 1.0f})
            if (scenery.covers({inPlan(centre.toWorld(onGround((size / 2.0f - kSlack) * Vec2(x, z))))}))
                return false;
    return true;
}

// Serves a whole town in one go. It keeps references to the scenery and the districts, which must
// outlive it, and holds the corners' plans between buildCorner and raiseCorners.
class BlockBuilder {
public:
    BlockBuilder(Scenery& scenery, const std::vector<District>& districts)
        : scenery_(scenery), random_(scenery.random()), districts_(districts) {}

    /// Set across the corner, behind a small square. The rows on either side run into its back.
    void buildCorner(const Arm& arm) {
        // The change of heading along the kerb from one arm to the next. Below 45 degrees the kerb
        // runs nearly straight on, and there is no corner to build across.
        const float turn = deltaAngle(arm.corner.at(0).heading(), arm.corner.at(arm.corner.length()).heading());
        if (turn < 45)
            return;
        const PathPoint middle = arm.corner.at(arm.corner.length() / 2);
        const float pavement = arm.in->road->profile.pavement;
        // At the back of the pavement, turned so that forward points into the block.
        const Spot back{middle.beside(pavement), middle.heading() + 90};
        const District* district = districtAt(districts_, back.position);
        if (!district)
            return;
        const Vec2 size(kCornerWidth, 13);
        // The middle lies 5 + 6.5 = 11.5 m behind the pavement.
        const Spot centre = back.moved(kForward * (kCornerSetBack + size.y / 2));
        // The free ground is tested for the full building before this is used, so bushes too are
        // planted just where a building would have fitted.
        const bool urban = !district->walls.empty() && !district->hasGardens() && arm.junction->hasLights();
        if (!isFree(scenery_, centre, size))
            return;
        if (!urban) {
            plantCorner(back);
            return;
        }
        BuildingPlan plan = district->designBuilding(scenery_, size);
        // Corners stand above their neighbours, but at most one storey above the district's
        // highest. With a highest of 5, a plan of 3 becomes 5 and a plan of 5 becomes 6.
        plan.storeys = std::min(plan.storeys + 2, int(district->storeys.y) + 1);
        // Kept back until the rows are built, which are thereby laid as if this plot were still
        // free.
        corners_.emplace_back(centre, plan);
        pave(back.outlineOf({-kCornerWidth / 2 - 4, -0.5f, kCornerWidth + 8, kCornerSetBack + 8}));
        for (const float x : {-3.2f, 3.2f})
            scenery_.place(*furniture(plan.frontage == Frontage::Shops ? "parasol" : "planter", plan.accent),
                           back.moved({x, 0, 1.6f}));
    }

    void buildRow(const Way& way) {
        const RoadProfile& profile = way.road->profile;
        const float line = profile.halfWidth() + profile.pavement;
        const float end = way.spine.length() - kFirstPlot;
        // Walks from mouth to mouth. A plot that is built moves on by its width and the gap;
        // otherwise the search tries again 3 m further.
        for (float along = kFirstPlot; along < end;) {
            // Looked up 10 m behind the pavement, on the plot itself, since the street may belong
            // to another district.
            const District* district = districtAt(districts_, way.spot(along, line + 10).position);
            // Stays 0 where nothing is to be built. The test of the width below then fails first,
            // which keeps a null district from being used.
            float width = 0;
            if (district && !district->walls.empty()) {
                // With widths of 12 to 20 m, a gap of 2 m and 30 m left, a draw of 17 m leaves no
                // room for another plot (17 + 12 + 2 = 31), so the width becomes the lesser of 30
                // and 28 m.
                width = std::round(random_.range(district->width.x, district->width.y));
                // The last takes up what is left.
                if (end - along < width + district->width.x + district->gap)
                    width = std::min(end - along, district->width.y * 1.4f);
            }
            const bool built =
                width > 8 &&
                buildOnPlot(*district, way.spot(along + width / 2, line + bayDepth(way, along, width)).moved({}, 90),
                            width);
            along += built ? width + district->gap : kPlotSearchStep;
        }
    }

    void raiseCorners() {
        for (const auto& [spot, plan] : corners_)
            addBuilding(scenery_, spot, plan);
    }

    void fillBlocks(const District& district) {
        // A district without inner storeys gets trees in place of buildings, on a closer grid.
        const bool built = district.innerStoreys.y > 0;
        const float spacing = built ? 40 : 19; // m
        for (float z = district.area.y; z < district.area.max().y; z += spacing)
            for (float x = district.area.x; x < district.area.max().x; x += spacing) {
                // Moved off the grid by up to 60% of the spacing, so that the grid does not show.
                const Spot spot{{x + random_.range(0, spacing * 0.6f), 0, z + random_.range(0, spacing * 0.6f)}};
                const Vec2 size = built ? Vec2{random_.range(18, 28), random_.range(18, 26)} : Vec2(6);
                // Compares addresses, so `district` must be an element of districts_. Where
                // districts overlap, this leaves the spot to the first of them. The extra 3 m keep
                // a margin of 1.5 m on each side, less the slack in isFree.
                if (districtAt(districts_, spot.position) != &district || !isFree(scenery_, spot, size + 3.0f))
                    continue;
                if (!built) {
                    plantTree(scenery_, random_.pick(district.trees), spot.position, 1.3f, TreeDetail::Background);
                    continue;
                }
                BuildingPlan plan = district.designBuilding(scenery_, size);
                plan.storeys = random_.rangeInt(int(district.innerStoreys.x), int(district.innerStoreys.y) + 1);
                addInnerBuilding(scenery_, spot, plan);
            }
    }

    /// Plants the hill over a tunnel, and keeps buildings off it.
    void plantHill(const Zone& zone) {
        constexpr float kRadius = 78, kGroundPerTree = 170; // m, m²
        const Spot middle = zone.road->ways[0].spot((zone.from + zone.to) / 2);
        const District* district = districtAt(districts_, middle.position);
        // Half the width of the strip along the road that is kept clear of trees.
        const float cutting = zone.road->profile.halfWidth() + zone.road->profile.pavement + 4;
        // Comes to 112 trees. Without a district there are none, but the ground is still covered
        // below.
        for (int left = district ? int(kPi * kRadius * kRadius / kGroundPerTree) : 0; left > 0; --left) {
            // A sunflower spiral: steps of 137.5 degrees with a radius that grows as the square
            // root spread the trees evenly, one to 170 m². The last one stands about 77.9 m out,
            // just inside the hill.
            const Vec3 local = bearing(137.5f * float(left)) * std::sqrt(float(left) * kGroundPerTree / kPi);
            const Vec2 point = inPlan(middle.toWorld(local));
            if (std::abs(local.x) > cutting && !scenery_.covers({point}))
                plantTree(scenery_, random_.pick(district->trees),
                          onGround(point, tunnelHillHeight(zone, point) - 0.4f), 1.1f, TreeDetail::Street);
        }
        // Has to follow the trees, whose own test for covered ground would otherwise reject them
        // all.
        scenery_.cover(Path::circle(middle.position, kRadius).outline());
    }

private:
    /// How far the kerb steps back anywhere along a plot.
    static float bayDepth(const Way& way, float from, float width) {
        // The first bay that overlaps the plot moves all of it back: a plot from 20 to 35 m takes
        // the depth of a bay from 30 to 50 m.
        for (const Bay& bay : way.bays)
            if (from < bay.to && from + width > bay.from)
                return bay.depth;
        return 0;
    }

    void pave(const Outline& area) {
        MeshBuilder mesh;
        scenery_.add(mesh.part(surface::Paving).color(hue::Paving.shaded(0.93f)).floor(area), Role::Ground);
    }

    void plantCorner(const Spot& back) {
        // Set in a shallow arc: the inner two stand about 2.2 m back and the outer two 3.4 m.
        for (const float x : {-4.5f, -1.5f, 1.5f, 4.5f})
            plantTree(scenery_, Tree::FloweringBush, back.toWorld({x, 0, 2 + x * x * 0.07f}), 1.4f, TreeDetail::Street);
    }

    /// `front` is the middle of the plot's edge, at the back of the pavement.
    bool buildOnPlot(const District& district, const Spot& front, float width) {
        const Vec2 size(width, district.depth + random_.range(-1.5f, 1.5f));
        // Fronts step in and out a little, which also keeps neighbours' ledges out of one plane.
        const float setBack = district.setBack + random_.range(0.5f, 1.5f);
        const Spot centre = front.moved(kForward * (setBack + size.y / 2));
        // The second test covers a strip from 1.5 to 3.5 m behind the pavement, because the ground
        // in front of the building has to be free as well.
        if (!isFree(scenery_, centre, size) || !isFree(scenery_, front.moved(kForward * 2.5f), {width, 2}))
            return false;
        const BuildingPlan plan = district.designBuilding(scenery_, size);
        addBuilding(scenery_, centre, plan);
        if (district.hasGardens())
            addGarden(district, front, width + district.gap, setBack);
        else
            pave(front.outlineOf(
                {-(width + district.gap) / 2 - kFirstPlot, -0.2f, width + district.gap + 2 * kFirstPlot, setBack + 4}));
        return true;
    }

    // `width` takes in the gap to the next plot, so the hedges of neighbours meet halfway across
    // it.
    void addGarden(const District& district, const Spot& front, float width, float depth) {
        constexpr float kHalfPath = 1.6f; // m
        pave(front.outlineOf({-kHalfPath, 0, 2 * kHalfPath, depth}));
        // A hedge on either side of the path leaves an opening 3.2 m wide.
        for (const float side : {-1.0f, 1.0f})
            addFence(scenery_,
                     Path::line(front.toWorld({side * kHalfPath, 0, 1}), front.toWorld({side * width / 2, 0, 1})),
                     Fence::Hedge);
        plantTree(scenery_, random_.pick(district.trees), front.toWorld({width * 0.45f, 0, depth * 0.7f}), 1,
                  TreeDetail::Street);
        // Claims the front garden against later steps, short of its sides by 1 m so as not to
        // reach into the neighbour's plot.
        scenery_.cover(front.outlineOf({-width / 2 + 1, 0, width - 2, depth}));
    }

    Scenery& scenery_;
    Random& random_;
    const std::vector<District>& districts_;
    std::vector<std::pair<Spot, BuildingPlan>> corners_;
};

} // namespace

void buildBlocks(Scenery& scenery, const RoadNetwork& network, const std::vector<District>& districts) {
    BlockBuilder builder(scenery, districts);
    // Before any building, since the hill claims the ground that buildings have to keep off.
    for (const Zone& zone : network.zones)
        if (zone.kind == Zone::Kind::Tunnel)
            builder.plantHill(zone);
    for (const Junction& junction : network.junctions)
        for (const Arm& arm : junction.arms)
            if (junction.kind != Junction::Kind::End)
                builder.buildCorner(arm);
    // A way that leads to or from an end of the network gets no row.
    for (const Way* way : network.ways())
        if (way->from->junction->kind != Junction::Kind::End && way->to->junction->kind != Junction::Kind::End)
            builder.buildRow(*way);
    // After the rows, which would otherwise find the corners in place, and before the blocks are
    // filled.
    builder.raiseCorners();
    for (const District& district : districts)
        builder.fillBlocks(district);
}

} // namespace rw::content
