/*
 * Gives OpenGL names a single, movable owner, so that each is deleted once.
 */
#pragma once

#include <utility>

namespace rw::gl {

/// Owns one OpenGL name.
class Handle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Query, Program };

    Handle() = default;
    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept : kind_(other.kind_), name_(std::exchange(other.name_, 0)) {}
    // Swapping leaves the old name with `other`, whose destructor frees it.
    Handle& operator=(Handle&& other) noexcept {
        std::swap(kind_, other.kind_);
        std::swap(name_, other.name_);
        return *this;
    }
    ~Handle();

    operator unsigned() const { return name_; }

private:
    Kind kind_ = Kind::Buffer;
    unsigned name_ = 0;
};

} // namespace rw::gl
