// The two smooth surfaces of a car's right half, before anything is cut from them.
#pragma once

#include "content/cars/car_shape.hpp"

namespace rw::content::cars {

/// How finely a car is meshed.
enum class Grain {
    Fine,   ///< Close up, with panels and an interior.
    Coarse, ///< Traffic nearby.
    Rough,  ///< One mesh, wheels and all.
    Far,    ///< Little but the silhouette, the windows and the lamps.
};

inline int byGrain(Grain grain, int fine, int coarse, int rough, int far) {
    return std::array{fine, coarse, rough, far}[std::size_t(grain)];
}

/// A wall that runs from the middle of the nose round to the middle of the tail, a shoulder, and a deck on top.
class BodySurface {
public:
    explicit BodySurface(const CarShape& shape) : shape_(shape), body_(shape.body) {}

    float deckHeight(float x, float z) const;
    /// Half the width of the glasshouse's foot.
    float canopyHalfWidth(float z) const;
    float archRadius() const { return shape_.wheels.radius + shape_.wheels.gap; }
    /// x of the tyres' outer faces.
    float tyreFace(float axle) const { return body_.halfWidth(axle) + body_.flare; }
    /// x of a wheel well's back wall.
    float wellWall(float axle) const { return tyreFace(axle) - shape_.wheels.width - 0.09f; }

    /// Stations: 0 to 1 crosses the nose, 2 ends its corner, 3 ends the flank, 4 the rear corner, 5 the tail.
    /// Levels: 0 to 1 climbs the wall, and 2 ends the shoulder.
    Vec3 point(float station, float level) const;

    /// A flank face's chart holds its level, in z. A deck face's chart holds how far inside the glasshouse it lies:
    /// from the side, the front and the back.
    Faces mesh(Grain grain) const;

private:
    /// `setBack` is that of the flank, the nose and the tail.
    Vec2 plan(float station, Vec3 setBack) const;
    Vec3 setBackAt(float level) const;
    Vec3 wallPoint(float station, float level) const;
    Corner deckCorner(float x, float z) const;
    std::vector<float> stations(Grain grain) const;
    std::vector<float> levels(Grain grain) const;
    std::vector<float> deckShares(Grain grain) const;

    const CarShape& shape_;
    const BodyShape& body_;
};

/// The glasshouse: a top swept along the side profile, a rounded rail, and a side that stands on the deck.
class CanopySurface {
public:
    /// What a face's chart holds.
    static constexpr int kStage = 0;
    static constexpr int kFromRail = 1; ///< m; positive across the top, negative down the side
    static constexpr int kAboveDeck = 2;

    explicit CanopySurface(const CarShape& shape) : canopy_(shape.canopy), body_(shape) {}

    /// `share` runs from 0 on the centre line to 1 at the rail.
    Vec3 top(float stage, float share) const;
    Faces mesh(Grain grain) const;

private:
    /// z, height and sweep.
    Vec3 profile(float stage) const;
    Vec3 unblendedProfile(float stage) const;
    Vec3 profileKnot(int stage) const;
    float blendShare(int segment) const;
    /// Levels: 0 to 1 climbs the side, 2 ends the rail's bend, 3 is the centre line.
    Vec3 point(float stage, float level) const;
    std::vector<float> stages(Grain grain) const;

    const CanopyShape& canopy_;
    BodySurface body_;
};

} // namespace rw::content::cars
