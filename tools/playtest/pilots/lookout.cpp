/*
 * Gathers the traffic near the robot's own car into a plain list of boxes and answers questions
 * about it. lookAround refills the list and stores the car's pose; the queries are const and work
 * from that snapshot alone, so their answers are as old as the last call. Before the first call
 * the list is empty, and every lane and stretch looks free.
 */
#include "playtest/pilots/lookout.hpp"

#include "common/tags.hpp"
#include "engine/physics/collider.hpp"

namespace rw::playtest {
namespace {

constexpr float kSight = 110;     ///< m
constexpr float kCorridor = 2.2f; ///< m to either side of a track in which a vehicle's middle line is in the way

float levelDistance(Vec3 a, Vec3 b) {
    return distance(content::inPlan(a), content::inPlan(b));
}

} // namespace

void Lookout::lookAround(const Object& car) {
    own_ = car.pose();
    vehicles_.clear();
    for (const Ref<Object>& other : car.scene().findAllByTag(tag::AI)) {
        if (distance(other->position(), own_.position) > kSight)
            continue;
        const Ref<BoxCollider> box = other->get<BoxCollider>();
        // An object without a box collider on a body is left out, since its length and velocity
        // are read from there.
        if (box && box->body())
            vehicles_.push_back(
                {other->toWorldPoint(box->centre()), other->forward(), box->body()->velocity(), box->size().z / 2});
    }
}

Lookout::Obstacle Lookout::firstOn(const content::Path& track, float from) const {
    constexpr float kRange = 70; // m
    Obstacle first;
    for (const Vehicle& vehicle : vehicles_) {
        if (distance(vehicle.middle, own_.position) > kRange)
            continue;
        // Rear, middle and front are tested separately, so a vehicle standing across the track
        // counts as soon as one of them is in the corridor. Oncoming vehicles get speed 0, and an
        // empty track gives an infinite distance.
        for (const float end : {-1.0f, 0.0f, 1.0f}) {
            const Vec3 point = vehicle.middle + vehicle.forward * (end * vehicle.halfLength);
            const float along = track.nearest(point);
            const content::PathPoint nearest = track.at(along);
            if (along > from && along < first.along && levelDistance(nearest.position, point) < kCorridor)
                first = {along, std::max(dot(vehicle.velocity, nearest.forward), 0.0f)};
        }
    }
    return first;
}

bool Lookout::roomIn(const content::PathPoint& lane, float speed) const {
    constexpr float kAhead = 14, kBehind = 7; // m between vehicles of one speed
    constexpr float kChangeTime = 4;          // s
    constexpr float kLeastSpeed = 7;          // m/s that a change reaches, even from a standstill
    return std::ranges::none_of(vehicles_, [&](const Vehicle& vehicle) {
        const Vec3 offset = vehicle.middle - lane.position;
        if (std::abs(dot(offset, lane.right)) > kCorridor)
            return false;
        const float ahead = dot(offset, lane.forward), theirs = dot(vehicle.velocity, lane.forward);
        // Only a shrinking gap adds to the distance needed. At 10 m/s, a vehicle ahead doing 6
        // needs 14 + 4 * 4 = 30 m; one behind doing 15 needs 7 + 5 * 4 = 27 m.
        const float closing = ahead > 0 ? std::max(speed, kLeastSpeed) - theirs : theirs - speed;
        return std::abs(ahead) - vehicle.halfLength <
               (ahead > 0 ? kAhead : kBehind) + std::max(closing, 0.0f) * kChangeTime;
    });
}

bool Lookout::nobodyHeadsFor(const content::Path& stretch) const {
    constexpr float kForesight = 8, kStep = 0.5f; // s
    return std::ranges::none_of(vehicles_, [&](const Vehicle& vehicle) {
        const Vec3 local = conjugate(own_.rotation) * (vehicle.middle - own_.position);
        // A follower is behind and faces within about 26 degrees of the car's own heading.
        if (dot(vehicle.forward, own_.rotation * kForward) > 0.9f && local.z < 0)
            return false;
        // Each vehicle is carried on in a straight line at its present velocity. Time 0 is
        // included, so one already standing on the stretch counts too.
        for (float time = 0; time < kForesight; time += kStep) {
            const Vec3 point = vehicle.middle + vehicle.velocity * time;
            if (levelDistance(stretch.at(stretch.nearest(point)).position, point) < kCorridor)
                return true;
        }
        return false;
    });
}

} // namespace rw::playtest
