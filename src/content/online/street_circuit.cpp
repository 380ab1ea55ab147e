/*
 * Builds the street circuit from its plan and returns what a race needs of it: centre line, grid,
 * star points, fans and start lights. The centre line is made twice. The one at ground height is
 * in world space and serves the returned data; the flat one serves the scenery, whose object is
 * itself raised to the ground. Walls, signs and markings are collected in one Scenery, so all of
 * them must be added before finish.
 */
#include "content/online/street_circuit.hpp"

#include <utility>

#include "content/ground/markings.hpp"
#include "content/props/signs.hpp"
#include "engine/net/link/protocol.hpp"

namespace rw::content {
namespace {

constexpr float kWallHeight = 0.95f, kWallWidth = 0.5f; // m
constexpr float kBlock = 5;                             // m of one colour
constexpr int kBlocksInPiece = 8;
constexpr float kSharpBend = 4; // Degrees in a metre, times two
constexpr Color kBoard = Color::hex(0x16181c);

Path centreOf(const Data& plan, float height) {
    std::vector<Vec3> corners;
    std::vector<float> radii;
    // Each entry packs three things: (120, -40, 15) is a corner at x 120 and z -40, rounded with a
    // radius of 15 m. The last argument closes the path.
    for (const Vec3& corner : plan["corners"].asList<Vec3>()) {
        corners.emplace_back(corner.x, height, corner.y);
        radii.push_back(corner.z);
    }
    return Path::rounded(corners, radii, true);
}

/// Red and white, in pieces that can be culled. What stops a car is far taller, so that none is thrown over.
void addWall(Scenery& scenery, const Path& path) {
    constexpr float kHalf = kWallWidth / 2;
    const Outline section{{-kHalf, 0}, {-kHalf / 2, kWallHeight}, {kHalf / 2, kWallHeight}, {kHalf, 0}};
    const int pieces = int(path.length() / (kBlock * kBlocksInPiece));
    // Stretches the blocks so that a whole number fits the path: 1010 m gives 25 pieces, 200
    // blocks and 5.05 m for each. The number of blocks is always even, so red and white also
    // alternate where a closed wall meets itself.
    const float each = path.length() / float(pieces * kBlocksInPiece);
    for (int piece = 0; piece < pieces; ++piece) {
        MeshBuilder mesh;
        for (int block = piece * kBlocksInPiece; block < (piece + 1) * kBlocksInPiece; ++block)
            mesh.color(block % 2 ? hue::White : hue::Red)
                .sweep(path.slice(each * float(block), each * float(block + 1)), section);
        scenery.add(mesh, Role::Structure);
    }
    scenery.addObstacle(path, kWallWidth, 6);
}

/// A board on the wall whose two chevrons point along +x.
void addChevrons(MeshBuilder& mesh) {
    // The board is 1.5 m tall and its middle 0.75 m above the wall, so it stands right on the top.
    // The chevrons are thicker than the board, 0.14 m against 0.08 m, and show on both faces.
    constexpr float kMiddle = kWallHeight + 0.75f, kTall = 0.55f; // m
    mesh.part(surface::Plain).color(kBoard).box({0, kMiddle, 0}, {2.6f, 1.5f, 0.08f});
    mesh.part(surface::Glow).color(hue::Yellow);
    for (const float x : {-0.95f, 0.1f})
        mesh.extrude({{x, kMiddle - kTall},
                      {x + 0.45f, kMiddle},
                      {x, kMiddle + kTall},
                      {x + 0.42f, kMiddle + kTall},
                      {x + 0.87f, kMiddle},
                      {x + 0.42f, kMiddle - kTall}},
                     -0.07f, 0.07f);
}

/// Chevrons round the outside of each sharp bend, and distance boards and arrows before it.
void markBends(Scenery& scenery, const Path& centre, float wall) {
    constexpr float kStep = 3; // m
    // Minus infinity, so that the first sharp bend always gets its distance boards.
    float lastBend = -kInfinity;
    for (float along = 0; along < centre.length(); along += kStep) {
        const PathPoint point = centre.at(along);
        // The turn over 6 m, from one step before to one step after. It counts from 12 degrees, or
        // 2 for each metre, which is a radius of about 29 m. Near the start this asks the path for
        // distances below 0.
        const float turn = deltaAngle(centre.at(along - kStep).heading(), centre.at(along + kStep).heading());
        if (std::abs(turn) < kSharpBend * kStep)
            continue;
        const float outside = -sign(turn);
        MeshBuilder mesh;
        addChevrons(mesh);
        // The quarter turn lays the board's +x along the road, so the chevrons point the way the
        // race runs on either side.
        scenery.add(mesh, Role::Structure, {point.beside(outside * wall), point.heading() - 90});

        // exchange stores every sharp sample, so the 20 m count from the last one and not from
        // where the bend began. After samples at 300 to 330 m, one at 345 belongs to the same
        // bend, while one at 370 starts a new one and gets boards.
        if (along - std::exchange(lastBend, along) < 20)
            continue;
        for (const int metres : {50, 100}) {
            const PathPoint before = centre.at(along - float(metres));
            addSign(scenery, {before.beside(outside * (wall + 0.9f)), before.heading()},
                    {.lines = {std::to_string(metres)},
                     .size = {1.8f, 1.3f},
                     .clearance = 1.3f,
                     .color = hue::White,
                     .textColor = kBoard});
        }
    }
}

} // namespace

StreetCircuit buildStreetCircuit(Scene& scene, float groundHeight) {
    const Data plan = Data::load("maps/street_circuit.json");
    const Path flat = centreOf(plan, 0);
    StreetCircuit circuit{.centre = centreOf(plan, groundHeight), .halfWidth = plan["width"].as<float>() / 2};
    circuit.grid = layOutGrid(circuit.centre, net::kMaxPlayers);
    // The plan gives a star as distance along the circuit and offset to the side, not as a
    // position.
    for (const Vec2& star : plan["stars"].asList<Vec2>())
        circuit.starPoints.push_back(circuit.centre.at(star.x).beside(star.y));
    // Negative distances lie before the start line. The fans stand 1.3 m outside the road's edge.
    for (const float along : {-21.0f, -16.0f, -14.5f, -8.0f, -3.5f, 4.0f}) {
        const PathPoint point = circuit.centre.at(along);
        circuit.fans.push_back({point.beside(circuit.halfWidth + 1.3f) + kUp * 0.13f, point.heading() - 110});
    }

    Scenery scenery(scene.addObject("StreetCircuit", kUp * groundHeight), {.builtCell = 125, .paintDistance = 110});
    // The middle of the wall, so that its inner foot is on the road's edge: a road 12 m wide has
    // walls at 6.25 m.
    const float wall = circuit.halfWidth + kWallWidth / 2;
    for (const float side : {-1.0f, 1.0f})
        addWall(scenery, flat.offset(side * wall));
    markBends(scenery, flat, wall);
    // The same layout as circuit.grid, with the same number of places but on the flat path, so
    // that the painted boxes lie under the cars' positions.
    paintGrid(scenery, flat.at(0), 2 * circuit.halfWidth, layOutGrid(flat, net::kMaxPlayers));
    circuit.lights = addStartGantry(scenery, flat.at(0), 2 * wall + 3, "online.circuit");
    // Taken from the raised centre line, as the position set here is in world space.
    circuit.lights.green->parent()->setPosition(circuit.centre.at(0).position);
    scenery.finish();
    return circuit;
}

} // namespace rw::content
