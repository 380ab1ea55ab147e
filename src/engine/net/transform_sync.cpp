#include "engine/net/transform_sync.hpp"

#include "engine/scene/clock.hpp"
#include "engine/scene/object.hpp"

namespace rw::net {
namespace {

constexpr float kWorldRadius = 100'000; // m
constexpr std::size_t kKeptReports = 32;
constexpr double kCushion = 0.08;     // s; covers one lost report
constexpr double kLongestGuess = 0.2; // s that a silent object keeps going
constexpr double kJump = 1;           // s of lag that is skipped and not made up
constexpr float kTopSpeed = 400;      // m/s; anything faster was put there

} // namespace

std::optional<Pose> plausiblePose(Vec3 position, Quat rotation) {
    if (!(length(position) < kWorldRadius) || !(std::abs(glm::length(rotation) - 1) < 0.1f))
        return {};
    return Pose{position, glm::normalize(rotation)};
}

TransformSync::TransformSync(NetworkView& view) {
    view.observe({*this,
                  [this](Values& values) {
                      values.emplace_back(object().position());
                      values.emplace_back(object().rotation());
                  },
                  [this](ValueReader& values, double sentAt) { receive(values, sentAt); }});
}

void TransformSync::receive(ValueReader& values, double sentAt) {
    const auto position = values.next<Vec3>();
    const std::optional<Pose> pose = plausiblePose(position, values.next<Quat>());
    const double transit = network(scene()).time() - sentAt;
    if (!pose || std::abs(transit) > 10 * kJump || (!reports_.empty() && sentAt < reports_.back().time + 1e-3))
        return;

    // Quick to allow for a slower line, and slow to trust a quicker one.
    transit_ += (transit - transit_) * (reports_.empty() ? 1 : transit > transit_ ? 0.2 : 0.02);
    reports_.push_back({sentAt, *pose});
    if (reports_.size() > kKeptReports)
        reports_.pop_front();
}

void TransformSync::onPhysicsStep() {
    if (reports_.empty() || !network(scene()).connected())
        return;
    // The shown time runs with the steps, which is what makes it smooth, and is only nudged towards the wall clock.
    const double lag = network(scene()).time() - transit_ - kCushion - shownTime_;
    shownTime_ += std::abs(lag) > kJump ? lag : Clock::kPhysicsStep + (lag - Clock::kPhysicsStep) * 0.05;

    while (reports_.size() > 2 && reports_[1].time <= shownTime_)
        reports_.pop_front();
    const Report &from = reports_.front(), &to = reports_[reports_.size() > 1];
    const double span = std::max(to.time - from.time, 1e-3);
    const double elapsed = std::clamp(shownTime_ - from.time, 0.0, span + kLongestGuess);
    velocity_ = (to.pose.position - from.pose.position) / float(span);
    if (length(velocity_) > kTopSpeed) {
        velocity_ = {};
        return object().setPose(to.pose);
    }
    object().setPose({from.pose.position + velocity_ * float(elapsed),
                      slerp(from.pose.rotation, to.pose.rotation, float(elapsed / span))});
}

} // namespace rw::net
