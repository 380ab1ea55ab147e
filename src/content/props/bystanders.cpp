/*
 * Places simplified, unmoving copies of the pedestrian figures in a ring, from a set that is built
 * once and then cached.
 */
#include "content/props/bystanders.hpp"

#include "content/people/look.hpp"
#include "content/people/skeleton.hpp"
#include "engine/core/assets.hpp"

namespace rw::content {
namespace {

constexpr float kTriangles = 220;
constexpr float kApart = 0.55f; // m from the middle of a group

std::vector<Prop> makeFigures() {
    std::vector<Prop> figures;
    for (const std::string& name : pedestrianLooks()) {
        const Look look = loadLook(name);
        const Mesh whole = buildFigureMesh(look);
        MeshBuilder mesh;
        // Three indices make a triangle, so a mesh of 6600 indices keeps 660 / 6600, a tenth.
        mesh.scale(Vec3(look.height / kSkeletonHeight))
            .add(simplified(whole, 3 * kTriangles / float(whole.indices.size())));
        figures.push_back({.mesh = mesh.share(), .obstacle = {0.4f, look.height, 0.3f}});
    }
    return figures;
}

} // namespace

void addBystanders(Scenery& scenery, const Spot& spot, int count) {
    const std::vector<Prop>& figures = *cached<std::vector<Prop>>("bystanders", makeFigures);
    const auto first = std::size_t(scenery.random().rangeInt(0, int(figures.size())));
    for (int i = 0; i < count; ++i) {
        // Two people get yaws of -65 and 65 degrees. Each then steps back along their own view,
        // which leaves them facing the middle.
        const Spot turned = spot.moved({}, count > 1 ? 130 * float(i) - 65 : 0);
        scenery.place(figures[(first + i) % figures.size()], turned.moved(-kForward * kApart));
    }
}

} // namespace rw::content
