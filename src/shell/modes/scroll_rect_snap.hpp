#pragma once

#include <vector>

#include "engine/scene/script.hpp"

namespace rw {

namespace ui {
class Box;
}

class AudioSource;

/// The function test's strip of stages. The button nearest the middle is enlarged and snapped to; a press on it
/// closes the selector if its stage is open.
class ScrollRectSnap_CS final : public Script {
public:
    Ref<AudioSource> ButtonSound;
    Ref<Object> FullScroll; ///< The whole selector.
    Ref<Object> FadeInEnd;  ///< Darkens the screen while it closes,
    Ref<Object> FadeOut;    ///< and lightens it afterwards.
    std::vector<Ref<Object>> Lock;
    Ref<ui::Box> panel;             ///< The strip.
    std::vector<Ref<ui::Box>> bttn; ///< By stage.
    Ref<ui::Box> center;

    int minButtonNum = 0; ///< The button nearest the middle.

    void buttonclick(int butnum);
    void StartDrag() { dragging = true; }
    void EndDrag() { dragging = false; }

    void onStart() override;
    void onFrame() override;

private:
    int nearestButton() const;
    void LerpToBttn(int butnum, float share);
    Routine LerpToBttn2(int butnum);
    Routine resize(int butnum, float from, float to);
    void moveTo(int butnum);
    void ScrollOff();

    int bttnDistance = 0; ///< Canvas units between two buttons.
    bool dragging = false;
    bool buttclickchk = false; ///< On its way to a button that was pressed.
};

} // namespace rw
