/*
 * Draws a frame: photographs that were ordered, then cameras with a texture as target, then
 * cameras on the screen, and last the overlay. The world goes straight into the window when size
 * and quality allow; otherwise it goes into picture_, which present brings to the window. State
 * holds the GPU objects and a frame counter, which is compared with the marks on target textures
 * to decide which of them are due again. The overlay is drawn at the window's size, whatever the
 * world's.
 */
#include "engine/render/renderer.hpp"

#include <GLES3/gl3.h>

#include "engine/render/gl/world_pass.hpp"
#include "engine/render/photographs.hpp"
#include "engine/scene/game.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/display.hpp"

namespace rw {
namespace {

/// How often the copies of dead meshes and textures are freed, besides at every change of scene.
constexpr std::uint64_t kSweepInterval = 120; // frames
/// A picture that was only seen at less than this share of its own size, such as a mirror's on a car far off, is
/// drawn again only after so many frames.
constexpr float kSmallShare = 0.25f;
constexpr std::uint64_t kSmallPictureInterval = 24; // frames

bool covers(const Rect& outer, const Rect& inner) {
    return all(lessThanEqual(outer.min(), inner.min())) && all(greaterThanEqual(outer.max(), inner.max()));
}

/// The window's shape, as large as fits inside the render size; never larger than the window.
Int2 worldSizeOf(const Display& display) {
    // A window of 1920 by 1080 with a render size of 1280 by 960 fits by 0.667 and 0.889; the
    // smaller gives 1280 by 720.
    const Vec2 fit = Vec2(display.renderSize.value_or(display.size)) / Vec2(display.size);
    return glm::max(Int2(glm::round(Vec2(display.size) * std::min({fit.x, fit.y, 1.0f}))), 1);
}

// Reads whichever framebuffer is bound, so the caller binds it first. OpenGL delivers the bottom
// row first, so the rows are swapped in pairs; the middle one of an odd height stays.
Bitmap readBoundPicture(Int2 size) {
    Bitmap picture(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + size.x, &picture.at(0, size.y - 1 - y));
    // Blending may leave any alpha behind, so the picture is made opaque.
    for (Bitmap::Pixel& pixel : picture.pixels)
        pixel.w = 255;
    return picture;
}

} // namespace

class Renderer::State {
public:
    RenderStats draw(Scene& scene, const Overlay& overlay) {
        const Display& display = scene.game().display();
        device_.stats = {};
        ++device_.frame;
        windowSize_ = display.size;
        // A window without area has nothing to draw into, and worldSizeOf would divide by zero.
        if (windowSize_.x <= 0 || windowSize_.y <= 0)
            return {};
        // exchange stores the new serial and returns the old one, so a change is reported once.
        const bool isNewScene = std::exchange(sceneSerial_, scene.game().sceneSerial()) != scene.game().sceneSerial();
        if (isNewScene)
            world_.changeScene();
        if (isNewScene || device_.frame % kSweepInterval == 0) {
            // Dropping unused lettering first releases its textures, so that the sweep right after
            // can find them dead.
            world_.forgetUnusedText();
            device_.resources.sweep();
        }

        drawWorld(scene, display);
        quads_.drawOverlay(overlay, windowSize_);
        device_.stats.resources = int(device_.resources.count());
        return device_.stats;
    }

    Int2 windowSize() const { return windowSize_; }

private:
    void drawWorld(Scene& scene, const Display& display) {
        // A GPU multisamples almost for free. In software it costs even the showroom a quarter of its frame.
        Quality quality = Quality::ofLevel(display.qualityLevel, device_.capabilities.hasGpu);
        // With a GPU shadows are soft even at levels that leave it out, while samples are limited
        // to what the device offers.
        quality.softShadows |= device_.capabilities.hasGpu;
        quality.samples = std::min(quality.samples, device_.capabilities.maxSamples);
        const Int2 size = worldSizeOf(display);
        // The list is emptied before the first delivery, so an order placed by a deliver callback
        // waits for the next frame.
        for (const Photographs::Order& order : std::exchange(scene.shared<Photographs>().orders, {}))
            if (order.camera)
                order.deliver(photograph(scene, *order.camera, order.size, quality));
        chooseCameras(scene, quality);
        if (!screenCameras_.empty() || !targetCameras_.empty())
            world_.beginFrame(scene, quality);
        // Screen cameras are sorted, so the front one is drawn first. Unless it covers the whole
        // area, the rest of the frame is cleared to black.
        const bool fillsScreen = !screenCameras_.empty() && covers(screenCameras_.front()->viewport, {0, 0, 1, 1});
        if (!screenCameras_.empty())
            world_.prepareMainView(screenView(*screenCameras_.front(), size));
        // Targets come before the screen, so that a mirror in view shows this frame's picture.
        // They bind framebuffers of their own, which is why the window or picture_ is bound only
        // afterwards.
        for (const Camera* camera : targetCameras_)
            drawTarget(*camera);

        // Scaling, multisampling and smoothing all need a picture in between; without them a copy
        // is saved.
        const bool direct =
            screenCameras_.empty() || (size == windowSize_ && quality.samples == 0 && !quality.smoothEdges);
        if (direct) {
            bindWindow();
        } else {
            picture_.reshape(gl::Framebuffer::Kind::ColorAndDepth, size, quality.samples);
            picture_.bind();
        }
        if (!fillsScreen)
            device_.clear(kBlack);
        for (const Camera* camera : screenCameras_)
            drawOnScreen(*camera, size);
        if (!direct)
            present(quality.smoothEdges && quality.samples == 0);
    }

    Bitmap photograph(Scene& scene, const Camera& camera, Int2 size, const Quality& quality) {
        world_.beginFrame(scene, quality);
        View view = world_.viewOf(camera, size);
        view.distanceScale = 0;
        // The film lives for this call only, and the pixels are read while it is still bound.
        gl::Framebuffer film;
        film.reshape(gl::Framebuffer::Kind::ColorAndDepth, size);
        film.bind();
        world_.draw(view, false);
        return readBoundPicture(size);
    }

    void chooseCameras(const Scene& scene, const Quality& quality) {
        screenCameras_.clear();
        targetCameras_.clear();
        for (const Camera* camera : Camera::runningIn(scene)) {
            if (!camera->target) {
                if (camera->viewport.width > 0 && camera->viewport.height > 0)
                    screenCameras_.push_back(camera);
            } else if (camera->target->isRenderTarget() &&
                       isWanted(device_.resources.texture(camera->target), quality)) {
                targetCameras_.push_back(camera);
            }
        }
        // Cameras of equal depth fall back on their order, which keeps the sequence the same from
        // frame to frame.
        const auto byDepth = [](const Camera* camera) { return std::pair(camera->depth, camera->order()); };
        std::ranges::sort(screenCameras_, {}, byDepth);
        std::ranges::sort(targetCameras_, {}, byDepth);
        // A camera goes if a single later one covers its whole viewport, as its picture would be
        // painted over. A small view above a full one stays, while one beneath it is removed.
        // erase returns the next element, so only the other case steps on.
        for (auto camera = screenCameras_.begin(); camera != screenCameras_.end();) {
            const auto coversIt = [&](const Camera* later) { return covers(later->viewport, (*camera)->viewport); };
            camera =
                std::any_of(camera + 1, screenCameras_.end(), coversIt) ? screenCameras_.erase(camera) : camera + 1;
        }
    }

    bool isWanted(const gl::GpuTexture& target, const Quality& quality) const {
        // A frame number of 0 marks a target that has not been drawn yet; it is drawn even if
        // nobody has seen it, so that it has a picture to show.
        if (target.drawnIn == 0)
            return true;
        // Only the previous frame can tell whether a target is seen, since this one is not drawn
        // yet. A mirror coming into view therefore shows its old picture for a frame.
        if (target.shownIn + 1 != device_.frame)
            return false;
        // The measure is the diagonal: for 512 by 512 pixels it is about 724, so below 181 the
        // picture counts as small.
        const bool isSmall = target.shownAcross < kSmallShare * length(Vec2(target.target.size()));
        const std::uint64_t interval =
            std::max<std::uint64_t>(quality.pictureInterval, isSmall ? kSmallPictureInterval : 1);
        // With an interval of 6, a target drawn in frame 100 is due in frame 106.
        return device_.frame - target.drawnIn >= interval;
    }

    View screenView(const Camera& camera, Int2 screenSize) const {
        // At least one pixel each way, even where a narrow viewport rounds to nothing.
        return world_.viewOf(camera, glm::max(Int2(glm::round(camera.pixelArea(screenSize).size())), 1));
    }

    void drawTarget(const Camera& camera) {
        gl::GpuTexture& texture = device_.resources.texture(camera.target);
        texture.drawnIn = device_.frame;
        texture.target.bind();
        world_.draw(world_.viewOf(camera, texture.target.size()), false);
    }

    void drawOnScreen(const Camera& camera, Int2 screenSize) {
        const View view = screenView(camera, screenSize);
        const Int2 corner = glm::round(camera.pixelArea(screenSize).min());
        glViewport(corner.x, corner.y, view.size.x, view.size.y);
        glScissor(corner.x, corner.y, view.size.x, view.size.y);
        // The viewport does not confine a clear, but the scissor does, so a partial view cannot
        // wipe its neighbours.
        if (view.size != screenSize)
            glEnable(GL_SCISSOR_TEST);
        // Only the front camera's view was handed to prepareMainView, so only it is drawn as the
        // main one.
        world_.draw(view, &camera == screenCameras_.front());
        glDisable(GL_SCISSOR_TEST);
    }

    void present(bool smoothEdges) {
        // Multisampled contents must be resolved before they can be read as an ordinary texture.
        picture_.resolve();
        bindWindow();
        if (!smoothEdges) {
            quads_.copy(picture_.texture());
            return;
        }
        const gl::Program& program =
            device_.shaders.use({gl::Shader::Smooth, picture_.size() == windowSize_ ? 0u : gl::kScaled});
        // The first two values are the size of one pixel in texture coordinates, such as 1/1280
        // and 1/720.
        program.set(gl::Uniform::UvTransform, Vec4(1.0f / Vec2(picture_.size()), 0, 0));
        device_.bind(gl::Sampler::Texture, picture_.texture());
        device_.apply({});
        device_.fillViewport();
    }

    void bindWindow() const {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, windowSize_.x, windowSize_.y);
    }

    // Declared first because the passes below keep to this device: it is built before them and
    // destroyed after them.
    gl::Device device_;
    gl::QuadPass quads_{device_};
    gl::WorldPass world_{device_, quads_};
    gl::Framebuffer picture_; ///< The world, when it does not go straight into the window.
    std::vector<const Camera*> screenCameras_, targetCameras_;
    Int2 windowSize_{0, 0};
    int sceneSerial_ = 0;
};

Renderer::Renderer() : state_(std::make_unique<State>()) {}

// Defined here, where State is complete, as the unique_ptr needs for deleting it.
Renderer::~Renderer() = default;

RenderStats Renderer::draw(Scene& scene, const Overlay& overlay) {
    return state_->draw(scene, overlay);
}

void Renderer::finish() {
    glFinish();
}

Bitmap Renderer::readScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The size is that of the last draw; before the first one it is 0 by 0.
    return readBoundPicture(state_->windowSize());
}

} // namespace rw
