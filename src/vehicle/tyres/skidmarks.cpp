/*
 * Collects the points of skid trails in a ring and draws them as one mesh, in two ways. Skidmarks
 * writes each new segment into a mesh of fixed size, and once per late frame fades the oldest
 * segments and publishes the changes. Skidmarks_Ori only records points and rebuilds its whole
 * mesh in the late frame after an addition. In both, the caller holds the running number of its
 * trail's last point and passes it back with the next one.
 */
#include "vehicle/tyres/skidmarks.hpp"

#include <utility>

#include "engine/render/mesh_renderer.hpp"

namespace rw {
namespace Zorvik2 {
namespace {

constexpr int kLeastMarks = 10;

} // namespace

void Skidmarks::onEnable() {
    // Points arrive in world space and go into the mesh unchanged, so the object must sit at the
    // origin, unrotated.
    object().setPose({});
    maxMarks = std::max(maxMarks, kLeastMarks);
    m_markPoints = MarkRing(2 * maxMarks);
    m_segmentCount = 0;
    m_values.assign(std::size_t(maxMarks), {});
    mesh_ = std::make_shared<Mesh>();
    layOutSegments(*mesh_, maxMarks, textureOffsetY);
    mesh_->changed();

    if (!object().get<MeshRenderer>())
        object().add<MeshRenderer>(mesh_, material).castsShadow = false;
    // When the object is enabled again, the renderer already exists and has to be handed the new
    // mesh.
    object().get<MeshRenderer>()->mesh = mesh_;
}

int Skidmarks::AddMark(Vec3 pos, Vec3 normal, float pressureRatio, float skidRatio, float width, int lastIndex) {
    if (!running())
        return kNoTrail;
    // A boost of 0 gives the bias 0.5, which leaves the pressure as it is; 0.5 gives 0.75, which
    // lifts a pressure of 0.5 to 0.75.
    const float pressure = CommonTools::BiasedLerp(pressureRatio, pressureBoost / 2 + 0.5f, m_biasCtx);
    const float opacity = clamp01(mode == Mode::PressureAndSkid ? pressure * skidRatio : pressure);
    if (opacity <= 0)
        return kNoTrail;

    pos += normal * groundOffset;
    // The caller keeps its old number, so small movements add up until the point is far enough
    // from the last one.
    if (const MarkPoint* last = m_markPoints.find(lastIndex); last && distance(pos, last->pos) < minDistance)
        return lastIndex;
    const int number = m_markPoints.add({pos, normal, opacity, lastIndex}, width);
    const MarkPoint& added = *m_markPoints.find(number);
    // The stored lastIndex is used, not the argument, because add resets it when the earlier point
    // has been overwritten.
    if (const MarkPoint* previous = m_markPoints.find(added.lastIndex))
        AddSegment(*previous, added);
    return number;
}

void Skidmarks::AddSegment(const MarkPoint& first, const MarkPoint& second) {
    // The part not yet in use collapses onto the first mark, so that it does not stretch the bounds to the origin.
    if (m_segmentCount == 0)
        std::ranges::fill(mesh_->positions, first.posl);
    const int segment = m_segmentCount++ % int(m_values.size());
    writeSegment(*mesh_, segment, first, second);
    m_values[std::size_t(segment)] = {first.intensity, second.intensity};
    m_segmentsUpdated = true;
}

void Skidmarks::Clear() {
    if (!running())
        return;
    m_markPoints.clear();
    m_segmentCount = 0;
    std::ranges::fill(mesh_->positions, Vec3());
    m_segmentsUpdated = true;
}

void Skidmarks::setTextureOffsetY(float offset) {
    textureOffsetY = offset;
    if (!running())
        return;
    layOutSegments(*mesh_, int(m_values.size()), offset);
    m_segmentsUpdated = true;
}

void Skidmarks::onLateFrame() {
    if (!std::exchange(m_segmentsUpdated, false))
        return;
    fadeOldest();
    mesh_->changed();
}

void Skidmarks::fadeOldest() {
    const int capacity = int(m_values.size());
    const int fading = int(clamp01(fadeOutRange) * float(capacity));
    // `age` counts the segments that may still be added before this one is overwritten.
    const int oldest = m_segmentCount - capacity;
    // With 1024 segments, half of them fading and 600 added, age starts at 424 with segment 0,
    // which gets 424/512 of its opacity; slots not yet used are skipped. The unfaded values in
    // m_values are the basis, as fading the mesh's own alpha would compound.
    for (int age = std::max(0, -oldest); age < fading; ++age) {
        const std::size_t segment = std::size_t((oldest + age) % capacity);
        const Vec2 opacity = m_values[segment] * float(age) / float(fading);
        Color* colors = &mesh_->colors[4 * segment];
        colors[0].a = colors[1].a = opacity.x;
        colors[2].a = colors[3].a = opacity.y + 1 / float(fading);
    }
}

} // namespace Zorvik2

void Skidmarks_Ori::onEnable() {
    constexpr float kSetUpDelay = 2.1f; // s
    after(kSetUpDelay, "setUp", [this] { skidmarks = Zorvik2::MarkRing(maxMarks); });
}

int Skidmarks_Ori::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
    // The ring is empty until the delayed set-up has run, and add cannot choose a slot in an empty
    // ring.
    if (intensity < 0 || skidmarks.size() == 0)
        return Zorvik2::kNoTrail;
    updated = true;
    return skidmarks.add({pos + normal * groundOffset, normal, std::min(intensity, 1.0f), lastIndex}, markWidth);
}

void Skidmarks_Ori::onLateFrame() {
    if (!std::exchange(updated, false))
        return;
    const int first = std::max(0, skidmarks.count() - skidmarks.size());
    Mesh& mesh = object().get<MeshRenderer>()->ownMesh();
    // Room for one segment per held point is the upper limit. A point that opens a trail, or whose
    // predecessor is gone, has none, so the second layout below cuts off the unused tail: five
    // points in two trails leave three segments.
    Zorvik2::layOutSegments(mesh, skidmarks.count() - first, 0);
    int segments = 0;
    for (int number = first; number < skidmarks.count(); ++number) {
        const Zorvik2::MarkPoint& point = *skidmarks.find(number);
        if (const Zorvik2::MarkPoint* previous = skidmarks.find(point.lastIndex))
            Zorvik2::writeSegment(mesh, segments++, *previous, point);
    }
    Zorvik2::layOutSegments(mesh, segments, 0);
    mesh.changed();
}

} // namespace rw
