/*
 * Models trees and bushes in several levels of detail and plants them singly or in groves.
 * TreeModeller turns a species row, a variant and a detail into a mesh: a trunk if there is one,
 * then leaves as clumps or, for a pine, as tiers. treeProp joins the levels into a cached prop
 * with a shadow mesh and an obstacle, and canopyMesh gives a much simpler crown. Shapes are seeded
 * by kind and variant, while planting draws from the scenery's random numbers.
 */
#include "content/props/trees.hpp"

#include <fmt/core.h>

#include "engine/core/assets.hpp"

namespace rw::content {
namespace {

enum class Detail { Near, Middle, Far, Canopy };
constexpr float kMiddleFrom = 22, kFarFrom = 90, kStreetFarFrom = 55; // m

// A trunk radius of 0 marks a plant without a trunk; it also gets no obstacle and coarser outer
// clumps. A crown base below 0 sinks the leaves into the ground, so that no gap shows.
struct Species {
    float crownBase = 0; ///< m above the ground
    Vec2 crown;          ///< m; its radius and its height
    float trunkRadius = 0;
    int clumps = 0; ///< Around the main one; a conifer's tiers.
    Color shade, light;
};

// The rows must follow the order of Tree. The table is static, so a modeller can hold a reference
// to its row.
const Species& speciesOf(Tree kind) {
    static const Species kSpecies[] = {
        {2.3f, {3.1f, 5.4f}, 0.26f, 5, Color::hex(0x35722f), Color::hex(0x8fc04a)},
        {1.5f, {1.5f, 8.6f}, 0.2f, 3, Color::hex(0x3c7a37), Color::hex(0xa3c654)},
        {1.3f, {2.5f, 8.4f}, 0.22f, 5, Color::hex(0x1f5639), Color::hex(0x4f9552)},
        {1.9f, {2.6f, 3.7f}, 0.18f, 5, Color::hex(0xd9799f), Color::hex(0xffd3df)},
        {2.1f, {2.5f, 4.7f}, 0.2f, 4, Color::hex(0xc2502a), Color::hex(0xf8b93c)},
        {-0.25f, {0.95f, 1.3f}, 0, 2, Color::hex(0x2f6a31), Color::hex(0x79b246)},
        {-0.2f, {0.8f, 1}, 0, 2, Color::hex(0x4a7a38), Color::hex(0xf2709b)},
    };
    return kSpecies[int(kind)];
}

using Facet = std::array<Vec3, 3>;

/// The faces of an icosahedron, each cut in four if it is to be `fine`.
std::vector<Facet> ballFacets(bool fine) {
    // Ten points 36 degrees apart, even ones above the middle and odd ones below. Each pass of the
    // loop makes four faces, and five passes give all 20. Past 9 the numbers run round again:
    // rim(10) is rim(0).
    const auto rim = [](int i) { return normalized(bearing(36.0f * float(i)) + kUp * (i % 2 ? -0.5f : 0.5f)); };
    std::vector<Facet> coarse;
    for (int i = 0; i < 10; i += 2)
        coarse.insert(coarse.end(), {{kUp, rim(i), rim(i + 2)},
                                     {rim(i), rim(i + 1), rim(i + 2)},
                                     {rim(i + 1), rim(i + 3), rim(i + 2)},
                                     {-kUp, rim(i + 3), rim(i + 1)}});
    if (!fine)
        return coarse;
    std::vector<Facet> facets;
    for (const auto& [a, b, c] : coarse) {
        // The middles of the edges are pushed out to the unit sphere, so 80 faces are rounder than
        // the 20 and not just smaller.
        const Vec3 ab = normalized(a + b), bc = normalized(b + c), ca = normalized(c + a);
        facets.insert(facets.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
    }
    return facets;
}

class TreeModeller {
public:
    // The seed leaves out the detail, so all levels of one tree start from the same numbers. It is
    // different for each kind and variant as long as variants stay below 16.
    TreeModeller(Tree kind, int variant, Detail detail)
        : species_(speciesOf(kind)), detail_(detail), shape_(std::uint64_t(kind) * 16 + variant + 1),
          tint_(Color{0.88f + 0.06f * float(variant), 0.94f + 0.03f * float(variant), 1}),
          centre_(0, species_.crownBase + species_.crown.y / 2, 0) {
        if (detail == Detail::Canopy) {
            addCanopy(kind == Tree::Pine);
            return;
        }
        if (species_.trunkRadius > 0)
            addTrunk();
        if (kind == Tree::Pine)
            addTiers();
        else
            addClumps();
    }

    MeshPtr mesh() const { return mesh_.share(); }

private:
    // The trunk starts 0.2 m underground, to cover uneven ground, and ends in the middle of the
    // crown, where leaves hide its end.
    void addTrunk() {
        const float radius = species_.trunkRadius;
        mesh_.color(Color::hex(0x74563c));
        mesh_.cone(-kUp * 0.2f, centre_, radius * 1.2f, radius * 0.5f, detail_ == Detail::Near ? 7 : 3, false);
        // Boughs are only for near trees with a broad crown. One 5.4 m high with a radius of 3.1
        // has them; one of 8.6 with 1.5 does not.
        if (detail_ != Detail::Near || species_.crown.y > 3 * species_.crown.x)
            return;
        for (const float heading : {20.0f, 150.0f, 260.0f})
            mesh_.cone(kUp * (species_.crownBase * 0.75f), centre_ + bearing(heading) * (species_.crown.x * 0.55f),
                       radius * 0.55f, radius * 0.25f, 4, false);
    }

    /// Darker low down and inside. Normals lean from the facet's towards the crown's, to keep the whole tree round.
    void addLeaves(const Facet& facet) {
        // The corners' order decides which way the facet faces, so callers must wind them alike.
        // Each facet has three vertices of its own, which lets its fleck and its normals differ
        // from its neighbours'.
        const Vec3 flat = normalized(cross(facet[1] - facet[0], facet[2] - facet[0]));
        const float fleck = flecks_.range(-0.09f, 0.09f);
        const auto first = MeshBuilder::Index(mesh_.vertexCount());
        for (const Vec3& corner : facet) {
            // Runs from 0 at the crown's base to 1 at its top. Halfway up, a facet that looks
            // sideways gets 0.1 + 0.375 = 0.475 of the way from shade to light, before the fleck.
            const float height = (corner.y - species_.crownBase) / species_.crown.y;
            mesh_.color(lerp(species_.shade, species_.light, 0.1f + 0.75f * height + 0.2f * flat.y + fleck) * tint_);
            mesh_.vertex(corner, flat + normalized(corner - centre_) * 0.7f + kUp * 0.45f);
        }
        mesh_.face(first, first + 1, first + 2);
    }

    void addClump(Vec3 middle, Vec3 radii, bool fine) {
        const Quat turn = euler(shape_.range(-30, 30), shape_.range(0, 360), 0);
        for (Facet facet : ballFacets(fine)) {
            for (Vec3& corner : facet) {
                const Vec3 out = turn * corner;
                // The noise depends on the direction and the clump alone, so a corner shared by
                // several facets moves to the same place in each and no crack opens. The clump's x
                // makes clumps differ from each other.
                const float lump = perlinNoise(out.x * 2.3f + out.y * 1.7f + middle.x + 9, out.z * 2.3f - out.y + 9);
                corner = middle + out * radii * ((fine ? 0.8f : 0.88f) + 0.4f * lump);
            }
            addLeaves(facet);
        }
    }

    void addClumps() {
        const Vec3 radii(species_.crown.x, species_.crown.y / 2, species_.crown.x);
        // From afar one coarse ball stands for the whole crown.
        if (detail_ == Detail::Far) {
            addClump(centre_, radii * 0.95f, false);
            return;
        }
        const bool fine = detail_ == Detail::Near && species_.trunkRadius > 0;
        // The near and middle levels ask shape_ for the same numbers in the same order, as `fine`
        // changes only the facets. An extra draw in one of them would move its clumps and make the
        // tree jump between levels.
        addClump(centre_ + kUp * (radii.y * 0.2f), radii * Vec3(0.72f, 0.8f, 0.72f), detail_ == Detail::Near);
        for (int i = 0; i < species_.clumps; ++i) {
            // The clumps are spread evenly, each shifted by up to 0.4 of a step: with five, the
            // step is 72 degrees and the shift at most 28.8.
            const Vec3 out = bearing(360 * (float(i) + shape_.range(0, 0.4f)) / float(species_.clumps)) * 0.55f;
            const float lift = shape_.range(-0.5f, -0.05f), size = shape_.range(0.42f, 0.56f);
            addClump(centre_ + (out + kUp * lift) * radii, radii * size, fine);
        }
    }

    // A crown with neither trunk nor underside, reaching to the ground. A pointed one is five
    // facets round a tip; a round one takes 15, as a cap with a flaring band below. Heights in
    // ring are shares of the top's, so 0 is the ground.
    void addCanopy(bool pointed) {
        const Vec3 top = kUp * (species_.crownBase + species_.crown.y * (pointed ? 1 : 0.7f));
        const auto ring = [&](int i, float radius, float height) {
            return bearing(36.0f * float(i)) * (species_.crown.x * radius) + top * height;
        };
        for (int i = 0; i < 10; i += 2) {
            if (pointed) {
                addLeaves({top, ring(i, 1.25f, 0), ring(i + 2, 1.25f, 0)});
                continue;
            }
            addLeaves({top, ring(i, 1, 0.72f), ring(i + 2, 1, 0.72f)});
            addLeaves({ring(i, 1, 0.72f), ring(i + 1, 1.25f, 0), ring(i + 2, 1, 0.72f)});
            addLeaves({ring(i + 1, 1.25f, 0), ring(i + 3, 1.25f, 0), ring(i + 2, 1, 0.72f)});
        }
    }

    void addTiers() {
        const int tiers = detail_ == Detail::Far ? 2 : species_.clumps;
        // Notches fall on odd points, so the notched levels need an even number of sides: the last
        // point must match the first to close the skirt. The far level has five and no notches.
        const int sides = detail_ == Detail::Near ? 14 : detail_ == Detail::Middle ? 8 : 5;
        for (int tier = 0; tier < tiers; ++tier) {
            // Tiers are 1 / (tiers + 0.7) of the crown apart and each is 1.7 such steps high, so
            // it overlaps the next. The last tip comes out exactly at the crown's top: with five,
            // (4 + 1.7) / 5.7 = 1.
            const float share = float(tier) / (float(tiers) + 0.7f), twist = shape_.range(0, 360);
            const Vec3 base = kUp * (species_.crownBase + species_.crown.y * share);
            const Vec3 tip = base + kUp * (species_.crown.y * 1.7f / (float(tiers) + 0.7f));
            const auto skirt = [&](int i) {
                const bool notch = detail_ != Detail::Far && i % 2 == 1;
                const float radius = species_.crown.x * (1 - share * 0.95f) * (notch ? 0.8f : 1);
                return base + bearing(twist + 360 * float(i) / float(sides)) * radius + kUp * (notch ? 0.22f : 0);
            };
            for (int i = 0; i < sides; ++i) {
                addLeaves({tip, skirt(i), skirt(i + 1)});
                // The underside of the tier, wound the other way to face down.
                if (detail_ != Detail::Far)
                    addLeaves({base + kUp * 0.3f, skirt(i + 1), skirt(i)});
            }
        }
    }

    // Members are initialised in this order, and centre_ reads species_, so species_ must stay
    // ahead of it.
    const Species& species_;
    Detail detail_;
    Random shape_; ///< Asked the same at every level of detail, so that they match.
    // Kept apart from shape_ because each facet takes a number, and the levels have different
    // numbers of facets.
    Random flecks_;
    Color tint_;
    Vec3 centre_;
    MeshBuilder mesh_;
};

} // namespace

const Prop& treeProp(Tree kind, int variant, TreeDetail seen) {
    // The simpler trees are made from the close one, which is copied so that the cached prop stays
    // as it is. Street begins with the middle mesh and changes to the far one at 55 m; the
    // remaining case is the far mesh from the start. This relies on the close tree listing its
    // middle level first and its far level last.
    if (seen != TreeDetail::Close)
        return *cached<Prop>(fmt::format("tree/{}/{}/{}", int(kind), variant, int(seen)), [&] {
            Prop tree = treeProp(kind, variant);
            const MeshPtr far = tree.detailLevels.back().mesh;
            tree.mesh = seen == TreeDetail::Street ? tree.detailLevels.front().mesh : far;
            tree.detailLevels = {{kStreetFarFrom, far}};
            tree.shadowMesh = MeshBuilder().scale({0.8f, 0.9f, 0.8f}).add(*far).share();
            return tree;
        });
    return *cached<Prop>(fmt::format("tree/{}/{}", int(kind), variant), [&] {
        const auto model = [&](Detail detail) { return TreeModeller(kind, variant, detail).mesh(); };
        // The obstacle is as wide as the trunk, not the crown, so one can pass under the leaves.
        const float trunk = 2 * speciesOf(kind).trunkRadius;
        const MeshPtr middle = model(Detail::Middle);
        // A little smaller than the tree, which would otherwise lie in blotches of its own stand-in's shadow.
        MeshBuilder shadow;
        shadow.scale({0.88f, 0.93f, 0.88f}).add(*middle);
        return Prop{.mesh = model(Detail::Near),
                    .role = Role::Planting,
                    .obstacle = {trunk, trunk > 0 ? 3 : 0, trunk},
                    .detailLevels = {{kMiddleFrom, middle}, {kFarFrom, model(Detail::Far)}},
                    .shadowMesh = shadow.share()};
    });
}

const Mesh& canopyMesh(Tree kind, int variant) {
    return *cached<Mesh>(fmt::format("canopy/{}/{}", int(kind), variant),
                         [&] { return TreeModeller(kind, variant, Detail::Canopy).mesh(); });
}

void plantTree(Scenery& scenery, Tree kind, Vec3 position, float scale, TreeDetail detail) {
    // Each tree takes its variant, turn and size from the shared generator in this order; another
    // draw here would change whatever the scenery takes from it afterwards.
    Random& random = scenery.random();
    const Prop& tree = treeProp(kind, random.rangeInt(0, kTreeVariants), detail);
    const float yaw = random.range(0, 360);
    scenery.place(tree, {position, yaw}, scale * random.range(0.85f, 1.15f));
}

void plantGrove(Scenery& scenery, const Outline& area, const std::vector<Tree>& kinds, float spacing) {
    constexpr float kClearance = 4; // m
    const Rect bounds = boundsOf(area);
    Random& random = scenery.random();
    // One try in each square of the grid, shifted by up to 0.8 of the spacing, so neighbours in a
    // row keep at least 0.2 of it between them. The spacing must be above 0, or the loops would
    // not end.
    for (float z = bounds.y; z < bounds.max().y; z += spacing)
        for (float x = bounds.x; x < bounds.max().x; x += spacing) {
            const Vec2 point{x + random.range(0, 0.8f) * spacing, z + random.range(0, 0.8f) * spacing};
            const auto paved = [&](float heading) {
                return scenery.covers({point + inPlan(bearing(heading)) * kClearance});
            };
            // A tree needs its own point and four more, 4 m away on each side, clear of covered
            // ground. A refused point is dropped and not tried elsewhere, so groves thin out along
            // roads and edges.
            if (!encloses(area, point) || scenery.covers({point}) ||
                std::ranges::any_of(std::array{0, 90, 180, 270}, paved))
                continue;
            const Tree kind = random.pick(kinds);
            plantTree(scenery, kind, onGround(point), random.range(1, 1.4f));
        }
}

} // namespace rw::content
