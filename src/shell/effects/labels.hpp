// The labels that name a car's parts in the exploded view.
#pragma once

#include "engine/scene/script.hpp"
#include "engine/ui/graphics.hpp"

namespace rw {

/// One label. It fades in while its inner part drops into place.
class BillBoardItem final : public Script {
public:
    Ref<ui::Group> canvasGroup;
    Ref<ui::Text> uiText;
    Ref<Object> rearrangeTransform; ///< The part that slides; unset, the first child.
    Ref<ui::Box> stem;              ///< Rises from the part to the plate.
    Ref<ui::Box> plate;             ///< Holds the name, on top of the stem.
    float locaPositonY = 60;        ///< Canvas units; how far up that part hides
    float delayRange = 0.1f;        ///< s
    float duration = 0.1f;          ///< s

    void TweenAnim(bool forward);
    /// Canvas units; the plate moves with it.
    void setStemLength(float length);

    void onStart() override;
};

/// Keeps a label over each part. Its canvas is kCanvasWidth wide, and labels hang from the bottom left.
class BillBoard final : public Script {
public:
    static constexpr float kCanvasWidth = 1920;
    /// Canvas units. A plate that would cover another one is lifted by a step, as often as it takes.
    static constexpr float kStemLength = 120, kStemStep = 62;
    static constexpr int kMostSteps = 4;

    TemplatePtr itemObject;

    /// A target called "Billboard_Engine" is labelled with the term "part.Engine", or else with "Engine".
    void SetBillBoardTarget(std::span<const Ref<Object>> targets);
    void ShowBillBoard(bool show);

    void onCreate() override;
    void onLateFrame() override;

private:
    struct Label {
        Ref<Object> target;
        Ref<BillBoardItem> item;
        Ref<ui::Box> box;
    };
    std::vector<Label> labels_;
    bool showBillBoard = false;
};

/// Announces the labelled parts.
class BillBoardEngine final : public Script {
public:
    std::vector<Ref<Object>> billBoardTfs;

    void onStart() override;
};

} // namespace rw
