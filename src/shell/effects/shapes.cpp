/*
 * Builds flat meshes from a few measures. InitMesh writes the indices and texture coordinates
 * once, and UpdateShape rewrites the positions whenever a measure changes, so both must agree on
 * the number and order of vertices. Setters and tweens alike go through setMeasure, which keeps
 * the mesh in step with the fields.
 */
#include "shell/effects/shapes.hpp"

#include "engine/render/mesh_renderer.hpp"

namespace rw {
namespace {

/// The two ends of a side.
Vec2 span(float size, RectMesh::PivotAlign align) {
    // For a size of 2, Left gives 0 to 2, Center gives -1 to 1 and Right gives -2 to 0.
    const float from = -size * float(align) / 2;
    return {from, from + size};
}

} // namespace

void PrimitiveBase::onCreate() {
    Init();
    InitMesh();
}

void PrimitiveBase::Init() {
    mesh_ = std::make_shared<Mesh>();
    object().get<MeshRenderer>()->mesh = mesh_;
}

Mesh& PrimitiveBase::mesh() {
    // Makes the mesh on first use, so a measure can be set before onCreate. Init there swaps in a
    // new mesh, which InitMesh fills from the current measures.
    if (!mesh_)
        Init();
    return *mesh_;
}

void PrimitiveBase::UpdateMesh() {
    mesh().changed();
}

void PrimitiveBase::setMeasure(float& measure, float value) {
    measure = value;
    UpdateShape();
}

Tween& PrimitiveBase::tweenMeasure(float& measure, float endValue, float duration, float delay) {
    // Both closures keep a reference to the measure, so it has to be a field of this shape and not
    // a local.
    const auto get = [&measure] { return measure; };
    const auto set = [this, &measure](float value) { setMeasure(measure, value); };
    return tweenValue(*this, get, set, endValue, duration).delay(delay);
}

void RectMesh::InitMesh() {
    // Two triangles share the diagonal from corner 0 to corner 3; UpdateShape must list the
    // corners with x changing fastest.
    mesh().indices = {0, 2, 3, 0, 3, 1};
    mesh().uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    UpdateShape();
}

void RectMesh::UpdateShape() {
    const Vec2 x = span(m_Width, widthAlign), z = span(m_Length, lengthAlign);
    mesh().positions = {offset + Vec3(x[0], 0, z[0]), offset + Vec3(x[1], 0, z[0]), offset + Vec3(x[0], 0, z[1]),
                        offset + Vec3(x[1], 0, z[1])};
    UpdateMesh();
}

void RectMesh::setLength(float length) {
    setMeasure(m_Length, length);
}

Tween& RectMesh::DoLength(float endValue, float duration, float delay) {
    return tweenMeasure(m_Length, endValue, duration, delay);
}

void RingMesh::InitMesh() {
    // At least one quad, since the count is a divisor here and in UpdateShape.
    segment = std::max(segment, 1);
    Mesh& ring = mesh();
    ring.indices.clear();
    ring.uvs.clear();
    // Here c is the inner vertex of a cut and c + 1 the outer. Two segments give c = 0 and 2,
    // reaching index 5 of six vertices.
    for (std::uint32_t c = 0; c < 2 * std::uint32_t(segment); c += 2)
        ring.indices.insert(ring.indices.end(), {c, c + 2, c + 3, c, c + 3, c + 1});
    for (int k = 0; k <= segment; ++k)
        for (float side : {0.0f, 1.0f})
            ring.uvs.emplace_back(side, float(k) / float(segment));
    UpdateShape();
}

void RingMesh::UpdateShape() {
    Mesh& ring = mesh();
    ring.positions.clear();
    // One cut more than there are quads: four segments from 0 to 360 degrees cut at 0, 90, 180,
    // 270 and 360.
    for (int k = 0; k <= segment; ++k) {
        const float angle = radians(angleBegin + float(k) * (angleEnd - angleBegin) / float(segment));
        for (float radius : {ringRadius - ringWidth / 2, ringRadius + ringWidth / 2})
            ring.positions.push_back(offset + radius * Vec3(std::cos(angle), 0, std::sin(angle)));
    }
    UpdateMesh();
}

void RingMesh::setAngleBegin(float angle) {
    setMeasure(angleBegin, angle);
}

void RingMesh::setAngleEnd(float angle) {
    setMeasure(angleEnd, angle);
}

Tween& RingMesh::DoEndAngle(float endValue, float duration, float delay) {
    return tweenMeasure(angleEnd, endValue, duration, delay);
}

} // namespace rw
