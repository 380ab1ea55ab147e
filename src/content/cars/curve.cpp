/*
 * Interpolates between knots with one cubic per span. The constructor puts the points in rising x
 * and merges doubled ones before fitSlopes runs, because the chords there divide by the distance
 * between neighbours. The call operator then needs only the two knots around x and their facing
 * slopes.
 */
#include "content/cars/curve.hpp"

namespace rw::content::cars {

Curve::Curve(std::vector<Vec2> points) {
    if (!points.empty() && points.front().x > points.back().x)
        std::ranges::reverse(points);
    for (const Vec2& point : points) {
        if (!knots_.empty() && knots_.back().x == point.x)
            knots_.back().corner = true;
        else
            knots_.push_back({.x = point.x, .y = point.y});
    }
    fitSlopes();
}

// A smooth knot where the chords change sign, or one is level, keeps its slope of 0, which makes
// it a flat peak, dip or shoulder.
void Curve::fitSlopes() {
    const auto chord = [&](std::size_t i) { return (knots_[i + 1].y - knots_[i].y) / (knots_[i + 1].x - knots_[i].x); };
    const auto isSmooth = [&](std::size_t i) { return i > 0 && i + 1 < knots_.size() && !knots_[i].corner; };
    // The harmonic mean of the two chords keeps each span monotonic.
    for (std::size_t i = 0; i < knots_.size(); ++i)
        if (isSmooth(i) && chord(i - 1) * chord(i) > 0)
            knots_[i].slopeIn = knots_[i].slopeOut = 2 * chord(i - 1) * chord(i) / (chord(i - 1) + chord(i));
    // A free end lets its span be a parabola.
    for (std::size_t i = 0; i + 1 < knots_.size(); ++i) {
        // A cubic span is a parabola when its end slopes average to the chord: with chord 3 and
        // far slope 1, this end gets 5.
        if (!isSmooth(i))
            knots_[i].slopeOut = isSmooth(i + 1) ? 2 * chord(i) - knots_[i + 1].slopeIn : chord(i);
        if (!isSmooth(i + 1))
            knots_[i + 1].slopeIn = isSmooth(i) ? 2 * chord(i) - knots_[i].slopeOut : chord(i);
    }
}

float Curve::operator()(float x) const {
    if (knots_.empty())
        return 0;
    if (x <= knots_.front().x)
        return knots_.front().y;
    if (x >= knots_.back().x)
        return knots_.back().y;
    const Knot* b = &knots_[1];
    while (b->x < x)
        ++b;
    const Knot* a = b - 1;
    const float span = b->x - a->x, t = (x - a->x) / span, u = 1 - t;
    return a->y + (b->y - a->y) * t * t * (3 - 2 * t) + span * t * u * (a->slopeOut * u - b->slopeIn * t);
}

void extendTo(std::vector<float>& values, float to, int steps) {
    // The list must not be empty. From 1 to 2 in 4 steps appends 1.25, 1.5, 1.75 and 2.
    const float from = values.back();
    for (int i = 1; i <= steps; ++i)
        values.push_back(lerp(from, to, float(i) / float(steps)));
}

} // namespace rw::content::cars
