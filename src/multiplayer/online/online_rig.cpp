/*
 * Puts each player's car on the grid and sets up what differs between the local rig and those of
 * others. The spawner creates the local rig through the shared scene views, and scripts on a rig
 * then ask who owns it to choose its tag, label and visible parts. Other players' vehicles get
 * their wheels, lamps, lean and engine pitch from streamed motion alone, while the camera follows
 * the local car.
 */
#include "multiplayer/online/online_rig.hpp"

#include "common/mode.hpp"
#include "common/tags.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/net/scene_views.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "vehicle/car/rig_identity.hpp"

namespace rw {
namespace {

/// m above the origin of a vehicle that is taller than most.
std::optional<float> labelHeight(CarSlot slot) {
    switch (number(slot)) {
    case 1: return 1.7f;
    case 3: return 3.0f;
    case 6:
    case 14: return 1.4f;
    default: return {};
    }
}

} // namespace

void PlayerSpawner::onCreate() {
    scene().shared<net::SceneViews>().allowSpawning(playerPrefab);
    if (network().room())
        after(2, "spawn", &PlayerSpawner::spawn);
    else
        CarLoading->show();
}

// In the order of entry. Actor numbers keep rising as players come and go, so they cannot index the grid.
void PlayerSpawner::spawn() {
    const net::Room* room = network().room();
    // The room may have been left during the two seconds since onCreate.
    if (!room)
        return;
    const net::Actor self = network().localPlayer().actor;
    // With actors 2, 5 and 9 in the room, player 9 finds two ahead and takes spawnPoints[2], the
    // third place.
    const auto ahead =
        std::ranges::count_if(room->players, [&](const net::Player& other) { return other.actor < self; });
    scene().shared<net::SceneViews>().spawn(playerPrefab->name, spawnPoints.at(std::size_t(ahead))->pose());
}

void PlayersReadyManager::onCreate() {
    network().setProperties({{player_key::playerReady, 1}});
}

void TagNameChange::onStart() {
    const Mode SceneCheckv = storedMode(prefs());
    // The connection is tested first, so the stored mode matters only offline; online, the local
    // rig keeps its tag.
    if (network().connected()) {
        if (!rigIdentity(object()).local)
            object().setTag(tag::AI);
    } else if (SceneCheckv == Mode::RoadTest) {
        object().setTag(tag::MainCar);
    } else if (SceneCheckv == Mode::FreeDriving || SceneCheckv == Mode::LeavingParking) {
        object().setTag(tag::FreeJuhang);
    }
}

void SecondPlayerChk::onStart() {
    ScoreText->text = std::to_string(prefs().getInt(pref::Star));
    const net::NetworkView& view = *object().get<net::NetworkView>();
    // A rig without an owner is treated like the local one and keeps its label and all its parts.
    if (view.isMine() || !view.owner())
        return;
    label->text = view.owner()->nickname;
    if (const std::optional<float> height = labelHeight(rigIdentity(object()).slot))
        label->object().parent()->setLocalPosition(kUp * *height);
    for (const Ref<Object>& part : ownerOnly)
        part->hide();
}

void RemoteVehicle::onPhysicsStep() {
    constexpr float kSmoothing = 0.15f;     // of the difference, each step
    constexpr float kBraking = 0.45f;       // m/s that the true speed lies below the smoothed one
    constexpr float kLock = 30, kLean = 35; // Degrees
    constexpr float kGearSpan = 14;         // m/s
    const float dt = deltaTime(), speed = dot(motion->velocity(), object().forward());
    const float heading = headingOf(object().forward());
    speed_ = lerp(speed_, speed, kSmoothing);
    // The exchange yields the last step's heading and stores the new one for the next step.
    yawRate_ = lerp(yawRate_, radians(deltaAngle(std::exchange(heading_, heading), heading)) / dt, kSmoothing);

    spin_ = wrap(spin_ + degrees(speed * dt / wheelRadius), 360);
    // The steering angle that would give this turn: 0.5 rad/s at 10 m/s with a 2.7 m wheelbase is
    // about 7.7 degrees. Below 1 m/s the small divisor would exaggerate it, so the wheels point
    // straight.
    const float steering = std::abs(speed_) < 1 ? 0 : degrees(std::atan(wheelbase * yawRate_ / speed_));
    for (const Ref<Object>& wheel : steeredWheels)
        wheel->setLocalRotation(euler(spin_, std::clamp(steering, -kLock, kLock), 0));
    for (const Ref<Object>& wheel : otherWheels)
        wheel->setLocalRotation(euler(spin_, 0, 0));
    // Under steady braking the smoothed speed lags by about 5.7 times the loss per step, so the
    // lamps light from roughly 0.08 m/s a step. They also light when the vehicle is almost
    // standing.
    if (brakeLamps)
        brakeLamps->setActive(speed < speed_ - kBraking || std::abs(speed_) < 0.2f);
    // The angle at which gravity balances the bend: 10 m/s at 0.5 rad/s gives about 27 degrees.
    if (leaning)
        leaning->setLocalRotation(
            euler(0, 0, -std::clamp(degrees(std::atan(speed_ * yawRate_ / 9.81f)), -kLean, kLean)));

    // The pitch climbs within each span and drops at the next, like a gear change: just under 14
    // m/s it is near 1.55, at 14 it falls to 1.15, and at 21 it is 1.425.
    const float gears = std::abs(speed_) / kGearSpan;
    engine->pitch = std::min(2.0f, 1 + 0.15f * std::floor(gears) + 0.55f * wrap(gears, 1));
}

void CarCameraMP::onStart() {
    for (const Ref<Object>& car : scene().findAllByTag(tag::PlayerCar))
        if (rigIdentity(*car).local) {
            PlayerCar = car;
            carPhysics = car->getInParents<Body>();
        }
}

void CarCameraMP::onPhysicsStep() {
    Object& camera = object();
    camera.translate({posX, posY, posZ});
    camera.rotate({rotX, 0, -camera.eulerAngles().z});
    if (!PlayerCar)
        return;
    camera.setPosition(lerp(camera.position(), PlayerCar->position(), clamp01(cameraStickiness * deltaTime())));
    // A car that hardly moves has no usable direction of travel, so its own heading is taken
    // instead.
    const Vec3 look = carPhysics->speed() < rotationThreshold ? PlayerCar->forward() : carPhysics->velocity();
    camera.setRotation(slerp(camera.rotation(), lookRotation(normalized(look)), cameraRotationSpeed * deltaTime()));
}

void CityCollider_Multi::show(const Collider& other, bool shown) {
    // Cars that TagNameChange has tagged as AI do not switch the city part.
    if (other.object().hasTag(tag::MainCar) || other.object().hasTag(tag::FreeJuhang))
        City->setActive(shown);
}

} // namespace rw
