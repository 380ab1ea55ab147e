/*
 * Builds a tunnel from a hill with a cutting at either end, a vaulted tube below it, and a portal
 * for each way of the road. All three take their measures from one Tunnel, which turns a zone into
 * a middle spot and half sizes, so their edges meet. The hill's height comes from a single
 * formula, which also answers tunnelHillHeight, so whoever asks for the height gets the hill that
 * is drawn.
 */
#include "content/ground/landscape.hpp"
#include "content/props/signs.hpp"
#include "content/roads/streets.hpp"

namespace rw::content {
namespace {

constexpr float kWallHeight = 3.6f, kCrown = 8.6f; // m
constexpr float kHillHeight = 19;                  // m
constexpr float kHillSpread = 84;                  // m to either side
constexpr float kHillRunOut = 42;                  // m beyond a portal
constexpr int kArchPieces = 10;
constexpr Color kStone = Color::hex(0xcfc6b4);

/// A tunnel in its own space: the origin is on the road at its middle, and z runs along it.
struct Tunnel {
    explicit Tunnel(const Zone& zone)
        : middle(zone.road->ways[0].spot((zone.from + zone.to) / 2)),
          half(zone.road->profile.halfWidth() + zone.road->profile.pavement, (zone.to - zone.from) / 2) {}

    Spot middle;
    Vec2 half; ///< m across and along

    // Height falls with the distance from the middle, measured so that the rim is at 1. Up to 0.2
    // it is 19 - 0.04 = 18.96 m, at 0.6 it is 9.46 m, and from 1 on it is -0.04 m, which tucks the
    // rim just under the ground.
    float hillAt(Vec2 point) const {
        return kHillHeight * (1 - smoothStep(0.2f, 1, length(point / Vec2(kHillSpread, half.y + kHillRunOut)))) - 0.04f;
    }
    /// From the left wall's top to the right one's.
    Vec2 arch(int piece) const {
        // Piece 0 is at (-half.x, 3.6), piece 5 at the crown (0, 8.6) and piece 10 at (half.x,
        // 3.6). The tube and the portals both use these points, so they join.
        const float angle = kPi * float(piece) / kArchPieces;
        return {-half.x * std::cos(angle), kWallHeight + (kCrown - kWallHeight) * std::sin(angle)};
    }
};

/// From -outer to outer, with lines at plus and minus `inner`.
std::vector<float> gridLines(float inner, float outer) {
    constexpr int kSteps = 7;
    // The line at 0 and eight on each side make 17. From 10 to 84 m they are 10.6 m apart, and
    // none but the one at 0 lies inside `inner`.
    std::vector<float> lines{0};
    for (int i = 0; i <= kSteps; ++i)
        for (const float side : {-1.0f, 1.0f})
            lines.push_back(side * lerp(inner, outer, float(i) / kSteps));
    std::ranges::sort(lines);
    return lines;
}

/// With a cutting, between stone walls, that leads to each portal.
void addHillOver(Scenery& scenery, const Tunnel& tunnel) {
    const auto xs = gridLines(tunnel.half.x, kHillSpread), zs = gridLines(tunnel.half.y, tunnel.half.y + kHillRunOut);
    MeshBuilder hill;
    hill.part(surface::Grass);
    for (const float z : zs)
        for (const float x : xs) {
            const float height = tunnel.hillAt({x, z});
            hill.color(grassColor(inPlan(tunnel.middle.toWorld({x, 0, z}))));
            // The drop over the next metre in x and in z gives the normal, so the light follows
            // the formula and not the coarse cells.
            hill.vertex({x, height, z}, {height - tunnel.hillAt({x + 1, z}), 1, height - tunnel.hillAt({x, z + 1})},
                        {x, z});
        }
    const auto columns = MeshBuilder::Index(xs.size());
    for (MeshBuilder::Index row = 0; row + 1 < zs.size(); ++row)
        for (MeshBuilder::Index column = 0; column + 1 < columns; ++column) {
            const Vec2 centre = glm::abs(Vec2(xs[column] + xs[column + 1], zs[row] + zs[row + 1])) / 2.0f;
            const auto corner = row * columns + column;
            // Leaves out the cells above the road beyond the portals, which makes the cutting.
            // With half sizes of 10 and 30 m, a cell centred on (5, 33) is dropped, while (5, 15)
            // stays as the roof and (15, 33) as the slope beside the road.
            if (centre.x > tunnel.half.x || centre.y < tunnel.half.y)
                hill.face(corner, corner + columns, corner + columns + 1, corner + 1);
        }
    hill.part(surface::Concrete).color(kStone).mirrored([&] {
        // The top is taken from the same formula at the same z lines as the grass, so that no gap
        // opens between wall and slope.
        const auto top = [&](float z) { return Vec3(tunnel.half.x, tunnel.hillAt({tunnel.half.x, z}), z); };
        for (std::size_t i = 0; i + 1 < zs.size(); ++i)
            if (std::abs(zs[i] + zs[i + 1]) / 2 > tunnel.half.y) {
                hill.quad({tunnel.half.x, -0.1f, zs[i + 1]}, top(zs[i + 1]), top(zs[i]), {tunnel.half.x, -0.1f, zs[i]});
                hill.beam(top(zs[i]), top(zs[i + 1]), {0.9f, 0.7f});
            }
    });
    scenery.add(hill, Role::Structure, tunnel.middle);
    scenery.addSolid(hill, tunnel.middle);
}

void addTube(Scenery& scenery, const Tunnel& tunnel) {
    const Path axis = Path::line(-kForward * tunnel.half.y, kForward * tunnel.half.y);
    Outline vault;
    // Runs from the right wall over to the left one, the same turn as in lineTunnelWalls, so that
    // the vault faces the road.
    for (int piece = kArchPieces; piece >= 0; --piece)
        vault.push_back(tunnel.arch(piece));
    MeshBuilder tube;
    tube.part(surface::Concrete).color(Color::hex(0xc9c4bb)).sweep(axis, vault, Edges::Smooth);
    lineTunnelWalls(tube, axis, tunnel.half.x, {0, kWallHeight});
    // Piece 6 is at 108 degrees, which puts a lamp 0.31 of the half width to the right and 8.36 m
    // up, less 0.2 m; the mirror adds the left row.
    tube.mirrored([&] {
        for (const PathPoint& point : axis.slice(3, axis.length() - 3).every(5.5f))
            tube.part(surface::Glow)
                .color(Color::hex(0xffd58a))
                .box(point.position + Vec3(tunnel.arch(6), 0) - kUp * 0.2f, {0.5f, 0.14f, 2.6f});
    });
    scenery.add(tube, Role::Structure, tunnel.middle);
    scenery.addSolid(tube, tunnel.middle);
}

void addPortal(Scenery& scenery, const Tunnel& tunnel, const Spot& mouth) {
    // Across the road the hill is highest at x = 0, so 0.4 m above that point clears the grass
    // along the whole front.
    const float top = tunnel.hillAt({0, tunnel.half.y}) + 0.4f;
    MeshBuilder portal;
    portal.part(surface::Concrete);
    for (int piece = 0; piece < kArchPieces; ++piece) {
        const Vec3 from(tunnel.arch(piece), 0), to(tunnel.arch(piece + 1), 0);
        portal.color(kStone).quad(from, {from.x, top, 0}, {to.x, top, 0}, to);
        portal.color(hue::White).beam(from, to, {1.4f, 0.9f});
    }
    portal.mirrored([&] { portal.box({tunnel.half.x, kWallHeight / 2, 0}, {0.9f, kWallHeight, 1.4f}); });
    portal.box({0, top - 1, 0.55f}, {2 * tunnel.half.x + 1, 3, 1})
        .box({0, top + 0.5f, 0.2f}, {2 * tunnel.half.x + 1.6f, 0.6f, 1.8f});
    scenery.add(portal, Role::Structure, mouth);
    addSign(
        scenery, mouth.moved(-kForward * 0.2f),
        {SignPlan::Form::Plate, {scenery.translate("city.tunnel")}, {16, 2.2f}, kCrown + 1.6f, Color::hex(0x17706e)});
}

} // namespace

void lineTunnelWalls(MeshBuilder& mesh, const Path& axis, float halfWidth, Vec2 height) {
    constexpr float kBandFoot = 1.9f, kBandTop = 2.6f; // m
    constexpr Color kBand = Color::hex(0x1f9c9a);
    for (const float x : {halfWidth, -halfWidth}) {
        // Both run up the right wall and down the left one, so that they face the road.
        const auto wall = [x](float foot, float top) {
            return x > 0 ? Outline{{x, foot}, {x, top}} : Outline{{x, top}, {x, foot}};
        };
        mesh.part(surface::Plain)
            .color(hue::White)
            .sweep(axis, wall(height.x, kBandFoot))
            .sweep(axis, wall(kBandTop, height.y));
        mesh.color(kBand).sweep(axis, wall(kBandFoot, kBandTop));
    }
}

float tunnelHillHeight(const Zone& zone, Vec2 point) {
    const Tunnel tunnel(zone);
    // Takes the point into the tunnel's space by undoing first its position and then its yaw.
    // Beyond the hill the answer is -0.04, not 0.
    return tunnel.hillAt(inPlan(euler(0, -tunnel.middle.yaw, 0) * (onGround(point) - tunnel.middle.position)));
}

void addTunnel(Scenery& scenery, const Zone& zone) {
    const Tunnel tunnel(zone);
    addHillOver(scenery, tunnel);
    addTube(scenery, tunnel);
    // Each way gets its portal where it enters the zone, so two opposite ways close both ends.
    for (const Way& way : zone.road->ways)
        addPortal(scenery, tunnel, way.spot(zone.spanOn(way).x));
}

} // namespace rw::content
