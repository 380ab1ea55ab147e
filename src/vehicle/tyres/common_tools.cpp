/*
 * Bends a value between 0 and 1 along a power curve whose exponent is -log2 of the bias, and lets
 * a context carry that exponent from one call to the next.
 */
#include "vehicle/tyres/common_tools.hpp"

#include "engine/core/math.hpp"

namespace rw::Zorvik2::CommonTools {

float BiasRaw(float x, float bias) {
    BiasLerpContext context;
    return BiasWithContext(x, bias, context);
}

float BiasWithContext(float x, float bias, BiasLerpContext& context) {
    if (x <= 0 || x >= 1)
        return clamp01(x);
    if (bias <= 0 || bias >= 1)
        return clamp01(bias);
    if (bias == 0.5f)
        return x;
    // A bias of 0.25 gives the exponent 2, so 0.5 becomes 0.25. The guards above keep the
    // logarithm finite and above 0.
    if (bias != context.lastBias)
        context = {bias, -std::log2(bias)};
    return std::pow(x, context.lastExponent);
}

float BiasedLerp(float x, float bias, BiasLerpContext& context) {
    const float size = std::abs(x);
    return sign(x) *
           (bias > 0.5f ? 1 - BiasWithContext(1 - size, 1 - bias, context) : BiasWithContext(size, bias, context));
}

float BiasedLerp(float x, float bias) {
    BiasLerpContext context;
    return BiasedLerp(x, bias, context);
}

} // namespace rw::Zorvik2::CommonTools
