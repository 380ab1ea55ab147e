#pragma once

#include "engine/render/texture.hpp"

namespace rw::content {

/// The side of the square that coursePicture shows, in the units of CourseMarker::onMap, about their origin.
inline constexpr float kCoursePictureSpan = 1040;

/// The course from above, drawn from its plan, with the way of one stage marked.
TexturePtr coursePicture(int stage);

} // namespace rw::content
