// Where elements lie on the screen. Nothing is kept from one question to the next, so scripts may write any field at
// any time, and a frame that asks nothing costs nothing.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/ui/canvas.hpp"

namespace rw::ui {

class Control;
struct ObjectParts;

/// A box on the screen: a rectangle in canvas units about its pivot, and the map from those to pixels.
struct BoxFrame {
    Rect rect;
    Vec2 origin;           ///< px
    glm::mat2 axes{1};     ///< px for each unit
    float canvasScale = 1; ///< The part of that which comes from the canvas.

    Vec2 toScreen(Vec2 local) const { return origin + axes * local; }
    Vec2 toLocal(Vec2 pixel) const { return edgeOn() ? Vec2(0) : inverse(axes) * (pixel - origin); }
    /// The pixel at a share of the rectangle.
    Vec2 pointAt(Vec2 share) const { return toScreen(rect.min() + rect.size() * share); }
    std::array<Vec2, 4> corners() const;
    Rect screenRect() const;
    bool edgeOn() const;
};

/// The frame of any object, active or not. One without a Box fills its parent.
BoxFrame frameOf(const Object& object);
/// Empty (no width or height) if they do not meet.
Rect intersection(Rect a, Rect b);

/// An image, text or control that shows.
struct Placed {
    Element* element = nullptr;
    BoxFrame frame;
    Rect clip; ///< px
    float alpha = 1;
    bool interactable = true; ///< As far as groups decide.
    bool takesPointers = true;

    Control* control() const;
    /// It is a control or a blocking graphic, and lies under that pixel.
    bool stopsPointerAt(Vec2 pixel) const;
};

/// The canvases of a scene, flattened on request into a list from back to front.
class Layout {
public:
    /// For drawing, held buttons sink and disabled controls dim.
    enum class Purpose { Hits, Drawing };

    void add(Canvas& canvas);
    /// Valid until the next call, and until anything is destroyed.
    std::span<const Placed> update(Purpose purpose = Purpose::Hits);
    std::span<const Placed> placed() const { return placed_; }
    /// Of the last update: the topmost element that stops a pointer there, or null.
    const Placed* hit(Vec2 pixel) const;

private:
    void visit(const Object& object, const ObjectParts& parts, Placed state);

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Placed> placed_;
    Purpose purpose_ = Purpose::Hits;
};

} // namespace rw::ui
