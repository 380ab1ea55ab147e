/*
 * Builds a texture that can be drawn into, and beside it a multisampled twin if samples are asked
 * for. reshape() makes both, bind() picks the twin where there is one, and resolve() copies its
 * colour into the texture. Without samples the drawing goes straight to the texture.
 */
#include "engine/render/gl/framebuffer.hpp"

#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/core/log.hpp"

namespace rw::gl {
namespace {

Handle boundFramebuffer() {
    Handle framebuffer(Handle::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

Handle attachedRenderbuffer(GLenum attachment, GLenum storage, Int2 size, int samples) {
    Handle buffer(Handle::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

Handle attachedTexture(bool isShadow, Int2 size) {
    Handle texture(Handle::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (isShadow) {
        // In OpenGL ES 3 a depth texture may be filtered linearly only while it compares, so this
        // mode and the filter below belong together.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    // The default filter expects mipmaps, which these textures do not have.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, isShadow ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture, 0);
    return texture;
}

} // namespace

void Framebuffer::reshape(Kind kind, Int2 size, int samples) {
    if (size == size_ && samples == samples_)
        return;
    *this = {};
    // The assignment above swapped the old names into a temporary, which has freed them by now.
    // The binding is read after that, so it cannot name a framebuffer that was just deleted.
    size_ = size;
    samples_ = samples;
    // A target may be first asked for in the middle of drawing another.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);

    framebuffer_ = boundFramebuffer();
    texture_ = attachedTexture(kind == Kind::Shadow, size);
    const Vec4 clear(0.35f, 0.38f, 0.42f, 1);
    if (kind != Kind::Shadow)
        glClearBufferfv(GL_COLOR, 0, &clear.x);
    if (samples > 0) {
        sampledFramebuffer_ = boundFramebuffer();
        sampledColor_ = attachedRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    }
    // Attaches to whichever framebuffer was bound last. With samples that is the twin, whose
    // colour and depth must have equal sample counts.
    if (kind == Kind::ColorAndDepth)
        depth_ = attachedRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(format("the graphics driver cannot draw a picture of {} by {}", size.x, size.y));
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

void Framebuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? sampledFramebuffer_ : framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

void Framebuffer::resolve() const {
    if (samples_ == 0)
        return;
    // Copies colour alone, and leaves different framebuffers bound for reading and drawing, so
    // call bind() before drawing into the samples again.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace rw::gl
