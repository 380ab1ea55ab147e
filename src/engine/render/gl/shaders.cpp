/*
 * Builds shader programs from asset files, one for each variant, and sets their uniforms.
 * ShaderLibrary::use() finds or builds the program and makes it current; Program's constructor
 * puts defines before the sources, compiles, links and looks up the uniforms. The set() methods
 * write to the program in use, so use() must come before them. Failures to compile or link throw
 * with the driver's log.
 */
#include "engine/render/gl/shaders.hpp"

#include <GLES3/gl3.h>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"

namespace rw::gl {
namespace {

struct Files {
    const char* vertex;
    const char* fragment;
};

// In the order of their enumerations.
constexpr Files kFiles[] = {{"surface.vert", "surface.frag"},   {"shadow.vert", "shadow.frag"},
                            {"quad.vert", "quad.frag"},         {"screen.vert", "sky.frag"},
                            {"screen.vert", "reflection.frag"}, {"screen.vert", "smooth.frag"}};
// The place in this list is the bit in a variant's features, so the order matters.
constexpr const char* kFeatures[] = {
    "TEXTURE", "EMISSION_MAP", "CUTOUT", "BLEND", "SKIN",  "SHADOW", "SOFT_SHADOW", "UNLIT",      "GLOSS", "PAINT",
    "GLASS",   "WATER",        "FLOOR",  "DAY",   "NIGHT", "SPACE",  "STUDIO",      "FAR_SHADOW", "SCALED"};
constexpr const char* kUniforms[] = {"uModel",     "uNormalMatrix", "uBones",    "uProjection", "uUvTransform",
                                     "uColor",     "uEmission",     "uFinish",   "uWave",       "uWaveColor",
                                     "uWavesBase", "uLamps",        "uLampCount"};
// The place in this list is also the texture unit that the sampler reads.
constexpr const char* kSamplers[] = {"uTexture",       "uEmissionMap", "uShadowMap", "uFarShadowMap",
                                     "uReflectionMap", "uNoise",       "uFloorImage"};
// Checks the lengths alone; the order must be kept by hand.
static_assert(std::size(kUniforms) == std::size_t(Uniform::Count) &&
              std::size(kSamplers) == std::size_t(Sampler::Count));

std::string assetOf(std::string_view file) {
    return format("shaders/{}", file);
}

/// GLSL has no includes of its own.
std::string sourceOf(std::string_view file) {
    constexpr std::string_view kInclude = "#include \"";
    std::string source = readAsset(assetOf(file));
    for (std::size_t at; (at = source.find(kInclude)) != std::string::npos;) {
        const std::size_t name = at + kInclude.size(), end = source.find('"', name);
        // Included text may include more, to any depth, but files must not include each other in a
        // circle.
        source.replace(at, end + 1 - at, sourceOf(source.substr(name, end - name)));
    }
    return source;
}

void attachStage(GLuint program, GLenum stage, std::string_view file, const Variant& variant) {
    // The version must stand on the first line, so the defines follow it and the file comes last.
    // VARYING lets both stages share one declaration, written by the first and read by the second.
    std::string source = format("#version 300 es\nprecision highp float;\n#define VARYING {}\n#define LAMPS {}\n",
                                stage == GL_VERTEX_SHADER ? "out" : "in", variant.lamps);
    // Features of 5, binary 101, define TEXTURE and CUTOUT.
    for (std::size_t bit = 0; bit < std::size(kFeatures); ++bit)
        if (variant.features >> bit & 1)
            source += format("#define {}\n", kFeatures[bit]);
    source += sourceOf(file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lives as long as the program.
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[2048] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw AssetError(assetOf(file), log);
    }
}

} // namespace

// If a stage or the link throws, the member handle still deletes the program.
Program::Program(const Variant& variant) {
    const Files& files = kFiles[std::size_t(variant.shader)];
    attachStage(handle_, GL_VERTEX_SHADER, files.vertex, variant);
    attachStage(handle_, GL_FRAGMENT_SHADER, files.fragment, variant);
    glLinkProgram(handle_);
    GLint linked = 0;
    glGetProgramiv(handle_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[2048] = "";
        glGetProgramInfoLog(handle_, sizeof log, nullptr, log);
        throw AssetError(assetOf(files.fragment), log);
    }

    // glUniform1i below writes to the program in use.
    glUseProgram(handle_);
    // A uniform that this variant lacks gets location -1, which OpenGL ignores when it is set, so
    // callers need not ask.
    for (std::size_t i = 0; i < locations_.size(); ++i)
        locations_[i] = glGetUniformLocation(handle_, kUniforms[i]);
    for (std::size_t unit = 0; unit < std::size(kSamplers); ++unit)
        glUniform1i(glGetUniformLocation(handle_, kSamplers[unit]), GLint(unit));
}

void Program::set(Uniform uniform, const Mat3& value) const {
    glUniformMatrix3fv(locations_[std::size_t(uniform)], 1, GL_FALSE, &value[0].x);
}

void Program::set(Uniform uniform, int value) const {
    glUniform1i(locations_[std::size_t(uniform)], value);
}

// Takes the address of the first value, so the span must not be empty; the same holds for matrices
// below.
void Program::set(Uniform uniform, std::span<const Vec4> values) const {
    glUniform4fv(locations_[std::size_t(uniform)], GLsizei(values.size()), &values[0].x);
}

void Program::set(Uniform uniform, std::span<const Mat4> values) const {
    glUniformMatrix4fv(locations_[std::size_t(uniform)], GLsizei(values.size()), GL_FALSE, &values[0][0].x);
}

const Program& ShaderLibrary::use(const Variant& variant) {
    // Compiles only when the key is new, so the first use of a variant is the slow one.
    const Program& program = programs_.try_emplace(variant.key(), variant).first->second;
    // Skips the call when the program is already in use. This holds as long as programs are
    // switched here; the constructor switches too, but its new program never equals `current_`.
    if (current_ != &program)
        glUseProgram(program.name());
    current_ = &program;
    return program;
}

} // namespace rw::gl
