#pragma once

#include "engine/render/overlay.hpp"
#include "engine/ui/atlas.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/layout.hpp"

namespace rw::ui {

/// Turns placed images and texts into the triangles of an overlay.
class Painter {
public:
    /// Empties the overlay. `time` is in seconds, for carets.
    Painter(Overlay& overlay, Atlas& atlas, double time);

    void paint(const Placed& placed);

private:
    /// A convex piece of the current element, in its canvas units.
    struct Polygon;

    void setFrame(const BoxFrame& frame);
    void paintImage(const Image& image, float alpha);
    void paintText(const Text& text, float alpha);
    void paintGlyphs(const TextLayout& layout, FontWeight weight, Vec2 shift);
    void paintIcon(const std::string& name, Rect area, bool keepAspect);
    void paintRounded(Rect area, float radius, float stroke = 0);
    void paintEntry(const Atlas::Entry& entry, Vec2 corner, Vec2 unitsPerPixel);
    void paintQuad(Rect area, Rect uv);
    void paintFilledPart(const Polygon& polygon);
    void emit(const Polygon& polygon);
    void useTexture(const TexturePtr& texture);
    /// The nearest point on a pixel's corner, where that makes the element sharper.
    Vec2 snapped(Vec2 local) const;

    Overlay& overlay_;
    Atlas& atlas_;
    TexturePtr atlasTexture_;
    double time_;

    // The element being painted.
    BoxFrame frame_;
    Rect clip_;
    Color color_;
    float density_ = 1; ///< Atlas pixels for each of its units.
    bool pixelExact_ = false;
    const Image* filled_ = nullptr;
};

} // namespace rw::ui
