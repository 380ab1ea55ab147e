/*
 * Turns the plan of a race track into distances along its centre line, then builds the scene from
 * them. The constructor sets up the centre line, racing line, bends and grid. From these
 * `gravelAt` works out the width of the run-off, and `barrierAt` adds it to the verge. Verges,
 * fences, hoardings, braking boards and gates take their places from those two functions, so a
 * change there moves them all together. `buildCircuit` needs a finished `Circuit`, and goes back
 * to the plan only for the sponsors.
 */
#include "content/race/circuit.hpp"

#include "common/tags.hpp"
#include "content/ground/landscape.hpp"
#include "content/ground/markings.hpp"
#include "content/ground/paving.hpp"
#include "content/maps/plan_item.hpp"
#include "content/props/fences.hpp"
#include "content/props/signs.hpp"
#include "content/race/racing_line.hpp"
#include "engine/physics/collider.hpp"

namespace rw::content {
namespace {

constexpr float kSides[] = {-1, 1};
constexpr float kLineMargin = 3.7f; // m that the racing line leaves to the edge, for wandering and passing
constexpr float kKerbWidth = 1.3f;  // m
constexpr float kStation = 7.5f;    // m between the cross-sections of verges and barriers
constexpr Color kTarmac = Color::hex(0x686b72);

/// The track's cross-sections, the first repeated at the end.
std::vector<float> stationsOf(const Circuit& circuit) {
    // The count is rounded down and the spacing stretched to fit, so the last station falls
    // exactly on the lap's end. A lap of 1000 m gets 133 pieces of 7.52 m. The lap must be longer
    // than one piece, since the count is also the divisor.
    const int count = int(circuit.centre.length() / kStation);
    std::vector<float> stations;
    for (int i = 0; i <= count; ++i)
        stations.push_back(circuit.centre.length() * float(i) / float(count));
    return stations;
}

/// Beside the centre line, without the kinks that its straight pieces would give a far offset.
Vec3 beside(const Circuit& circuit, float along, float offset) {
    const Path& centre = circuit.centre;
    // The direction is that of a chord from half a station behind to half a station ahead. It
    // turns gradually where the centre line's own heading would jump from piece to piece. Positive
    // offsets lie to the right.
    const Vec3 forward =
        normalized(centre.at(along + kStation / 2).position - centre.at(along - kStation / 2).position);
    return centre.at(along).position + cross(kUp, forward) * offset;
}

Vec3 barrierPoint(const Circuit& circuit, float along, float side, float beyond = 0) {
    // `beyond` counts away from the track on either side, so a negative value comes back towards
    // it.
    return beside(circuit, along, side * (circuit.barrierAt(along, side) + beyond));
}

void addSurface(Scenery& scenery, const Circuit& circuit) {
    paveRoad(scenery, circuit.centre, 2 * circuit.halfWidth, {surface::Asphalt, kTarmac});
    for (const float side : kSides)
        paintLine(scenery, circuit.centre.offset(side * (circuit.halfWidth - 0.2f)), {.width = 0.3f});

    // A wheel's toggle is on while it is on anything else, and the lap timer's penalty runs while all four are on. So
    // the tag goes on the track and its kerbs, a hair above the ground.
    MeshBuilder solid;
    // This mesh gets a collider and no renderer. It must be as wide as the kerbs that
    // `addKerbStones` paints, or wheels on a kerb would count as off the track.
    const float half = circuit.halfWidth + kKerbWidth;
    solid.ribbon(circuit.centre.subdivided(25).offset(0, 0.005f), -half, half);
    Object& track = scenery.scene().addObject("RacingSurface");
    track.setTag(tag::OutStreet);
    track.add<MeshCollider>(solid.share());
}

/// Grass mown in stripes, and the gravel traps on it.
void addVerges(Scenery& scenery, const Circuit& circuit) {
    constexpr float kBehindBarrier = 3, kGrassStrip = 3.5f; // m
    constexpr Color kGravel = Color::hex(0xe3cf9f);
    const std::vector<float> stations = stationsOf(circuit);
    MeshBuilder mesh;
    for (const float side : kSides)
        for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
            const float from = stations[i], to = stations[i + 1];
            // The inner edge is a function of the distance along, evaluated at both ends.
            // Neighbouring pieces therefore share their corners even where the width changes.
            const auto strip = [&](const auto& inner, float beyond) {
                return Outline{
                    inPlan(beside(circuit, from, side * inner(from))), inPlan(beside(circuit, to, side * inner(to))),
                    inPlan(barrierPoint(circuit, to, side, beyond)), inPlan(barrierPoint(circuit, from, side, beyond))};
            };
            // The grass begins half a metre inside the track's edge and ends 3 m behind the
            // barrier, so neither border shows a gap.
            const Outline grass = strip([&](float) { return circuit.halfWidth - 0.5f; }, kBehindBarrier);
            const Color green = lerp(grassColor(grass.front()), Color::hex(0x6fab48), 0.6f);
            mesh.part(surface::Grass).color(green.shaded(i % 2 ? 1.06f : 0.94f)).floor(grass, -0.005f);
            scenery.cover(grass);

            // The trap reaches inwards from the barrier by 2.5 times the gravel's depth, but
            // leaves at least 3.5 m of grass beside the track. With a half width of 6, a verge of
            // 8 and 2 m of gravel, the barrier is at 16 and the edge at 10.99. With 10 m of gravel
            // the barrier is at 24, and the limit holds the edge at 9.5. The last centimetre keeps
            // the strip from having no width at an end without gravel.
            const auto gravelEdge = [&](float along) {
                return std::max(circuit.halfWidth + kGrassStrip,
                                circuit.barrierAt(along, side) - 2.5f * circuit.gravelAt(along, side) - 0.01f);
            };
            if (circuit.gravelAt(from, side) + circuit.gravelAt(to, side) > 0.1f)
                mesh.part(surface::Surfacing).color(kGravel).floor(strip(gravelEdge, 0));
        }
    scenery.add(mesh, Role::Ground);
}

void addKerbStones(Scenery& scenery, const Circuit& circuit, float from, float to, float side) {
    constexpr float kApron = 1.2f; // m
    const Path edge = circuit.centre.slice(from, to);
    paintLine(scenery, edge.offset(side * (circuit.halfWidth + kKerbWidth / 2 - 0.05f)),
              {.color = hue::Red, .width = kKerbWidth, .dash = 2, .gap = 2, .gapColor = hue::White});
    paveRoad(scenery, edge.offset(side * (circuit.halfWidth + kKerbWidth + kApron / 2 - 0.1f)), kApron,
             {surface::Surfacing, Color::hex(0x2f8fd0)});
}

void dressBend(Scenery& scenery, const Circuit& circuit, const Circuit::Bend& bend) {
    addKerbStones(scenery, circuit, bend.from, bend.to, bend.inside);
    // Cars run wide as they leave a bend, so a second kerb lies on the outer side, from 12 m
    // before the end to 26 m after it.
    addKerbStones(scenery, circuit, bend.to - 12, bend.to + 26, -bend.inside);
    // Distances along the racing line differ from those along the centre line, so the bend's start
    // has to be looked up again before the racing line is sliced.
    const float entry = circuit.line.nearest(circuit.centre.at(bend.from).position);
    // The offset also shifts where a mark begins: 57.6, 42.2 and 29.6 m before the bend. All three
    // end together.
    for (const float offset : {-0.9f, 0.2f, 1.1f})
        addTyreMarks(scenery, circuit.line.slice(entry - 45 + 14 * offset, entry + bend.to - bend.from).offset(offset));
    if (!bend.boards)
        return;
    for (const int metres : {50, 100, 150}) {
        // This can be negative for a bend soon after the start line, and then means a place at the
        // end of the lap.
        const float along = bend.from - float(metres);
        addSign(scenery, {barrierPoint(circuit, along, -bend.inside, -1.6f), circuit.centre.at(along).heading()},
                {.form = SignPlan::Form::Plate,
                 .lines = {std::to_string(metres)},
                 .size = {2.6f, 1.8f},
                 .clearance = 0,
                 .color = hue::White,
                 .textColor = hue::Graphite});
    }
}

/// Tyres behind gravel, a wall along the pit straight, and a guard rail elsewhere.
void addBarrier(Scenery& scenery, const Circuit& circuit, float side) {
    const auto kindAt = [&](float along) {
        if (circuit.gravelAt(along, side) > 6)
            return Fence::Tyres;
        // The barrier stands nearer than the general verge only along the pit straight and its
        // tapers, provided that `pitVerge` is the smaller. The 0.1 m keeps rounding from putting a
        // wall elsewhere.
        return circuit.barrierAt(along, side) < circuit.halfWidth + circuit.verge - 0.1f ? Fence::Barrier
                                                                                         : Fence::GuardRail;
    };
    const std::vector<float> stations = stationsOf(circuit);
    std::vector<Vec3> run;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        run.push_back(barrierPoint(circuit, stations[i], side));
        // A run ends at the station where the kind changes, and that point also starts the next
        // run, so the fences meet. With kinds A, A, B, B the first fence covers stations 0 to 2
        // and the second 2 to 3. The last station closes whatever is still open.
        if (i > 0 && (i + 1 == stations.size() || kindAt(stations[i]) != kindAt(stations[i - 1]))) {
            addFence(scenery, run, kindAt(stations[i - 1]));
            run = {run.back()};
        }
    }
}

/// Sponsors' boards behind the barrier: wherever a driver looks straight at it, and now and then along the way.
void addHoardings(Scenery& scenery, const Circuit& circuit, float side, const std::vector<Data>& sponsors) {
    constexpr float kBottom = 1.05f, kHeight = 1.35f, kBehind = 0.9f, kLettersWide = 6; // m
    constexpr std::size_t kRun = 3, kPeriod = 15;
    const std::vector<float> stations = stationsOf(circuit);
    MeshBuilder mesh;
    for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
        const Vec3 from = barrierPoint(circuit, stations[i], side, kBehind);
        const Vec3 to = barrierPoint(circuit, stations[i + 1], side, kBehind);
        const bool atPits = circuit.barrierAt(stations[i], side) < circuit.halfWidth + circuit.verge - 0.1f;
        // Along the pit straight only the left side has boards. Elsewhere they stand behind more
        // than 3 m of gravel, and otherwise on the first 6 of every 15 pieces.
        const bool wanted = atPits ? side < 0 : circuit.gravelAt(stations[i], side) > 3 || i % kPeriod < 2 * kRun;
        // Pieces on the inside of a bend are shorter than at the centre line, and may not hold the
        // lettering.
        if (!wanted || distance(from, to) < kLettersWide)
            continue;
        // A sponsor keeps three pieces in a row, and the right side is three sponsors ahead of the
        // left. At piece 6 with five sponsors, the left shows number 2 and the right number 0. The
        // list must not be empty.
        const Data& sponsor = sponsors[(i / kRun + (side > 0 ? 3 : 0)) % sponsors.size()];
        // Until the end of this pass the mesh works in the board's own frame, with its length
        // along x and forward pointing away from the track. The lettering therefore goes on the
        // side of `-kForward`, 2 cm clear of the board's face.
        const auto placed = mesh.at((from + to) / 2.0f, headingOf(to - from) + 90 * side);
        const Vec3 middle = kUp * (kBottom + kHeight / 2);
        mesh.part(surface::Plain)
            .color(hue::Graphite)
            .box({0, kBottom / 2, 0}, {distance(from, to) - 0.1f, kBottom, 0.06f});
        mesh.color(sponsor["color"].as<Color>()).box(middle, {distance(from, to) - 0.1f, kHeight, 0.1f});
        scenery.write(mesh.color(sponsor.get("textColor", hue::White)),
                      scenery.translate(sponsor["term"].as<std::string>()), middle - kForward * 0.07f,
                      {kLettersWide, kHeight - 0.1f});
    }
    scenery.add(mesh, Role::Structure);
}

} // namespace

std::vector<Pose> layOutGrid(const Path& centre, std::size_t places) {
    constexpr float kPole = 9, kRowGap = 7.5f, kFile = 2.8f; // m
    std::vector<Pose> grid;
    for (std::size_t place = 0; place < places; ++place) {
        // Places count backwards from the line, hence the negative distance, which needs a closed
        // path. Place 0 is 9 m back on the left, place 1 is 16.5 m back on the right, place 2 is
        // 24 m back on the left.
        const PathPoint point = centre.at(-kPole - kRowGap * float(place));
        grid.push_back(Spot{point.beside(place % 2 ? kFile : -kFile), point.heading()}.pose());
    }
    return grid;
}

void paintGrid(Scenery& scenery, const PathPoint& line, float width, std::span<const Pose> grid) {
    paintChequers(scenery, {line.position, line.heading()}, {width, 3});
    for (int place = 1; const Pose& pose : grid) {
        const Spot box{pose.position, eulerAngles(pose.rotation).y};
        paintLine(scenery,
                  Path({box.toWorld({-1.5f, 0, 1}), box.toWorld({-1.5f, 0, 3}), box.toWorld({1.5f, 0, 3}),
                        box.toWorld({1.5f, 0, 1})}),
                  {.width = 0.22f});
        paintText(scenery, box.moved({0, 0, 4.6f}), std::to_string(place++), {1.4f, 2.2f});
    }
}

Circuit::Circuit(const Data& plan)
    : centre(PlanItem(plan, plan["paths"]["lap"], {}, 0).path()), halfWidth(plan["circuit"]["width"].as<float>() / 2),
      verge(plan["circuit"]["verge"].as<float>()), pitVerge(plan["circuit"]["pitVerge"].as<float>()),
      pitStraight(plan["circuit"]["pitStraight"].as<Vec2>()) {
    // `racingLine` clamps to this distance either way, so it must not be negative: the track has
    // to be at least 7.4 m wide.
    line = racingLine(centre, halfWidth - kLineMargin);

    const std::vector<Data> corners = plan["paths"]["lap"]["bends"].items();
    const auto cornerAt = [&](std::size_t i) { return onGround(corners[i % corners.size()]["at"].as<Vec2>()); };
    for (std::size_t i = 1; i < corners.size(); ++i) { // The first is the start line.
        // The angle between the legs before and after the corner gives both the length of the bend
        // and, by its sign, the inner side. For the last corner the next one wraps round to the
        // start line.
        const float turn = signedAngle(cornerAt(i) - cornerAt(i - 1), cornerAt(i + 1) - cornerAt(i), kUp);
        const float apex = centre.nearest(cornerAt(i));
        // Half the arc's length, laid off to both sides of the apex. A radius of 40 m and a turn
        // of 90 degrees make an arc of 62.8 m, so the bend runs from 31.4 m before the apex to
        // 31.4 m after it.
        const float half = corners[i]["radius"].as<float>() * radians(std::abs(turn)) / 2;
        bends.push_back(
            {apex - half, apex + half, sign(turn), corners[i].get("gravel", 0.0f), corners[i].get("boards", false)});
    }

    grid = layOutGrid(centre, plan["opponents"]["cars"].size() + 1);
}

float Circuit::gravelAt(float along, float side) const {
    along = wrap(along, centre.length());
    float gravel = 0;
    // Gravel lies only on the outside. Where two bends overlap the deeper trap counts, not their
    // sum. For a bend from 100 to 180 with 12 m of gravel, the depth is 0 at 75, 6 at 100, 12 from
    // 125 to 170, and 0 again at 225. A bend shorter than 35 m never reaches its full depth,
    // because the two ramps overlap.
    for (const Bend& bend : bends)
        if (side != bend.inside)
            gravel = std::max(gravel, bend.gravel * smoothStep(bend.from - 25, bend.from + 25, along) *
                                          smoothStep(bend.to + 45, bend.to - 10, along));
    return gravel;
}

float Circuit::barrierAt(float along, float side) const {
    constexpr float kTaper = 30; // m
    // Measured from the line as negative before it and positive after it, so that the pit straight
    // is one unbroken range. On a lap of 1000 m, 900 becomes -100.
    const float fromLine = wrap(along + centre.length() / 2, centre.length()) - centre.length() / 2;
    // Negative within the pit straight, and the distance past its nearer end outside it. If the
    // straight ends at 150, a place at 165 gives 15, and the verge is halfway between the two
    // widths.
    const float outside = std::max(pitStraight.x - fromLine, fromLine - pitStraight.y);
    return halfWidth + lerp(pitVerge, verge, outside / kTaper) + gravelAt(along, side);
}

Gate Circuit::gateAt(float along) const {
    // A metre past each barrier, so that a car scraping along it still passes through the gate.
    return {centre.at(along), barrierAt(along, -1) + 1, barrierAt(along, 1) + 1};
}

void buildCircuit(Scenery& scenery, const Circuit& circuit, const Data& plan) {
    addSurface(scenery, circuit);
    addVerges(scenery, circuit);
    for (const Circuit::Bend& bend : circuit.bends)
        dressBend(scenery, circuit, bend);
    for (const float side : kSides) {
        addBarrier(scenery, circuit, side);
        addHoardings(scenery, circuit, side, plan["circuit"]["sponsors"].items());
    }
    paintGrid(scenery, circuit.centre.at(0), 2 * circuit.halfWidth, circuit.grid);
}

} // namespace rw::content
