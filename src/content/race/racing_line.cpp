/*
 * Finds a smooth line round a closed course by repeated relaxation, and the speeds at which it can
 * be driven. `SpeedProfile` takes such a line, limits each place by its curvature, and then
 * carries the braking for slow places backwards.
 */
#include "content/race/racing_line.hpp"

namespace rw::content {

Path racingLine(const Path& centre, float room) {
    constexpr float kSpacing = 8; // m
    constexpr int kPasses = 800;
    const std::vector<PathPoint> gates = centre.every(kSpacing);
    const std::size_t count = gates.size();
    std::vector<Vec3> points;
    for (const PathPoint& gate : gates)
        points.push_back(gate.position);
    // Like a springy lath: each point slides across the road to where its four neighbours' curve would pass.
    for (int pass = 0; pass < kPasses; ++pass)
        for (std::size_t i = 0; i < count; ++i) {
            const auto pair = [&](std::size_t n) { return points[(i + n) % count] + points[(i + count - n) % count]; };
            // This weighting leaves an even curve alone: with neighbours at 1 and second
            // neighbours at 4, as on a parabola, it gives (4 * 2 - 8) / 6 = 0.
            const Vec3 relaxed = (pair(1) * 4.0f - pair(2)) / 6.0f;
            // Only the sideways part of the move is kept, so points can't bunch up along the road.
            points[i] = gates[i].beside(std::clamp(dot(relaxed - gates[i].position, gates[i].right), -room, room));
        }
    return Path::spline(points, true, kSpacing / 2);
}

SpeedProfile::SpeedProfile(const Path& line, const Pace& pace) {
    constexpr float kStep = 3, kChord = 12; // m
    const int count = int(line.length() / kStep);
    step_ = line.length() / float(count);
    for (int i = 0; i < count; ++i) {
        const auto point = [&](float ahead) { return line.at(step_ * float(i) + ahead).position; };
        const float curvature = radians(angleBetween(point(0) - point(-kChord), point(kChord) - point(0))) / kChord;
        // At 8 m/s² a radius of 50 m allows 20 m/s. The floor avoids dividing by zero on a
        // straight.
        speeds_.push_back(std::min(pace.topSpeed, std::sqrt(pace.cornering / std::max(curvature, 1e-6f))));
    }
    // Twice round, since braking for the first bend may begin before the line.
    for (int i = 2 * count - 1; i >= 0; --i) {
        const float next = speeds_[(i + 1) % count];
        speeds_[i % count] = std::min(speeds_[i % count], std::sqrt(next * next + 2 * pace.braking * step_));
    }
}

float SpeedProfile::at(float distance) const {
    return speeds_[std::size_t(wrap(distance / step_, float(speeds_.size())))];
}

} // namespace rw::content
