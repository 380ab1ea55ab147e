/*
 * Blends sixteen loops into one engine sound. For each layer mix() compares the engine speed with
 * the layer's three marks, fading it in up to the normal speed, holding it up to the maximum and
 * fading it out beyond. Each layer's minimum lies below the maximum of the one beneath;
 * recordedSpeed() relies on this overlap, so the tables must be changed together.
 */
#include "vehicle/sound/engine_layers.hpp"

namespace rw {
namespace {

using Table = std::array<float, EngineLayers::kCount>;

/// Where each layer starts to fade in.
constexpr Table MinRpmTable{1.1f,   50,     75,     112,    166.9f, 222.4f, 278.3f, 333.5f,
                            388.2f, 435.5f, 483.3f, 538.4f, 594.3f, 643.6f, 692.8f, 741.9f};
/// Where it reaches full volume and its own pitch.
constexpr Table NormalRpmTable{2.1f,   72,     93,     155.9f, 202.8f, 267,    314.5f, 377.4f,
                               423.9f, 472.1f, 519.4f, 582.3f, 631.3f, 680.8f, 729.4f, 778.8f};
/// Where it starts to fade out.
constexpr Table MaxRpmTable{50.3f,  92,     136,    182.9f, 247.4f, 294.3f, 357.5f, 403.6f,
                            452.5f, 499.3f, 562.5f, 612.3f, 661.6f, 708.8f, 758.9f, 806};
/// How far its pitch bends either way.
constexpr Table PitchingTable{0.12f, 0.12f, 0.12f, 0.12f, 0.11f, 0.1f,  0.09f, 0.08f,
                              0.06f, 0.06f, 0.06f, 0.06f, 0.06f, 0.06f, 0.06f, 0.06f};

constexpr int kIdleLayer = 0;
constexpr int kLateLayer = 10; ///< Fades in over the second half of its stretch only.
constexpr int kTopLayer = EngineLayers::kCount - 1;
constexpr float kIdleVolume = 0.7f;
constexpr float kTopExtraPitch = 0.1f;

/// For a speed between the layer's minimum and maximum.
float pitchAt(int layer, float speed) {
    const float span = PitchingTable[layer];
    // Layer 1 runs from pitch 0.88 at 50 through 1 at 72 to 1.12 at 92.
    if (speed < NormalRpmTable[layer])
        return 1 - span + span * inverseLerp(MinRpmTable[layer], NormalRpmTable[layer], speed);
    return 1 + (layer == kTopLayer ? span + kTopExtraPitch : span) *
                   inverseLerp(NormalRpmTable[layer], MaxRpmTable[layer], speed);
}

/// Likewise.
float volumeAt(int layer, float speed) {
    if (speed >= NormalRpmTable[layer])
        return 1;
    const float fade = inverseLerp(MinRpmTable[layer], NormalRpmTable[layer], speed);
    return layer == kIdleLayer ? fade + kIdleVolume : layer == kLateLayer ? 2 * fade - 1 : fade;
}

} // namespace

float EngineLayers::recordedSpeed(int layer) {
    if (layer == kIdleLayer)
        return 1;
    // Both layers must sound alike where the lower one starts to fade out. For layer 1 that is at
    // 50.3, where the pitches are 1.12 and about 0.88, so it must be recorded at about 1.27 times
    // the idling speed.
    const float handover = MaxRpmTable[layer - 1];
    return recordedSpeed(layer - 1) * pitchAt(layer - 1, handover) / pitchAt(layer, handover);
}

void EngineLayers::play() {
    for (const Ref<AudioSource>& source : Audio)
        source->play();
}

void EngineLayers::mix(float engineRPM) {
    for (int layer = 0; layer < kCount; ++layer) {
        AudioSource& source = *Audio[layer];
        if (engineRPM < MinRpmTable[layer]) {
            // Equals the volume at which the idle layer's fade-in begins, so there is no jump at
            // its minimum.
            source.volume = layer == kIdleLayer ? kIdleVolume : 0;
        } else if (engineRPM <= MaxRpmTable[layer]) {
            source.volume = volumeAt(layer, engineRPM);
            source.pitch = pitchAt(layer, engineRPM);
        } else if (layer != kTopLayer) {
            // Layer 0 fades over (92 - 50.3) / 4, about 10.4, and reaches zero near 60.7. The top
            // layer has no next entry to read and keeps its last volume and pitch.
            const float fadeRange = (MaxRpmTable[layer + 1] - MaxRpmTable[layer]) / RangeDivider;
            source.volume = 1 - (engineRPM - MaxRpmTable[layer]) / fadeRange;
        }
    }
}

} // namespace rw
