#pragma once

#include <vector>

#include "engine/animation/animation_clip.hpp"
#include "engine/scene/object.hpp"

namespace rw {

/// Adds up weighted clips and writes the sum to an object tree.
class PoseMixer {
public:
    /// For each track of a clip, the channel that it drives.
    using Binding = std::vector<std::size_t>;

    /// Looks up the clip's objects, whose present pose becomes their rest pose. Throws for a path that leads nowhere.
    Binding bind(const AnimationClip& clip, Object& root);
    void add(const AnimationClip& clip, const Binding& binding, float time, float weight);
    /// Writes every channel that was added to; the rest pose makes up what its weights lack.
    void apply();
    void restoreRestPose();

private:
    /// Values are vectors or quaternions, both kept as four numbers so that one sum serves.
    struct Channel {
        Ref<Object> object;
        AnimationClip::Channel kind;
        Vec4 rest;
        Vec4 sum;
        float weight = 0;
        bool touched = false;

        void add(Vec4 value, float share);
    };

    std::vector<Channel> channels_;
};

} // namespace rw
