/*
 * Turns a row of control points into a smooth curve and wraps a closed tube mesh round it. Refresh
 * runs the two stages in order: makeCurve fills subpaths from the points, then makeTube reads
 * subpaths and rewrites the mesh. RefreshAll does the same after handing mesh and material to the
 * renderer. Per frame, onFrame asks for a refresh only if the curve is active, visible and due.
 */
#include "world/props/curved_line.hpp"

#include "engine/services/display.hpp"

namespace rw::Tessio::CurvedLine {

void CurvedLine3D::RefreshAll() {
    auto& renderer = object().getOrAdd<MeshRenderer>();
    renderer.mesh = mesh;
    if (material)
        renderer.materials = {material};
    Refresh();
}

void CurvedLine3D::onStart() {
    ActiveChk = true;
    after(2, "ActiveCk1", [this] { ActiveChk = false; });
}

void CurvedLine3D::onFrame() {
    // An idle curve would only give the same mesh again.
    if (!ActiveChk || !auto_refresh_playmode || paths.size() < 2 || !inView())
        return;
    // Time counts only in frames that get past the checks above. The timer restarts from 0, so a
    // long frame causes one rebuild, not several.
    refresh_timer += deltaTime();
    if (refresh_timer > refresh_rate) {
        refresh_timer = 0;
        Refresh();
    }
}

bool CurvedLine3D::inView() const {
    const Ref<Camera> camera = frustum_cull_playmode ? Camera::main(scene()) : nullptr;
    if (!camera)
        return true;
    // Dividing by the display size makes x and y run from 0 to 1 across the screen, and leaves z
    // as it was.
    const Vec3 screen(Vec2(display().size), 1);
    return std::ranges::any_of(paths, [&](const Ref<Object>& point) {
        if (!point)
            return false;
        const Vec3 v = camera->worldToScreen(point->position()) / screen;
        // The radius is measured on the screen at the point's own distance. With r = 0.1, x may
        // lie between -0.1 and 1.1. One visible point is enough.
        const float r = distance(v, camera->worldToScreen(point->position() + kUp * frustum_cull_radius) / screen);
        return v.x > -r && v.x < 1 + r && v.y > -r && v.y < 1 + r && v.z > -r;
    });
}

void CurvedLine3D::Refresh() {
    // While inactive, the tube is rebuilt round the curve of the last active refresh.
    if (ActiveChk)
        makeCurve();
    makeTube();
    mesh->changed();
}

void CurvedLine3D::makeCurve() {
    oripaths.clear();
    for (const Ref<Object>& point : paths)
        if (point && paths.size() >= 2)
            oripaths.push_back(point->position());
    subpaths = oripaths;
    // A pass keeps both ends and puts two points on each segment, which doubles the count: 4
    // points become 64 after 4 passes. With shape 0.25, a segment from 0 to 4 m gets points at 1 m
    // and 3 m.
    for (int pass = 0; pass < precision && !subpaths.empty(); ++pass) {
        std::vector<Vec3> cut{subpaths.front()};
        for (std::size_t i = 0; i + 1 < subpaths.size(); ++i)
            cut.insert(cut.end(),
                       {lerp(subpaths[i], subpaths[i + 1], shape), lerp(subpaths[i], subpaths[i + 1], 1 - shape)});
        cut.push_back(subpaths.back());
        subpaths = std::move(cut);
    }
    if (skip_extremities && paths.size() >= 4) {
        // Drops the points that stem from the first and last control points: 16 at each end for
        // precision 4. The cap at half the list keeps the two iterators from crossing when null
        // points were left out.
        const auto ends = std::min<std::ptrdiff_t>(std::lround(std::exp2(precision)), std::ssize(subpaths) / 2);
        subpaths = {subpaths.begin() + ends, subpaths.end() - ends};
    }
}

Vec3 CurvedLine3D::sideAt(Vec3 tangent, std::optional<Vec3> previous) const {
    const Vec3 reference = axis_ref == Axis::AxisX   ? object().right()
                           : axis_ref == Axis::AxisY ? object().up()
                           : axis_ref == Axis::AxisZ ? object().forward()
                           : previous                ? cross(*previous, tangent)
                                                     : normalized(cross(tangent, Vec3(1) - tangent));
    // With Auto, this takes the previous side and removes its part along the tangent, so the rings
    // follow a bend without twisting.
    const Vec3 side = normalized(cross(tangent, reference));
    // A side more than 90 degrees from the previous one is turned round, or the walls between the
    // two rings would cross.
    return previous && dot(side, *previous) < 0 ? -side : side;
}

void CurvedLine3D::makeTube() {
    mesh->positions.clear();
    mesh->normals.clear();
    mesh->uvs.clear();
    mesh->indices.clear();

    const float limit = max_length > 0.01f ? max_length : kInfinity;
    std::vector<float> along{0};
    for (std::size_t i = 1; i < subpaths.size(); ++i)
        along.push_back(along.back() + distance(subpaths[i - 1], subpaths[i]));
    const auto rings = std::uint32_t(std::ranges::upper_bound(along, limit) - along.begin() - 1);
    // The mesh has been cleared by now, so a curve too short for a tube shows nothing. Below two
    // rings, rings - 2 in tangentAt would wrap round.
    if (rings < 2 || along.back() <= 0 || mesh_precision < 1)
        return;

    const auto addVertex = [&](Vec3 point, Vec3 normal, Vec2 uv) {
        mesh->positions.push_back(object().toLocalPoint(point) * object().worldScale());
        mesh->normals.push_back(object().toLocalDirection(normal));
        mesh->uvs.push_back(uv);
    };
    const auto tangentAt = [&](std::uint32_t ring) {
        const std::uint32_t from = std::min(ring, rings - 2);
        return normalized(subpaths[from + 1] - subpaths[from]);
    };
    // The first corner of a ring is stored twice, so that the texture can end at 1 where it began
    // at 0: 10 sides take 11 vertices.
    const auto sides = std::uint32_t(mesh_precision), stride = sides + 1;
    std::optional<Vec3> side;
    for (std::uint32_t ring = 0; ring < rings; ++ring) {
        side = sideAt(tangentAt(ring), side);
        for (std::uint32_t j = 0; j <= sides; ++j) {
            const float share = float(j) / float(sides);
            const Vec3 out = angleAxis(360 * share, tangentAt(ring)) * *side;
            addVertex(subpaths[ring] + out * radius, out, {along[ring] / std::min(along.back(), limit), share});
            if (const std::uint32_t a = ring * stride + j, b = a + stride; j < sides && ring + 1 < rings)
                mesh->indices.insert(mesh->indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    addVertex(subpaths.front(), -tangentAt(0), {0, 0.5f});
    addVertex(subpaths[rings - 1], tangentAt(rings - 1), {1, 0.5f});
    // The cap centres must be the first two vertices after the rings, as cap and cap + 1 count on
    // it. The discs are wound in opposite orders, so they face opposite ways.
    const std::uint32_t cap = rings * stride, last = cap - stride;
    for (std::uint32_t j = 0; j < sides; ++j)
        mesh->indices.insert(mesh->indices.end(), {cap, j + 1, j, cap + 1, last + j, last + j + 1});
}

} // namespace rw::Tessio::CurvedLine
