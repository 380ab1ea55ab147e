/*
 * Keeps trail points in a ring addressed by ever-growing running numbers, and turns linked pairs
 * of them into quads of a mesh. A new point takes its edges from the direction to its predecessor,
 * and the mesh must be laid out before segments are written.
 */
#include "vehicle/tyres/mark_ring.hpp"

namespace rw::Zorvik2 {

const MarkPoint* MarkRing::find(int number) const {
    // With size 4 and count 6, numbers 2 to 5 are held, and 5 sits in slot 1. An empty ring fails
    // the range tests before the modulo could divide by zero.
    return number >= 0 && number < count_ && number >= count_ - size() ? &points_[std::size_t(number % size())]
                                                                       : nullptr;
}

int MarkRing::add(MarkPoint point, float width) {
    // Counting first makes the point whose slot is about to be reused count as gone, so no trail
    // links to it.
    const int number = count_++;
    if (find(point.lastIndex)) {
        MarkPoint& previous = slot(point.lastIndex);
        const Vec3 across = normalized(cross(point.pos - previous.pos, point.normal));
        point.posl = point.pos + across * width / 2.0f;
        point.posr = point.pos - across * width / 2.0f;
        point.tangent = {across, 1};
        // The first point of a trail had no direction to give it edges.
        if (previous.lastIndex < 0) {
            previous.tangent = point.tangent;
            previous.posl = point.posl;
            previous.posr = point.posr;
        }
    } else {
        point.lastIndex = kNoTrail;
    }
    slot(number) = point;
    return number;
}

void layOutSegments(Mesh& mesh, int segments, float trim) {
    const std::size_t vertices = 4 * std::size_t(segments);
    mesh.positions.resize(vertices);
    mesh.normals.resize(vertices, kUp);
    mesh.tangents.resize(vertices);
    mesh.colors.resize(vertices, kClear);
    mesh.uvs.clear();
    mesh.indices.clear();
    for (std::uint32_t first = 0; first < vertices; first += 4) {
        mesh.uvs.insert(mesh.uvs.end(), {{0, trim}, {1, trim}, {0, 1 - trim}, {1, 1 - trim}});
        mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
    }
}

void writeSegment(Mesh& mesh, int segment, const MarkPoint& first, const MarkPoint& second) {
    std::size_t vertex = 4 * std::size_t(segment);
    // First before second and left before right is the vertex order that the indices and texture
    // coordinates of layOutSegments expect.
    for (const MarkPoint* point : {&first, &second})
        for (const Vec3& edge : {point->posl, point->posr}) {
            mesh.positions[vertex] = edge;
            mesh.normals[vertex] = point->normal;
            mesh.tangents[vertex] = point->tangent;
            mesh.colors[vertex++] = kBlack.withAlpha(point->intensity);
        }
}

} // namespace rw::Zorvik2
