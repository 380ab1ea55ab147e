/*
 * Paints the sky and its reflection map with viewport-filling draws, each with the shader variant
 * for the environment's kind of sky. The constructor uploads and binds the noise texture once;
 * updateReflections() repaints only when the environment differs from reflected_, which is empty
 * at first, so the first call paints.
 */
#include "engine/render/gl/sky_pass.hpp"

#include <GLES3/gl3.h>

#include "engine/core/assets.hpp"
#include "engine/render/stock_textures.hpp"

namespace rw::gl {
namespace {

constexpr int kReflectionMapSize = 512; // px

std::uint32_t featureOf(const Environment& environment) {
    constexpr Feature kOfSky[] = {kDay, kNight, kSpace, kStudio};
    // The array is indexed by the enum's value, so its order has to follow that of the sky kinds.
    return kOfSky[std::size_t(environment.sky)];
}

} // namespace

SkyPass::SkyPass(Device& device) : device_(device) {
    const auto noise = cached<Bitmap>("engine/noise", stock::noise);
    noise_ = uploadPixels(noise->size, noise->pixels.data(), {});
    device_.bind(Sampler::Noise, noise_);
}

void SkyPass::updateReflections(const Environment& environment) {
    if (reflected_ == environment)
        return;
    reflected_ = environment;
    reflections_.reshape(Framebuffer::Kind::Color, Int2(kReflectionMapSize));
    reflections_.bind();
    device_.shaders.use({Shader::Reflection, featureOf(environment)});
    device_.apply({});
    device_.fillViewport();

    glBindTexture(GL_TEXTURE_2D, reflections_.texture());
    // The smaller levels are made from the painted one, so this has to follow the drawing.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    device_.capabilities.hasGpu ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    device_.bind(Sampler::ReflectionMap, reflections_.texture());
}

void SkyPass::draw(const View& view, const Environment& environment) {
    const Program& program = device_.shaders.use({Shader::Sky, featureOf(environment)});
    const float spread = view.camera->orthographicSize ? 0.5f / *view.camera->orthographicSize : 1;
    // The columns turn a screen position into a direction: with a projection scale of 1, the top
    // edge looks along up + forward, 45 degrees up.
    program.set(Uniform::NormalMatrix, Mat3(view.right * (spread / view.projection[0][0]),
                                            view.up * (spread / view.projection[1][1]), view.forward));
    device_.apply({.depth = DrawState::Depth::Test});
    device_.fillViewport();
}

} // namespace rw::gl
