/*
 * Answers what is on the screen and paints it, both from the flat list that Layout makes. Each
 * query updates the layout first, so it sees the scene as it is now. The list runs from back to
 * front: painting follows it, and the test for covered items looks at what comes after an item.
 */
#include "engine/ui/interface.hpp"

#include "engine/scene/game.hpp"
#include "engine/ui/atlas.hpp"
#include "engine/ui/painter.hpp"

namespace rw::ui {

namespace {

bool isEmpty(Rect rect) {
    return rect.width <= 0 || rect.height <= 0;
}

} // namespace

Interface::Interface(Scene& scene) : game_(scene.game()), router_(game_.input(), layout_) {
    // The loading screen hides the time this may take.
    game_.shared<Atlas>().makeRoomAhead();
}

bool Interface::covers(Vec2 pixel) const {
    layout_.update();
    return layout_.hit(pixel) != nullptr;
}

std::vector<Interface::Item> Interface::visibleControls() const {
    std::vector<Item> items;
    for (const Placed& placed : layout_.update()) {
        if (!placed.control() || isEmpty(intersection(placed.frame.screenRect(), placed.clip)))
            continue;
        Item& item = items.emplace_back(describe(placed, placed.frame));
        item.reachable = router_.reachable(placed);
    }
    return items;
}

std::vector<Interface::Item> Interface::visibleTexts() const {
    std::vector<Item> items;
    for (const Placed& placed : layout_.update()) {
        const auto* text = dynamic_cast<const Text*>(placed.element);
        if (!text || text->text().empty() || text->color.a * placed.alpha <= 0)
            continue;
        BoxFrame ink = placed.frame;
        // The text's bounds are measured from the corner of its box, but a frame's rect from its
        // origin, so the origin is moved to that corner first.
        ink.origin = ink.toScreen(ink.rect.min());
        ink.rect = text->layout(ink.rect.size()).bounds;
        if (!isEmpty(intersection(ink.screenRect(), placed.clip)))
            items.emplace_back(describe(placed, ink)).text = text->text();
    }
    return items;
}

Interface::Item Interface::describe(const Placed& placed, const BoxFrame& frame) const {
    Object& object = placed.element->object();
    const bool covered =
        std::any_of(&placed + 1, layout_.placed().data() + layout_.placed().size(), [&](const Placed& over) {
            const Object& cover = over.element->object();
            return over.stopsPointerAt(frame.pointAt(kCentre)) && !cover.get<Control>() && !cover.isInside(object);
        });
    return {.name = object.name(), .rect = frame.screenRect(), .text = {}, .covered = covered, .object = object};
}

const Overlay& Interface::draw() {
    constexpr int kAttempts = 3;
    const std::span<const Placed> all = layout_.update(Layout::Purpose::Drawing);
    Atlas& atlas = game_.shared<Atlas>();
    // An overflow while painting makes the whole list be painted again after makeRoom, which gets
    // true only on the third attempt. If that overflows too, the picture is returned as it is.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (atlas.overflowed())
            atlas.makeRoom(attempt > 1);
        Painter painter(overlay_, atlas, game_.clock().realTime());
        for (const Placed& placed : all)
            painter.paint(placed);
        if (!atlas.overflowed())
            break;
    }
    return overlay_;
}

} // namespace rw::ui
