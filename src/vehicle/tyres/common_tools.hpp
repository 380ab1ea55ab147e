// The bias curve: it keeps 0 and 1 where they are, and takes 0.5 to the bias.
#pragma once

namespace rw::Zorvik2::CommonTools {

/// Remembers the last bias, to spare its logarithm.
struct BiasLerpContext {
    float lastBias = -1;
    float lastExponent = 0;
};

float BiasRaw(float x, float bias);
float BiasWithContext(float x, float bias, BiasLerpContext& context);
/// For -1..1, and mirrored for a bias above 0.5, so that it never starts with an infinite slope.
float BiasedLerp(float x, float bias, BiasLerpContext& context);
float BiasedLerp(float x, float bias);

} // namespace rw::Zorvik2::CommonTools
