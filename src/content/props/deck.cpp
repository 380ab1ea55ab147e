/*
 * Builds a deck from the top down: paving and its obstacle, then slab, beams, parapet edge and
 * lamps in one mesh, and last a separate pillar with its own obstacle at every crossing of the
 * plan's lines.
 */
#include "content/props/deck.hpp"

#include <fmt/core.h>

#include "content/ground/paving.hpp"

namespace rw::content {
namespace {

constexpr float kSlab = 0.35f, kBeam = 0.45f, kPillar = 0.6f; // m

void addPillar(Scenery& scenery, const Spot& spot, float height, Color accent, const std::string& label) {
    MeshBuilder b;
    b.part(surface::Concrete).color(hue::White).box({0, height / 2, 0}, {kPillar, height, kPillar});
    b.part(surface::Plain).color(accent).box({0, 2, 0}, {kPillar + 0.02f, 0.9f, kPillar + 0.02f});
    for (int band = 0; band < 3; ++band)
        b.color(band % 2 ? hue::Graphite : hue::Yellow)
            .box({0, 0.15f + 0.3f * float(band), 0}, {kPillar + 0.04f, 0.3f, kPillar + 0.04f});
    // The turns add up, so each pass writes the label on the next face.
    for (int side = 0; side < 4; ++side)
        scenery.write(b.rotate(euler(0, 90, 0)).color(hue::White), label, {0, 2, -kPillar / 2 - 0.02f}, {0.52f, 0.52f});
    scenery.add(b, Role::Structure, spot);
    scenery.addObstacle(spot, {kPillar, height, kPillar});
}

} // namespace

void addDeck(Scenery& scenery, const DeckPlan& plan) {
    const Vec2 middle = plan.area.centre(), size = plan.area.size();
    const float soffit = plan.height - kSlab;
    const Path edge = Path::around(plan.area, 0, plan.height);
    paveArea(scenery, edge);
    // Ends 5 cm below the road, at 5.15 m for a height of 5.2 m.
    scenery.addObstacle({onGround(middle, soffit)}, onGround(size, kSlab - 0.05f));

    MeshBuilder b;
    // Fills only the lower half of the slab's thickness, which keeps its top well clear of the
    // paving.
    b.part(surface::Concrete).color(hue::White).box(onGround(middle, soffit + kSlab / 4), onGround(size, kSlab / 2));
    for (const float x : plan.xs)
        b.box({x, soffit - kBeam / 2, middle.y}, {kPillar - 0.1f, kBeam, size.y - 0.4f});
    b.part(surface::Plain)
        .color(plan.accent)
        .sweep(edge, {{0.2f, -kSlab}, {0.2f, -1}, {-0.2f, -1}, {-0.2f, 0}, {0, 0}});
    b.part(surface::Glow).color(hue::Lamplight);
    // Lamps hang midway between neighbouring lines of pillars, so starting at 1 gives none for a
    // single line.
    for (std::size_t i = 1; i < plan.xs.size(); ++i)
        for (float z = plan.area.y + 3; z < plan.area.max().y; z += 5.5f)
            b.box({(plan.xs[i - 1] + plan.xs[i]) / 2, soffit - 0.05f, z}, {1.8f, 0.08f, 0.2f});
    scenery.add(b, Role::Structure);

    // Rows are letters and columns count from 1, so the third pillar of the second row is B3.
    // Letters run out after 26 rows.
    for (std::size_t row = 0; row < plan.zs.size(); ++row)
        for (std::size_t column = 0; column < plan.xs.size(); ++column)
            addPillar(scenery, {{plan.xs[column], 0, plan.zs[row]}}, soffit, plan.accent,
                      fmt::format("{}{}", char('A' + row), column + 1));
}

} // namespace rw::content
