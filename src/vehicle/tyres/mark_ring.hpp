#pragma once

#include <vector>

#include "engine/render/mesh.hpp"

namespace rw::Zorvik2 {

/// In place of a point's running number: no trail is open.
inline constexpr int kNoTrail = -1;

/// One point of a trail.
struct MarkPoint {
    Vec3 pos; ///< Lifted off the ground.
    Vec3 normal;
    float intensity = 0;      ///< Opacity, 0..1.
    int lastIndex = kNoTrail; ///< The running number of the point before it.
    Vec4 tangent;             ///< Across the trail.
    Vec3 posl, posr;          ///< Its left and right edge.
};

/// The latest points of all trails, by running number.
class MarkRing {
public:
    explicit MarkRing(int size = 0) : points_(std::size_t(size)) {}

    int size() const { return int(points_.size()); }
    /// Of points ever added.
    int count() const { return count_; }
    /// Null if it has been overwritten, or never was.
    const MarkPoint* find(int number) const;
    /// Gives the point its edges, if the one before it is still there. Returns its running number.
    int add(MarkPoint point, float width);
    void clear() { count_ = 0; }

private:
    MarkPoint& slot(int number) { return points_[std::size_t(number % size())]; }

    std::vector<MarkPoint> points_;
    int count_ = 0;
};

/// Makes a mesh of that many segments, each a quad. `trim` is cut off the texture at both ends of a segment.
void layOutSegments(Mesh& mesh, int segments, float trim);
void writeSegment(Mesh& mesh, int segment, const MarkPoint& first, const MarkPoint& second);

} // namespace rw::Zorvik2
