/*
 * Fetches the game's synthesised effects and engine clips and examines their raw samples for
 * loudness, clipping and clicks. Loops are judged across the seam where the end meets the start,
 * other clips by how near to silence they begin and end.
 */
#include "content/sounds/sounds.hpp"

#include <gmock/gmock.h>

#include "vehicle/sound/engine_layers.hpp"

namespace rw::content {
namespace {

/// A click is a bend in the wave sharper than any that the sound makes by itself.
void expectCleanLoop(std::span<const float> wave) {
    // The second difference of three neighbours, wrapping past the end: 0, 1, 2 gives 0, but 0, 1,
    // 0 gives 2.
    const auto bend = [&](std::size_t i) {
        return std::abs(wave[i % wave.size()] - 2 * wave[(i + 1) % wave.size()] + wave[(i + 2) % wave.size()]);
    };
    float sharpest = 0;
    for (std::size_t i = 0; i + 2 < wave.size(); ++i)
        sharpest = std::max(sharpest, bend(i));
    // Just these two bends cross the seam, using samples n-2, n-1, 0 and n-1, 0, 1.
    EXPECT_LE(std::max(bend(wave.size() - 2), bend(wave.size() - 1)), sharpest);
}

void expectWellMade(const AudioClipPtr& clip, bool loop) {
    const std::span<const float> wave = clip->samples();
    EXPECT_TRUE(std::ranges::all_of(wave, [](float sample) { return std::abs(sample) < 1; }));
    EXPECT_GT(std::ranges::max(wave), 0.1f);
    if (loop)
        expectCleanLoop(wave);
    else
        EXPECT_LT(std::abs(wave.front()) + std::abs(wave.back()), 1e-3f);
}

TEST(Sounds, EveryEffectIsAudibleUnclippedAndWithoutAClickAtItsEnds) {
    for (int i = 0; i < int(Sound::Count); ++i) {
        SCOPED_TRACE(i);
        expectWellMade(soundClip(Sound(i)), isLoop(Sound(i)));
    }
}

TEST(Sounds, SoIsEveryEngine) {
    for (int i = 0; i < kCarSlotCount; ++i) {
        SCOPED_TRACE(i);
        const CarSlot slot = carSlotFrom(i);
        expectWellMade(engineStartClip(slot), false);
        if (isElectric(slot))
            expectWellMade(engineStopClip(slot), false);
        expectWellMade(engineLoopClip(slot), true);
        // One layer for each car, taken in turn, not each layer of each car.
        expectWellMade(engineLayerClip(slot, i % EngineLayers::kCount), true);
    }
}

} // namespace
} // namespace rw::content
