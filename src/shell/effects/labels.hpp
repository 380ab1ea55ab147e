// The labels that name a car's parts in the exploded view.
#pragma once

#include "engine/render/camera.hpp"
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
    /// Canvas units. The plate sits at the stem's end, above the part for a positive length and below it for a
    /// negative one, and `shift` to the side.
    void setStem(float length, float shift);

    void onStart() override;
};

/// Keeps a label over each part. Its canvas is kCanvasWidth wide, and labels hang from the bottom left.
class BillBoard final : public Script {
public:
    static constexpr float kCanvasWidth = 1920;
    /// Canvas units. A plate that would cover another label, or anything that it must keep clear of, is lifted by a
    /// step, or hung below its part, or moved aside, whichever leaves it the shortest stem.
    static constexpr float kStemLength = 120, kStemStep = 62, kLowStemLength = 90;
    static constexpr int kMostSteps = 4;

    /// Something in the world that no label may cover: a box in an object's own space, so that it grows and shrinks
    /// with the object.
    struct KeepClear {
        Ref<Object> object;
        Bounds box;
    };

    TemplatePtr itemObject;
    std::vector<KeepClear> keepClear;
    /// Elements of the interface that no label may cover while they show.
    std::vector<Ref<Object>> keepClearOf;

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
        std::size_t place = 0; ///< Where its plate went; kept while it stays clear, so that labels do not jump about.
    };
    /// Canvas units from the bottom left.
    std::vector<Rect> obstacles(const Camera& camera, float unitsPerPixel) const;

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
