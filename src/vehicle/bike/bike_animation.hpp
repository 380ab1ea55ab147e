#pragma once

#include "engine/animation/animator.hpp"
#include "engine/animation/inverse_kinematics.hpp"
#include "engine/physics/ragdoll.hpp"
#include "vehicle/bike/bike_control.hpp"

namespace rw::Zorvik2 {

/// A limb of the rider, and its place on the bike.
struct IKPoint {
    Limb limb;
    Ref<Object> point; ///< May be empty.
    Vec3 bend;         ///< The way that its elbow or knee points, in the rider's axes.
};

struct IKPointsClass {
    IKPoint rightHand, leftHand, rightFoot, leftFoot;
};

/// On the rider, with his Animator and Ragdoll: he holds on, is thrown off in a crash, and gets back on.
class BikeAnimation final : public Script {
public:
    bool ikActive = true; ///< Hands and feet are put on bars and pegs.
    float RestTime = 5;   ///< s that he lies after a crash
    IKPointsClass IKPoints;
    Ref<Object> myBike;     ///< The bike's body.
    Ref<Object> eventPoint; ///< From where he looks for a crash.
    Ref<AudioSource> crashSound;

    /// Makes him limp, or firm again.
    void DisableRagdoll(bool active);

    void onCreate() override;
    void onFrame() override;

private:
    bool aboutToCrash() const;
    void throwOff();
    void remount();
    void animate();
    void holdOn() const;
    void place(const IKPoint& grip) const;

    Ref<Animator> animator;
    Ref<Ragdoll> ragdoll_;
    Ref<BikeControl> BikeScript;
    Vec3 myPosition; ///< On the bike's MainBody,
    Quat myRotation; ///< likewise.
    float timer = 0; ///< s that he has still to lie
    // What the animator is told.
    float steer = 0, speed = 0;
    bool grounded = true;
    float groundedTime = 0; ///< Tenths of a second in the air that do not count yet.
};

} // namespace rw::Zorvik2
