#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace rw::content::cars {

/// A smooth function through knots that never overshoots them, and holds its end values beyond them. A knot given
/// twice is a corner.
class Curve {
public:
    struct Knot {
        float x = 0, y = 0;
        float slopeIn = 0, slopeOut = 0;
        bool corner = false;
    };

    Curve() = default;
    /// In rising or falling order of x.
    explicit Curve(std::vector<Vec2> points);

    float operator()(float x) const;
    const std::vector<Knot>& knots() const { return knots_; }

private:
    void fitSlopes();

    std::vector<Knot> knots_;
};

/// The quadratic arc from a to c that is drawn towards b.
template <class T>
T bezier(T a, T b, T c, float t) {
    return a * ((1 - t) * (1 - t)) + b * (2 * t * (1 - t)) + c * (t * t);
}

/// Appends `steps` evenly spaced values after the list's last one, ending on `to`.
void extendTo(std::vector<float>& values, float to, int steps);

} // namespace rw::content::cars
