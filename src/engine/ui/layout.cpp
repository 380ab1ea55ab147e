/*
 * Turns the object trees under the canvases into a flat list of elements, each with its frame,
 * clip, opacity and pointer flags. Layout::update sorts the canvases and visits each tree, parents
 * before children, so that later entries lie on top; hit searches the list from its end.
 * ChildFrames works out the children's frames in order and, in a stack, lets a StackCursor move
 * them into line. A frame maps local units, measured from the pivot, to pixels from the bottom
 * left of the screen.
 */
#include "engine/ui/layout.hpp"

#include "engine/scene/game.hpp"
#include "engine/scene/object.hpp"
#include "engine/services/display.hpp"
#include "engine/ui/controls.hpp"

namespace rw::ui {

/// The enabled elements of one object, found in one pass over its components.
struct ObjectParts {
    // Kinds up to Box in the enum count even when disabled. If an object has two elements of a
    // kind, the later one wins.
    explicit ObjectParts(const Object& object) {
        for (const auto& component : object.components())
            if (component->family() == Component::Family::InterfaceElement)
                if (auto* element = static_cast<Element*>(component.get());
                    element->enabled() || element->kind() <= Element::Kind::Box)
                    byKind[std::size_t(element->kind())] = element;
    }

    Element* of(Element::Kind kind) const { return byKind[std::size_t(kind)]; }
    bool none() const {
        return std::ranges::none_of(byKind, [](const Element* element) { return element; });
    }
    Canvas* canvas() const { return static_cast<Canvas*>(of(Element::Kind::Canvas)); }
    Box* box() const { return static_cast<Box*>(of(Element::Kind::Box)); }
    Group* group() const { return static_cast<Group*>(of(Element::Kind::Group)); }
    Stack* stack() const { return static_cast<Stack*>(of(Element::Kind::Stack)); }
    Control* control() const { return static_cast<Control*>(of(Element::Kind::Control)); }
    Placement placement() const { return box() ? box()->placement : Placement::fill(); }

    // Indexed by kind, so Control has to stay the last kind in the enum.
    std::array<Element*, std::size_t(Element::Kind::Control) + 1> byKind{};
};

namespace {

constexpr float kPressedScale = 0.94f;
constexpr float kDisabledAlpha = 0.42f;

Rect rectAt(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, size.x, size.y};
}

Vec2 sizeIn(Vec2 parentSize, const ObjectParts& parts);

/// Hands out the places of a stack's children, one after another.
class StackCursor {
public:
    StackCursor(const Stack& stack, Rect area)
        : stack_(stack), area_(area),
          along_(stack.direction == Stack::Direction::Right || stack.direction == Stack::Direction::Left ? 0 : 1),
          across_(1 - along_) {}

    /// Moves past a child of that size, and returns its distance from where the stack starts.
    Vec2 advance(Vec2 size) {
        // With wrapAfter 3, spacing 10 and children of 50 by 20 in a row, the offsets are 0, 60
        // and 120 along the row, and the fourth child starts at 0 again, 20 + 10 = 30 across. A
        // line is as thick as its thickest child, since the extent keeps the maximum.
        if (stack_.wrapAfter > 0 && count_ > 0 && count_ % stack_.wrapAfter == 0) {
            next_[along_] = 0;
            next_[across_] = extent_[across_] + stack_.spacing;
        }
        const Vec2 offset = next_;
        extent_ = glm::max(extent_, offset + size);
        next_[along_] += size[along_] + stack_.spacing;
        ++count_;
        return offset;
    }

    /// The room that all the children take.
    Vec2 measure() const {
        // Runs a second cursor over the active children, so that measuring does not move this one.
        StackCursor trial(stack_, area_);
        for (const Object* child : stack_.object().children())
            if (child->activeSelf())
                trial.advance(sizeIn(area_.size(), ObjectParts(*child)));
        return trial.extent_;
    }

    /// Moves the next child from where its own placement would put it into the line.
    Rect place(Rect child) {
        // Worked out once, before the first child, and kept for the rest. Three children of 50
        // with gaps of 10 take 170, so in an area of 300 they start at 65. If they take more than
        // the area, the lead is negative and they stick out equally at both ends.
        if (count_ == 0 && stack_.centred)
            lead_ = (area_.size() - measure())[along_] / 2;
        Vec2 offset = advance(child.size());
        offset[along_] += lead_;
        // Offsets count from the least or the greatest edge, depending on the direction. Wrapped
        // rows follow each other downwards, and wrapped columns rightwards.
        const Vec2 fromLeast = area_.min() + offset, fromGreatest = area_.max() - offset - child.size();
        Vec2 corner{stack_.direction == Stack::Direction::Left ? fromGreatest.x : fromLeast.x,
                    stack_.direction == Stack::Direction::Up ? fromLeast.y : fromGreatest.y};
        // Without wrapping, the stack decides only the position along its line; across it, the
        // child's own placement holds.
        if (stack_.wrapAfter == 0)
            corner[across_] = child.min()[across_];
        return rectAt(corner, child.size());
    }

    int growingAxis() const { return stack_.wrapAfter > 0 ? across_ : along_; }

private:
    const Stack& stack_;
    Rect area_;
    int along_, across_;
    int count_ = 0;
    float lead_ = 0;
    Vec2 next_, extent_;
};

Vec2 sizeIn(Vec2 parentSize, const ObjectParts& parts) {
    const Placement placement = parts.placement();
    // The anchors give a share of the parent, and the placement's size is added: in a parent 400
    // wide, anchors 0 and 1 with a size of -20 give 380. With equal anchors the size stands alone.
    Vec2 size = parentSize * (placement.anchorMax - placement.anchorMin) + placement.size;
    if (const Stack* stack = parts.stack(); stack && stack->fitsContent) {
        // The cursor keeps the size from before the fit, so children that stretch are measured
        // against that one. Nested stacks are measured through the same function, down the tree.
        const StackCursor cursor(*stack, rectAt({}, size));
        size[cursor.growingAxis()] = cursor.measure()[cursor.growingAxis()];
    }
    return size;
}

Rect screenOf(Game& game) {
    return rectAt({}, game.display().size);
}

BoxFrame canvasFrame(const Canvas& canvas) {
    const Vec2 size = canvas.size();
    const float scale = canvas.scale();
    // The origin is the middle of the canvas. At 1920 by 1080 units and scale 0.5 it lies at pixel
    // (480, 270), which puts the bottom left corner at (0, 0).
    return {rectAt(size * -0.5f, size), size * (scale / 2), glm::mat2(scale), scale};
}

/// Works out the frames of one object's children, which must be asked for in order.
class ChildFrames {
public:
    ChildFrames(const BoxFrame& parent, const Stack* stack) : parent_(parent) {
        if (stack)
            cursor_.emplace(*stack, parent.rect);
    }

    BoxFrame next(const Object& child, const ObjectParts& parts) {
        const Placement placement = parts.placement();
        const Vec2 size = sizeIn(parent_.rect.size(), parts);
        // For a box stretched between two anchors, the pivot picks the point between them that the
        // position counts from. In a parent 400 wide, with anchors 0 and 1, pivot 0.5 and size
        // -20, that is 200, and the box runs from 10 to 390.
        const Vec2 anchor = glm::mix(placement.anchorMin, placement.anchorMax, placement.pivot);
        const Vec2 toPivot = size * placement.pivot;
        Rect area = rectAt(parent_.rect.min() + parent_.rect.size() * anchor + placement.position - toPivot, size);
        if (cursor_)
            area = cursor_->place(area);

        const Mat3 turn = glm::mat3_cast(child.localRotation());
        // Only the x and y parts of the rotated axes are kept, a flat projection: a turn of 60
        // degrees about the y axis halves the width.
        const glm::mat2 axes(Vec2(turn[0]) * child.localScale().x, Vec2(turn[1]) * child.localScale().y);
        // The rect lies round the pivot, so turning and scaling leave the pivot in place. The
        // local position is added after the stack has placed the box, and so does not affect its
        // siblings.
        BoxFrame frame{rectAt(-toPivot, size), parent_.toScreen(area.min() + toPivot + Vec2(child.localPosition())),
                       parent_.axes * axes, parent_.canvasScale};
        if (parts.box() && parts.box()->staysOnScreen) {
            const Rect shown = frame.screenRect(), screen = screenOf(parts.box()->game());
            // Pushes the box back by what sticks out: one that ends at 1030 on a screen 1000 wide
            // moves 30 to the left. Its children follow, as their frames are built on this one.
            frame.origin += glm::max(-shown.min(), 0.0f) + glm::min(screen.max() - shown.max(), 0.0f);
        }
        return frame;
    }

private:
    BoxFrame parent_;
    std::optional<StackCursor> cursor_;
};

void showControlState(const Control& control, Placed& state) {
    if (!control.interactable)
        state.alpha *= kDisabledAlpha;
    if (control.held() && dynamic_cast<const Button*>(&control)) {
        BoxFrame& frame = state.frame;
        // Moves the origin so that the box shrinks round its centre: 0.06 of the way comes from
        // the origin and 0.94 from the smaller axes. It has to be worked out before the axes are
        // scaled.
        frame.origin = frame.toScreen(frame.rect.centre() * (1 - kPressedScale));
        frame.axes *= kPressedScale;
    }
}

} // namespace

std::array<Vec2, 4> BoxFrame::corners() const {
    return {pointAt(kBottomLeft), pointAt(kTopLeft), pointAt(kTopRight), pointAt(kBottomRight)};
}

// The upright rectangle round the four corners, so for a turned box it is larger than the box
// itself.
Rect BoxFrame::screenRect() const {
    Vec2 least(kInfinity), greatest(-kInfinity);
    for (const Vec2& corner : corners()) {
        least = glm::min(least, corner);
        greatest = glm::max(greatest, corner);
    }
    return rectAt(least, greatest - least);
}

bool BoxFrame::edgeOn() const {
    // The determinant is the factor by which the axes scale an area; its sign is dropped because a
    // mirrored box still shows.
    return std::abs(determinant(axes)) < 1e-4f;
}

// Works upwards through the parents until it meets a canvas or an object without a parent, then
// builds the frames on the way back.
BoxFrame frameOf(const Object& object) {
    const ObjectParts parts(object);
    if (parts.canvas())
        return canvasFrame(*parts.canvas());
    const Object* parent = object.parent();
    if (!parent)
        return ChildFrames({}, nullptr).next(object, parts);

    const Stack* stack = ObjectParts(*parent).stack();
    ChildFrames frames(frameOf(*parent), stack);
    // In a stack, a child's place depends on those before it, so the earlier active siblings are
    // passed through the cursor first. Without a stack the loop ends at once.
    for (const Object* sibling : parent->children()) {
        if (!stack || sibling == &object)
            break;
        if (sibling->activeSelf())
            frames.next(*sibling, ObjectParts(*sibling));
    }
    return frames.next(object, parts);
}

Rect intersection(Rect a, Rect b) {
    const Vec2 least = glm::max(a.min(), b.min());
    // Rectangles that do not meet give a size of zero and never a negative one.
    return rectAt(least, glm::max(glm::min(a.max(), b.max()) - least, 0.0f));
}

Control* Placed::control() const {
    return element->kind() == Element::Kind::Control ? static_cast<Control*>(element) : nullptr;
}

bool Placed::stopsPointerAt(Vec2 pixel) const {
    const Control* own = control();
    // The cast holds because visit places only images, texts and controls.
    if (!takesPointers || !clip.contains(pixel) || (!own && !static_cast<const Graphic*>(element)->blocksPointers))
        return false;
    const Vec2 local = frame.toLocal(pixel);
    // Dividing by the size turns the ellipse into a circle of radius 0.5. In a box of 200 by 100,
    // a point 90 right and 40 up from the centre gives (0.45, 0.4), a length of about 0.6, and
    // misses although the box contains it.
    return own && own->round ? length((local - frame.rect.centre()) / frame.rect.size()) <= 0.5f
                             : frame.rect.contains(local);
}

void Layout::add(Canvas& canvas) {
    canvases_.emplace_back(canvas);
}

std::span<const Placed> Layout::update(Purpose purpose) {
    purpose_ = purpose;
    // The list is built anew, so spans and pointers from an earlier update or hit no longer hold.
    placed_.clear();
    std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas; });
    // Canvases with the same sort order are told apart by order().
    std::ranges::sort(canvases_, {}, [](const Ref<Canvas>& c) { return std::pair(c->sortOrder, c->order()); });
    for (const Ref<Canvas>& canvas : canvases_)
        if (canvas->running())
            visit(canvas->object(), ObjectParts(canvas->object()),
                  {.frame = canvasFrame(*canvas),
                   .clip = screenOf(canvas->game()),
                   .takesPointers = canvas->receivesPointers});
    return placed_;
}

// The state is passed by value: what an object changes in it reaches its descendants but not its
// siblings.
void Layout::visit(const Object& object, const ObjectParts& parts, Placed state) {
    if (state.frame.edgeOn())
        return;
    if (const Group* group = parts.group()) {
        // Nested groups multiply, so 0.5 inside 0.5 gives 0.25. The two flags can only be switched
        // off on the way down, never on again.
        state.alpha *= group->alpha;
        state.interactable &= group->interactable;
        state.takesPointers &= group->blocksPointers;
    }
    // Only for drawing are transparent trees left out and pressed buttons shrunk. For other
    // purposes a control with no opacity is still placed, and a held button keeps its full box.
    if (purpose_ == Purpose::Drawing) {
        if (state.alpha <= 0)
            return;
        if (parts.control())
            showControlState(*parts.control(), state);
    }
    for (const auto kind : {Element::Kind::Image, Element::Kind::Text, Element::Kind::Control})
        if ((state.element = parts.of(kind)))
            placed_.push_back(state);
    // Comes after the object's own elements are placed, so a mask clips its children and not
    // itself. The clip is an upright rectangle even if the mask is turned.
    if (parts.of(Element::Kind::Mask))
        state.clip = intersection(state.clip, state.frame.screenRect());

    // Copies the parent's frame, which the loop then overwrites in `state`.
    ChildFrames frames(state.frame, parts.stack());
    for (const Object* child : object.children()) {
        if (!child->activeSelf())
            continue;
        const ObjectParts childParts(*child);
        // A canvas inside another is visited from update's own list, with its own frame and clip,
        // so it is passed over here and takes no place in a stack.
        if (childParts.canvas())
            continue;
        // A plain leaf, which scripts may keep in an interface for its place, shows nothing; outside a stack it takes
        // no room either.
        if (childParts.none() && child->children().empty() && !parts.stack())
            continue;
        // Has to be called once for each child that is kept, in order, because it moves the
        // stack's cursor.
        state.frame = frames.next(*child, childParts);
        visit(*child, childParts, state);
    }
}

const Placed* Layout::hit(Vec2 pixel) const {
    const auto top = std::find_if(placed_.rbegin(), placed_.rend(),
                                  [&](const Placed& placed) { return placed.stopsPointerAt(pixel); });
    return top == placed_.rend() ? nullptr : &*top;
}

} // namespace rw::ui
