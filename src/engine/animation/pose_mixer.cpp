/*
 * Blends animation clips through a flat list of channels, one for each pair of object and animated
 * property. bind() maps a clip's tracks to channel indices and records rest values, add()
 * accumulates weighted samples, and apply() fills up with the rest pose, writes the result and
 * clears the sums for the next round. Clips that drive the same property share a channel.
 */
#include "engine/animation/pose_mixer.hpp"

#include "engine/core/log.hpp"

namespace rw {
namespace {

using Kind = AnimationClip::Channel;

Vec4 pack(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

// A weighted sum of unit quaternions is in general no longer of unit length, hence the
// normalising.
Quat unpack(Vec4 v) {
    return glm::normalize(Quat(v.w, v.x, v.y, v.z));
}

Vec4 read(const Object& object, Kind kind) {
    switch (kind) {
    case Kind::Position: return {object.localPosition(), 0};
    case Kind::Rotation: return pack(object.localRotation());
    case Kind::Scale: return {object.localScale(), 0};
    case Kind::Active: break;
    }
    return Vec4(object.activeSelf());
}

void write(Object& object, Kind kind, Vec4 value) {
    switch (kind) {
    case Kind::Position: return object.setLocalPosition(value);
    case Kind::Rotation: return object.setLocalRotation(unpack(value));
    case Kind::Scale: return object.setLocalScale(value);
    // A blend cannot half activate an object: switched on by a clip of weight 0.4 over an inactive
    // rest, it gets 0.4 and stays off.
    case Kind::Active: return object.setActive(value.x > 0.5f);
    }
}

// A relative rotation is applied after the rest rotation in the object's own axes; other relative
// keys are added to the rest value. Active keys are taken as they are, even in a relative track.
Vec4 valueOf(const AnimationClip::Track& track, float time, Vec4 rest) {
    const Vec3 key = sampleKeys(track.keys, time, track.interpolation);
    if (track.channel == Kind::Rotation)
        return pack(track.relative ? unpack(rest) * euler(key) : euler(key));
    return Vec4(key, 0) + (track.relative && track.channel != Kind::Active ? rest : Vec4());
}

} // namespace

void PoseMixer::Channel::add(Vec4 value, float share) {
    // A quaternion and its negative are one rotation; only those on one side may be summed.
    const bool opposite = kind == Kind::Rotation && dot(sum, value) < 0;
    sum += value * (opposite ? -share : share);
    weight += share;
    touched = true;
}

PoseMixer::Binding PoseMixer::bind(const AnimationClip& clip, Object& root) {
    Binding binding;
    for (const AnimationClip::Track& track : clip.tracks) {
        const Ref<Object> object = track.path.empty() ? Ref<Object>(root) : root.child(track.path);
        if (!object)
            throw std::invalid_argument(format("there is no \"{}\" to animate below {}", track.path, root.path()));
        const auto known = std::ranges::find_if(channels_, [&](const Channel& channel) {
            return channel.object == object && channel.kind == track.channel;
        });
        // Computed before push_back(), which may invalidate `known`. For a new channel it equals
        // the old size, which is the index the channel is about to get. A known channel keeps the
        // rest value read when it was first bound.
        binding.push_back(std::size_t(known - channels_.begin()));
        if (known == channels_.end())
            channels_.push_back({object, track.channel, read(*object, track.channel)});
    }
    return binding;
}

// The binding must come from bind() on this mixer with the same clip, since its entries match the
// tracks by position.
void PoseMixer::add(const AnimationClip& clip, const Binding& binding, float time, float weight) {
    for (std::size_t track = 0; track < binding.size(); ++track) {
        Channel& channel = channels_[binding[track]];
        channel.add(valueOf(clip.tracks[track], time, channel.rest), weight);
    }
}

void PoseMixer::apply() {
    for (Channel& channel : channels_) {
        if (!channel.touched)
            continue;
        // Weights of 0.3 and 0.5 leave 0.2 for the rest pose. Above 1 the share turns negative:
        // relative position offsets a and b at weights 1 and 0.5 come out as rest + a + 0.5b.
        channel.add(channel.rest, 1 - channel.weight);
        const Vec4 value = channel.sum;
        channel.sum = {};
        channel.weight = 0;
        channel.touched = false;
        // The channel of a vanished object stays in the list, so that indices in existing bindings
        // remain valid.
        if (channel.object)
            write(*channel.object, channel.kind, value);
    }
}

void PoseMixer::restoreRestPose() {
    for (const Channel& channel : channels_)
        if (channel.object)
            write(*channel.object, channel.kind, channel.rest);
}

} // namespace rw
