/*
 * Makes and deletes OpenGL names, choosing the call by kind. The kind is kept for the whole life
 * of a handle because the destructor must pick the delete call that matches.
 */
#include "engine/render/gl/handle.hpp"

#include <GLES3/gl3.h>

namespace rw::gl {

Handle::Handle(Kind kind) : kind_(kind) {
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name_); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
    case Kind::Texture: glGenTextures(1, &name_); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
    case Kind::Query: glGenQueries(1, &name_); break;
    case Kind::Program: name_ = glCreateProgram(); break;
    }
}

Handle::~Handle() {
    // Handles that were made by default or moved from hold 0 and own nothing.
    if (name_ == 0)
        return;
    switch (kind_) {
    case Kind::Buffer: glDeleteBuffers(1, &name_); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name_); break;
    case Kind::Texture: glDeleteTextures(1, &name_); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
    case Kind::Query: glDeleteQueries(1, &name_); break;
    case Kind::Program: glDeleteProgram(name_); break;
    }
}

} // namespace rw::gl
