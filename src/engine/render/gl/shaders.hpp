#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>

#include "engine/core/math.hpp"
#include "engine/render/gl/handle.hpp"

namespace rw::gl {

/// A pair of files in assets/shaders.
enum class Shader : std::uint8_t { Surface, Shadow, Quad, Sky, Reflection, Smooth };

/// Each is a preprocessor symbol of the shaders: kEmissionMap defines EMISSION_MAP.
enum Feature : std::uint32_t {
    kTexture = 1 << 0,
    kEmissionMap = 1 << 1,
    kCutout = 1 << 2,
    kBlend = 1 << 3,
    kSkin = 1 << 4,
    kShadow = 1 << 5,
    kSoftShadow = 1 << 6,
    kUnlit = 1 << 7,
    kGloss = 1 << 8,
    kPaint = 1 << 9,
    kGlass = 1 << 10,
    kWater = 1 << 11,
    kFloor = 1 << 12,
    kDay = 1 << 13,
    kNight = 1 << 14,
    kSpace = 1 << 15,
    kStudio = 1 << 16,
    kFarShadow = 1 << 17,
    kScaled = 1 << 18,
};

/// One specialised form of a shader.
struct Variant {
    Shader shader = Shader::Surface;
    std::uint32_t features = 0;
    int lamps = 0;

    std::uint32_t key() const { return features << 8 | std::uint32_t(lamps) << 3 | std::uint32_t(shader); }
};

/// Uniform::Model is uModel in the shaders.
enum class Uniform {
    Model,
    NormalMatrix,
    Bones,
    Projection,
    UvTransform,
    Color,
    Emission,
    Finish,
    Wave,
    WaveColor,
    WavesBase,
    Lamps,
    LampCount,
    Count,
};

/// The texture unit of each sampler: Sampler::Noise is uNoise.
enum class Sampler { Texture, EmissionMap, ShadowMap, FarShadowMap, ReflectionMap, Noise, FloorImage, Count };

/// The vertex attributes' locations.
enum Attribute : unsigned { kPosition, kNormal, kUv, kColor, kBones, kWeights };

class Program {
public:
    /// Compiles it and leaves it in use. Throws an AssetError with the compiler's words.
    explicit Program(const Variant& variant);

    unsigned name() const { return handle_; }
    // For the program in use. A uniform that this variant lacks is ignored.
    void set(Uniform uniform, const Vec4& value) const { set(uniform, std::span(&value, 1)); }
    void set(Uniform uniform, const Mat4& value) const { set(uniform, std::span(&value, 1)); }
    void set(Uniform uniform, const Mat3& value) const;
    void set(Uniform uniform, int value) const;
    void set(Uniform uniform, std::span<const Vec4> values) const;
    void set(Uniform uniform, std::span<const Mat4> values) const;

private:
    Handle handle_{Handle::Kind::Program};
    std::array<int, std::size_t(Uniform::Count)> locations_{};
};

/// Compiles variants when they are first needed.
class ShaderLibrary {
public:
    const Program& use(const Variant& variant);

private:
    std::unordered_map<std::uint32_t, Program> programs_;
    const Program* current_ = nullptr;
};

} // namespace rw::gl
