// Turns a panel's open pose into the animator states that its script plays.
#pragma once

#include "content/cars/car_model.hpp"
#include "engine/animation/animator.hpp"
#include "vehicle/parts/part_kinds.hpp"

namespace rw::content {

/// How far open a panel is, 0..1, at shares of the opening clip. It eases from key to key.
using Travel = std::vector<Keyframe<float>>;

namespace travel {
/// It is there a moment before the button is ready again.
inline const Travel kWhole{{0, 0}, {0.97f, 1}};
/// A power roof leaves time for its cover and the windows at either end.
inline const Travel kRoof{{0.22f, 0}, {0.76f, 1}};
/// The cover lifts to let the roof pass, and shuts again.
inline const Travel kCover{{0.06f, 0}, {0.24f, 1}, {0.74f, 1}, {0.9f, 0}};
inline const Travel kAfterRoof{{0.8f, 0}, {0.97f, 1}};
} // namespace travel

struct PanelMotion {
    CarPanel panel;
    Travel travel = travel::kWhole;
};

/// Gives the panel an animator with these states; the lengths are in seconds.
Animator& animatePanel(const PanelMotion& motion, const PartStates& states, float openLength, float closeLength);

/// Throws if the model has none.
const CarPanel& panelOf(const CarModel& model, CarPanel::Kind kind, CarPanel::Side side = CarPanel::Side::Centre);

AnimationClipPtr clipOf(float length, std::vector<AnimationClip::Track> tracks, bool loop = false);

} // namespace rw::content
