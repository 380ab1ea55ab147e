#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace rw {

template <class T>
struct Keyframe {
    float time = 0; ///< s
    T value{};
};

enum class Interpolation {
    Step,
    Linear,
    Eased,  ///< Comes to rest at every key.
    Spline, ///< Passes smoothly through the keys.
};

/// The value at a time, held before the first key and after the last; zero without keys.
float sampleKeys(const std::vector<Keyframe<float>>& keys, float time, Interpolation interpolation);
Vec3 sampleKeys(const std::vector<Keyframe<Vec3>>& keys, float time, Interpolation interpolation);

/// Keyframed motion of an object and its descendants.
struct AnimationClip {
    enum class Channel {
        Position,
        Rotation, ///< Euler angles, interpolated as numbers, so a key of 720 turns twice.
        Scale,
        Active, ///< Shown while x is above 0.5.
    };
    struct Track {
        std::string path; ///< Below the animator's object; empty for that object itself.
        Channel channel = Channel::Position;
        std::vector<Keyframe<Vec3>> keys;
        Interpolation interpolation = Interpolation::Eased;
        /// The keys are offsets from the pose that the object had when the animator was created.
        bool relative = false;
    };
    /// Drives the animator's float parameter of that name.
    struct Curve {
        std::string parameter;
        std::vector<Keyframe<float>> keys;
    };
    struct Event {
        float time = 0; ///< s
        std::string name;
        int argument = 0;
    };

    float length = 1; ///< s
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Curve> curves;
    std::vector<Event> events;
    /// Root motion: where the whole figure has got to, in its own axes at the clip's start.
    std::vector<Keyframe<Vec3>> rootPosition;
    std::vector<Keyframe<float>> rootYaw;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

} // namespace rw
