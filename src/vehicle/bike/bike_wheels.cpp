// The motorbike's two wheels: springs, brakes, drive and steering.
#include "common/layers.hpp"
#include "vehicle/bike/bike_control.hpp"

namespace rw::Zorvik2 {
namespace {

constexpr float kLimiterBrake = 2000;  // N·m
constexpr float kAirDownforce = 10000; // N, for each wheel
constexpr Vec3 kAirCentre{0, 0.2f, 0};
constexpr float kRidingDrag = 10, kAirDrag = 1; // 1/s, against turning

void setAngularDrag(Body& body, float drag) {
    BodySettings settings = body.settings();
    // followGround asks for this again and again, so the body is configured only when the value
    // changes.
    if (std::exchange(settings.angularDrag, drag) != drag)
        body.configure(settings);
}

} // namespace

WheelSettings BikeControl::wheelSettings() const {
    const float sprungMass = body().mass() / 2;
    // The wheel wants a frequency and a damping ratio, so N/m and N·s/m are converted for half the
    // bike's mass. With 35000, 4000 and 100 kg on a wheel, that is about 2.98 Hz and a ratio of
    // 1.07. The body's mass must be set before this is called.
    return {.radius = bikeWheels.setting.Radius,
            .mass = bikeWheels.setting.Weight,
            .suspensionDistance = bikeWheels.setting.Distance,
            .springFrequency = std::sqrt(bikeSetting.springs / sprungMass) / (2 * kPi),
            .dampingRatio = bikeSetting.dampers / (2 * std::sqrt(bikeSetting.springs * sprungMass)),
            .forwardFriction = {0.4f, 1, 0.8f, 0.5f, bikeSetting.stiffness},
            .sidewaysFriction = {0.2f, 1, 0.5f, 0.75f, bikeSetting.stiffness}};
}

BikeControl::WheelComponent BikeControl::SetWheelComponent(Object& wheel, Object& axle, bool drive, float maxSteer) {
    const WheelSettings settings = wheelSettings();
    // Dropping x puts both colliders in the bike's middle plane, however the visible wheel is
    // placed.
    const Vec3 hub = object().toLocalPoint(wheel.position()) * Vec3(0, 1, 1);
    Object& mount = object().addChild(wheel.name() + "WheelCollider",
                                      hub + kUp * settings.suspensionDistance * settings.restPosition);
    mount.setLayer(layer::MainCarOne);
    auto& collider = mount.add<Wheel>(settings);
    // startPos is read from the axle here, and followGround measures all travel from it, so the
    // axle must still be in its unmoved place.
    return {.wheel = wheel,
            .axle = axle,
            .collider = collider,
            .solid = wheel.get<Collider>(),
            .skidmarks = addSkidmarks(collider, drive),
            .startPos = axle.localPosition(),
            .maxSteer = maxSteer,
            .drive = drive};
}

void BikeControl::applyBrakes(WheelComponent& wheel) {
    Wheel& collider = *wheel.collider;
    // A negative accel brakes both wheels; brake holds the driven one alone.
    const bool braked = accel < 0 || (brake && wheel.drive);
    if (braked) {
        // slip is one value for both wheels, and 1 means full grip. Full throttle against the
        // brake moves it 1% of the way to slipBrake in each call, from 1 to 1.02 if that is 3.
        // Otherwise it recovers, ten times slower while the bike is moving.
        slip = accel > 0 ? lerp(slip, bikeSetting.slipBrake, accel * 0.01f) : lerp(slip, 1, speed > 1 ? 0.002f : 0.02f);
        wantedRPM = 0;
        collider.brakeTorque = bikeSetting.brakePower;
    } else if (!brake) {
        // Not reached while brake is held, or the front wheel would undo the slip that the back
        // one is building up.
        slip = lerp(slip, 1, 0.02f);
        collider.brakeTorque = accel > 0 ? 0 : bikeSetting.coastBrake;
    }
    // At slip 3 the driven tyre has a third of its stiffness, both along and across.
    if (wheel.drive)
        collider.settings.forwardFriction.stiffness = collider.settings.sidewaysFriction.stiffness =
            bikeSetting.stiffness / slip;

    // A braked wheel is shown locked.
    if (!braked)
        wheel.rotation = wrap(wheel.rotation + deltaTime() * collider.rpm() * 360 / 60, 360);
    // RPM times 6 is degrees/s, so 300 RPM turns it 36 degrees in 0.02 s.
    wheel.wheel->setLocalEulerAngles({wheel.rotation, 0, 0});
}

void BikeControl::followGround(WheelComponent& wheel) {
    const auto touches = [this](const WheelComponent& which) { return !crash && which.collider->grounded(); };
    const float travel = bikeWheels.setting.Distance;
    // The lowest place of the axle, where it hangs unless the ground pushes it up.
    float height = wheel.startPos.y - travel;

    // In a wheelie the front wheel is shown lifted, so it counts as airborne even if its collider
    // still touches. After a crash neither wheel counts as touching.
    grounded = touches(wheel) && (wheel.drive || Wheelie == 0);
    wheel.skidmarks->setEnabled(grounded);
    if (grounded) {
        const WheelContact& contact = *wheel.collider->contact();
        showSurface(wheel, contact);
        // Along the leaning body's own axis, or the wheels would rise off the road in a bend. The contact is a step
        // old, so it is first brought under the hub.
        const Vec3 up = bikeSetting.MainBody->up();
        // The cosine between the bike's axis and the road's normal. The floor of 0.5, reached at
        // 60 degrees, keeps the division below from blowing up.
        const float slant = std::max(dot(up, contact.normal), 0.5f);
        // A hub 0.28 m off the road with a slant of 0.8 is 0.35 m away along the bike's axis. With
        // a radius of 0.3 the gap is 0.05, and the axle drops by that much.
        const float gap =
            dot(wheel.wheel->position() - contact.point, contact.normal) / slant - bikeWheels.setting.Radius;
        height = std::clamp(wheel.axle->localPosition().y - gap, height, wheel.startPos.y + travel);
        setAngularDrag(body(), kRidingDrag);
    } else {
        if (wheel.effect) {
            wheel.effect->stop();
            wheel.effectSound->stop();
        }
        // Asks the colliders, not grounded, so a wheelie is not taken for a jump. Each wheel's
        // call adds its own push.
        if (!touches(wheels[0]) && !touches(wheels[1])) {
            body().setCentreOfMass(kAirCentre);
            setAngularDrag(body(), kAirDrag);
            body().addForce(-kUp * kAirDownforce);
        }
    }
    wheel.axle->setLocalPosition({wheel.startPos.x, height, wheel.startPos.z});
}

void BikeControl::driveAndSteer(WheelComponent& wheel, float torque) {
    Wheel& collider = *wheel.collider;
    const float lock = bikeSetting.maxSteerAngle;
    // With a lock of 30, speed 60 halves the angle, and from 900 on a thirtieth is left. The lock
    // must be at least 1, or the clamp's bounds would cross.
    collider.steerAngle = steer * wheel.maxSteer / std::clamp(speed / lock, 1.0f, lock);
    if (!wheel.drive)
        return;

    if (std::abs(collider.rpm()) > std::abs(wantedRPM) || brake || accel == 0 || NeutralGear) {
        // This also throws away the build-up, so the next pull starts again from the bare torque:
        // 120, 228, 325 and so on.
        collider.motorTorque = 0;
    } else if (speed < (currentGear > 0 ? bikeSetting.LimitForwardSpeed : bikeSetting.LimitBackwardSpeed)) {
        // It builds up to ten times `torque`. Against the brake it must not build at all: at a standstill it would
        // overcome it, and the bike would never stop for long enough to find reverse.
        collider.motorTorque = accel > 0 ? torque + 0.9f * collider.motorTorque : 0;
    } else {
        collider.motorTorque = 0;
        // It lasts until applyBrakes next sets the torque, which is 0 with the throttle open.
        collider.brakeTorque = kLimiterBrake;
    }
}

} // namespace rw::Zorvik2
