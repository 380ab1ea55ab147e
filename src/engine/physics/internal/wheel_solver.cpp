#include "engine/physics/internal/wheel_solver.hpp"

#include <ranges>

namespace rw::physics {
namespace {

constexpr int kLeastPasses = 3;
constexpr float kLeastShare = 0.1f;   // of an even share of the mass
constexpr float kLeastSpread = 1e-3f; // m²; the wheels of a motorbike stand in one line

} // namespace

void WheelSolver::solve(BodyState& body) {
    Chassis chassis(body);
    tyres_.clear();
    for (WheelState* wheel : body.wheels)
        tyres_.emplace_back(*wheel);
    shareMass(body);

    // The probes lie close together, so what they may meet is found once for all of them.
    const Chassis unsupported = chassis;
    probes_.clear();
    Bounds reach;
    for (const Tyre& tyre : tyres_) {
        const Ray& probe = probes_.emplace_back(tyre.probe(unsupported));
        reach.include(probe.origin);
        reach.include(probe.origin + probe.direction * probe.length);
    }
    ground_.gather(tree_, reach, {.layers = groundLayers_, .triggers = false, .except = &body});
    for (std::size_t i = 0; i < tyres_.size(); ++i)
        tyres_[i].begin(chassis, ground_.raycast(probes_[i]), sprungMasses_[i]);

    const auto& extra = body.wheels.front()->passes;
    const int passes = kLeastPasses + (length(chassis.velocity) < extra.speedThreshold ? extra.below : extra.above);
    const auto solveAll = [&](auto&& tyres) {
        for (Tyre& tyre : tyres)
            tyre.solveSuspension(chassis);
        for (Tyre& tyre : tyres)
            tyre.solveGrip(chassis);
    };
    // There and back, so that neither side of the car is favoured.
    for (int pass = 0; pass < passes; ++pass)
        pass % 2 == 0 ? solveAll(tyres_) : solveAll(std::views::reverse(tyres_));

    for (Tyre& tyre : tyres_)
        tyre.finish(chassis);
    body.rigid.setLinearVelocity(toBullet(chassis.velocity));
    body.rigid.setAngularVelocity(toBullet(chassis.angularVelocity));
}

// The most even shares that balance about the centre of mass, so that the body stands level wherever that lies.
void WheelSolver::shareMass(const BodyState& body) {
    const btTransform& centre = body.rigid.getWorldTransform();
    const auto placeOf = [&](const Tyre& tyre) {
        const btVector3 local = centre.invXform(toBullet(tyre.mount()));
        return Vec2(local.x(), local.z());
    };
    const float count = float(tyres_.size());
    Vec2 middle;
    for (const Tyre& tyre : tyres_)
        middle += placeOf(tyre) / count;
    glm::mat2 spread(kLeastSpread);
    for (const Tyre& tyre : tyres_)
        spread += outerProduct(placeOf(tyre) - middle, placeOf(tyre) - middle);
    const Vec2 gradient = inverse(spread) * -middle;

    sprungMasses_.clear();
    for (const Tyre& tyre : tyres_) {
        const float share = std::max(1 / count + dot(gradient, placeOf(tyre) - middle), kLeastShare / count);
        sprungMasses_.push_back(share / body.rigid.getInvMass());
    }
}

} // namespace rw::physics
