#pragma once

#include "common/car_slot.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/script.hpp"

namespace rw {

/// The paint material of one body part.
class ColorItem final : public Script {
public:
    void SetMainColor(Color color) { material->setColor("_MainColor", color); }
    void SetTargetColor(Color color) { material->setColor("_TargetColor", color); }
    void SetOffset(float offset) { material->setFloat("_WaveOffset", offset); }

    MaterialPtr material;
};

/// Answers the colour wheel with a wave of the new colour over the body.
class CarBodyColor final : public Script {
public:
    enum class Follows : int {
        WhileChosen = 0, ///< Only as the chosen car, and online only as the local player's.
        Always = 1,
        Never = 2,
    };

    Follows SceneCheckv = Follows::WhileChosen;
    CarSlot ThisCarNum = kDefaultCar;
    bool isLocalPlayers = true;
    Ref<Object> Thisone; ///< The wave runs only while this is set.
    float startOffset = -5.5f, endOffset = 50;
    float duration = 2.5f; ///< s; scales the curve, and not the wave's time

    void ClickColorWheelEvent(Color color);
    static float easeInCubic(float time, float duration, float start, float end);

    void onStart() override;

private:
    void InitBodyChildren();
    float offsetAt(float time) const;
    Routine TweenOffset();
    void TweenColorComplete();

    std::vector<Ref<ColorItem>> items;
    Color targetColor;
    float i2 = 0; ///< s into the wave
};

} // namespace rw
