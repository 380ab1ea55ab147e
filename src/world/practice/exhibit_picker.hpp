#pragma once

#include <string>
#include <vector>

#include "engine/scene/script.hpp"

namespace rw {

namespace ui {
class Text;
}

/// Keeps one exhibit of the proving ground in the scene, and says what it is.
class ExhibitPicker final : public Script {
public:
    struct Exhibit {
        TemplatePtr contents;
        std::string titleTerm, hintTerm;
    };

    std::vector<Exhibit> exhibits; ///< The scene opens with the first.
    Ref<ui::Text> title, hint;
    Ref<Object> list;

    void pick(std::size_t index);
    void restart() { pick(picked_); }
    void toggleList() { list->setActive(!list->activeSelf()); }
    void leave();

    void onStart() override { restart(); }

private:
    std::size_t picked_ = 0;
    Ref<Object> shown_;
};

} // namespace rw
