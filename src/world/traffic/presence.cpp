#include "world/traffic/presence.hpp"

#include "common/layers.hpp"
#include "common/tags.hpp"
#include "world/traffic/aicar.hpp"
#include "world/traffic/follower.hpp"

namespace rw {
namespace {

constexpr float kBandStarts[] = {25000, 350000, 500000, 1200000, 2000000}; // m²
constexpr float kClearOfPlayer = 30;                                       // m
constexpr float kGhostSpeed = 4;                                           // m/s
constexpr float kGhostReach = 10;                                          // m
constexpr float kSwitchDelay = 2;                                          // s
constexpr float kTruckShownTo = 110;                                       // m
constexpr float kFadeFrom = 98, kFadeTo = 113;                             // m

/// Whether a hidden car can appear where it stands: not inside another, nor where the next could not stop for it.
bool hasRoom(const Script& asker, const Object& car) {
    constexpr float kBehind = 26, kAhead = 12, kOverRoad = 0.7f; // m
    const auto road = asker.physics().raycast(car.position(), -kUp, 3, LayerMask{layer::Default});
    const Vec3 middle = road ? road->point + kUp * kOverRoad : car.position();
    const Vec3 back = middle - car.forward() * kBehind, front = middle + car.forward() * kAhead;
    return !asker.physics().linecast(back, front, layer::kTraffic) &&
           !asker.physics().linecast(front, back, layer::kTraffic);
}

} // namespace

void DistanceManager::manageFrom(const Pose& start) {
    start_ = start;
    // Hundreds of managers wake in one frame, and would poll in the same frames for good. Each cuts its first wait by a
    // share of it that its car's start sets, which spreads them over the frames and never makes a poll late.
    firstCut_ = glm::fract(start.position.x * 0.618034f + start.position.z * 0.381966f);
    AIMove();
}

void DistanceManager::AIMove() {
    Object& car = *AICarObject;
    Cardistance = lengthSquared(MainCar->position() - car.position());
    if (Cardistance > hiddenBeyond_ && car.activeSelf()) {
        putBack();
        car.hide();
    } else if (Cardistance >= kOutOfSightSquared && Cardistance <= hiddenBeyond_ && !car.activeSelf() &&
               hasRoom(*this, car)) {
        car.show();
    }
    const auto band = std::ranges::upper_bound(kBandStarts, Cardistance) - std::begin(kBandStarts);
    after(intervals_[std::size_t(band)] * (1 - std::exchange(firstCut_, 0.0f)), "AIMove", &DistanceManager::AIMove);
}

void DistanceManager::onDisable() {
    cancelCalls("AIMove");
    // A car that the player has taken has left its manager.
    if (AICarObject && AICarObject->hasTag(tag::AI))
        putBack();
}

void DistanceManager::putBack() {
    if (const Ref<Body> body = AICarObject->get<Body>())
        body->placeAtRest(start_);
    else
        AICarObject->setPose(start_);
}

void AICARM::onEnable() {
    manageFrom(object().pose());
    if (storedMode(prefs()) != Mode::RoadTest)
        AICarObject->setLayer(layer::FreeTraffic);
}

void FirstTraffic::onEnable() {
    managers->hide();
    after(0, "fill", &FirstTraffic::fill);
}

void FirstTraffic::fill() {
    if (!player->UpdateChk)
        player->CarBikeChk();
    player->onPhysicsStep();
    for (const Ref<DistanceManager>& manager : managers->getAllInTree<DistanceManager>(Search::All))
        if (const Ref<Object>& car = manager->AICarObject; car && car->hasTag(tag::AI)) {
            const float gap = lengthSquared(car->position() - player->object().position());
            car->setActive(gap > kClearOfPlayer * kClearOfPlayer && gap < kOutOfSightSquared);
        }
    managers->show();
}

void AICarOnOff::onStart() {
    GetPath();
    rideHeight_ = AICarBody->position().y - path2[currentPathObj]->position().y;
    every(1, 0.5f, "AIMove", &AICarOnOff::AIMove);
}

void AICarOnOff::GetPath() {
    path2.clear();
    collectWaypoints(*pathGroup2);
}

void AICarOnOff::collectWaypoints(const Object& group) {
    for (Object* child : group.children())
        if (child->activeSelf()) {
            path2.emplace_back(child);
            collectWaypoints(*child);
        }
}

void AICarOnOff::AIMove() {
    object().setPosition(AICarBody->position());
}

void AICarOnOff::onFrame() {
    // After a crash the car is hidden where it appeared, and knows the waypoint that goes with that place.
    if (std::exchange(shown_, AICarBody->activeSelf()) && !shown_)
        currentPathObj = imt7->currentPathObj;
    if (shown_)
        return;
    if (wanted_ && !imt7->inSight() && onItsLine() && hasRoom(*this, *AICarBody)) {
        imt7->rejoinLoop();
        imt7->RGBDY->placeAtRest(AICarBody->pose());
        AICarBody->show();
        return;
    }
    Move();
    GetSteer();
}

// Hidden, it cuts corners, and must not appear beside its lane.
bool AICarOnOff::onItsLine() const {
    constexpr float kTolerance = 2; // Degrees
    const Vec3 previous = path2[(currentPathObj + path2.size() - 1) % path2.size()]->position();
    return angleBetween(AICarBody->forward(), path2[currentPathObj]->position() - previous) < kTolerance;
}

void AICarOnOff::Move() {
    AICarBody->translate(kForward * kGhostSpeed * deltaTime());
    AICarBody->lookAt(path2[currentPathObj]->position() + kUp * rideHeight_);
}

void AICarOnOff::GetSteer() {
    if (length(projectOnPlane(path2[currentPathObj]->position() - object().position(), kUp)) <= kGhostReach)
        currentPathObj = (currentPathObj + 1) % path2.size();
}

void AICarOnOff::onTriggerEnter(Collider& other) {
    if (other.hasTag(tag::AICarChk))
        wanted_ = true;
}

void AICarOnOff::onTriggerExit(Collider& other) {
    if (!other.hasTag(tag::AICarChk))
        return;
    wanted_ = shown_ = false;
    if (AICarBody->activeSelf())
        currentPathObj = imt7->currentPathObj;
    AICarBody->hide();
}

void ScripOnOff::WheelColOn() {
    if (!CARscript->enabled())
        CARscript->rejoinLoop();
    CARscript->setEnabled(true);
}

void ScripOnOff::WheelColOff() {
    CARscript->setEnabled(false);
}

void ScripOnOff::onTriggerEnter(Collider& other) {
    if (other.hasTag(tag::AICarChk))
        after(kSwitchDelay, "WheelColOn", &ScripOnOff::WheelColOn);
}

void ScripOnOff::onTriggerExit(Collider& other) {
    if (other.hasTag(tag::AICarChk))
        after(kSwitchDelay, "WheelColOff", &ScripOnOff::WheelColOff);
}

void StopTruckOnOff::AIMove() {
    const bool near = distance(object().position(), MainCar->position()) <= kTruckShownTo;
    if (std::exchange(shown_, near) != near)
        AICarBody->setActive(near);
}

void DistanceFade::onLateFrame() {
    // Never quite zero, which has no inverse.
    const float size =
        std::max(1 - smoothStep(kFadeFrom, kFadeTo, distance(MainCar->position(), object().position())), 0.001f);
    if (object().localScale().x != size)
        object().setLocalScale(Vec3(size));
}

} // namespace rw
