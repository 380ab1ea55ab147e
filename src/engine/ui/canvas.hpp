// The frame of the retained interface. Canvas units run right and up. An element is an object below a canvas with a
// Box; elements are drawn in tree order, later ones on top, and are hit in the reverse.
#pragma once

#include <array>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace rw::ui {

/// The base of the components that the interface lays out, draws or hits.
class Element : public Component {
public:
    enum class Kind { Canvas, Box, Group, Mask, Stack, Image, Text, Control };

    Kind kind() const { return kind_; }

protected:
    explicit Element(Kind kind) : Component(Family::InterfaceElement), kind_(kind) {}

private:
    Kind kind_;
};

/// The root of an interface, covering the screen. It scales a layout made for `referenceSize` to the real one.
class Canvas final : public Element {
public:
    Canvas() : Element(Kind::Canvas) {}

    Vec2 referenceSize{1280, 720};
    /// 0 keeps the reference width, 1 the reference height.
    float matchHeight = 1;
    /// Ignores `matchHeight` and scales so that the whole reference size always fits.
    bool expand = true;
    int sortOrder = 0; ///< Higher is on top.
    bool receivesPointers = true;

    /// Pixels for each canvas unit.
    float scale() const;
    Vec2 size() const; ///< Canvas units

    void onCreate() override;
};

/// Where a box hangs in its parent. Anchors and pivot are shares, (0, 0) bottom left to (1, 1) top right.
struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;       ///< Of the pivot, from the anchors.
    Vec2 size{100, 100}; ///< Added to the span between the anchors.

    /// A box of fixed size whose own `anchor` point lies `offset` from the parent's.
    static Placement at(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }
    /// The whole parent, less a margin all round.
    static Placement fill(float margin = 0) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, Vec2(-2 * margin)}; }
};

inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeftEdge{0, 0.5f}, kCentre{0.5f, 0.5f}, kRightEdge{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};

/// The rectangle of an element. Its object's transform applies on top of the placement, about the pivot: the local
/// position shifts it, a z angle turns it anticlockwise, the scale scales it, and turned edge-on about x or y it is
/// neither seen nor hit.
class Box final : public Element {
public:
    explicit Box(const Placement& placement = {}) : Element(Kind::Box), placement(placement) {}

    Placement placement;
    /// Stops at the edge of the screen, however far it is moved.
    bool staysOnScreen = false;

    Vec2 size() const; ///< Canvas units
    /// Pixels from the bottom left: the upright rectangle round its corners.
    Rect screenRect() const;
    /// From pixels to canvas units about the pivot, and back.
    Vec2 toLocal(Vec2 pixel) const;
    Vec2 toScreen(Vec2 local) const;
};

/// Fades or locks everything at and below its object.
class Group final : public Element {
public:
    Group() : Element(Kind::Group) {}

    float alpha = 1;
    bool interactable = true;
    bool blocksPointers = true;
};

/// Cuts everything below its object to its box, for drawing and for hits.
class Mask final : public Element {
public:
    Mask() : Element(Kind::Mask) {}
};

/// Lines up the active children of its object. Across a single line, each keeps its own placement.
class Stack final : public Element {
public:
    enum class Direction { Right, Left, Down, Up };

    Stack() : Element(Kind::Stack) {}

    Direction direction = Direction::Right;
    float spacing = 8;
    bool centred = false;
    /// Children in a line before the next line begins; 0 for no limit.
    int wrapAfter = 0;
    /// Its box grows and shrinks with the line, or with the number of lines if it wraps.
    bool fitsContent = false;
};

} // namespace rw::ui
