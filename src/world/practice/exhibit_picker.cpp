#include "world/practice/exhibit_picker.hpp"

#include "common/scene_names.hpp"
#include "engine/ui/graphics.hpp"

namespace rw {

void ExhibitPicker::pick(std::size_t index) {
    if (shown_) {
        // Hidden at once, so that the new exhibit neither finds it nor collides with it.
        shown_->hide();
        shown_->destroy();
    }
    picked_ = index;
    const Exhibit& exhibit = exhibits.at(index);
    shown_ = scene().instantiate(exhibit.contents);
    title->setTerm(exhibit.titleTerm);
    hint->setTerm(exhibit.hintTerm);
    list->hide();
}

void ExhibitPicker::leave() {
    game().loadScene(scenes::Menu);
}

} // namespace rw
