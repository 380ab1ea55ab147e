#pragma once

#include <string>
#include <vector>

#include "engine/render/overlay.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/pointer_router.hpp"

namespace rw::ui {

/// A scene's whole interface: scene.shared<Interface>(). It hands touches to controls and draws the canvases.
class Interface final : public SceneSystem {
public:
    /// A control or a text that is on the screen.
    struct Item {
        std::string name;
        Rect rect; ///< px from the bottom left
        std::string text;
        /// For a control: a finger on its middle would work it.
        bool reachable = false;
        /// A panel or a dialog lies over its middle. Another control alone does not count.
        bool covered = false;
        Ref<Object> object{};
    };

    explicit Interface(Scene& scene);

    /// Whether a finger there would land on the interface and not on the world.
    bool covers(Vec2 pixel) const;
    std::vector<Item> visibleControls() const;
    std::vector<Item> visibleTexts() const;

    /// This frame's picture; valid until the next call.
    const Overlay& draw();

    void dispatchEvents() override { router_.dispatch(); }

private:
    friend class Canvas;
    friend class Control;

    Item describe(const Placed& placed, const BoxFrame& frame) const;

    Game& game_;
    mutable Layout layout_;
    PointerRouter router_;
    Overlay overlay_;
};

} // namespace rw::ui
