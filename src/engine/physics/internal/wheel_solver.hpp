#pragma once

#include "engine/physics/internal/nearby_surfaces.hpp"
#include "engine/physics/internal/tyre.hpp"

namespace rw::physics {

/// Gives a body the impulses of all its wheels for one step.
class WheelSolver {
public:
    WheelSolver(ColliderTree& tree, LayerMask groundLayers) : tree_(tree), groundLayers_(groundLayers) {}

    void solve(BodyState& body);

private:
    void shareMass(const BodyState& body);

    ColliderTree& tree_;
    LayerMask groundLayers_;
    std::vector<Tyre> tyres_;
    std::vector<float> sprungMasses_; ///< kg
    std::vector<Ray> probes_;
    NearbySurfaces ground_;
};

} // namespace rw::physics
