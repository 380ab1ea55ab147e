#pragma once

#include <vector>

#include "engine/scene/script.hpp"
#include "engine/ui/graphics.hpp"

namespace rw {

/// The fuel gauge, and the one place where the level is kept: an arc, or on an electric car a bar.
class CircularProgressBar final : public Script {
public:
    float m_FillAmount = 1;                    ///< 0 empty to 1 full; it may end a little beyond either.
    float m_StartAngle = 40, m_EndAngle = 320; ///< Degrees clockwise from the bottom
    Color m_MainColor = kWhite;
    Ref<ui::Image> m_Image;  ///< The empty gauge,
    Ref<ui::Image> GasbarUI; ///< and its child, which fills it.
    ui::Sprite CircleGage, BarGage;
    ui::Placement barPlacement;

    /// Adds to the level, and colours the gauge by it: red through yellow to green.
    void change(float amount);

    void onCreate() override;
    void onFrame() override { GasbarUI->fillAmount = clamp01(m_FillAmount) * m_Image->fillAmount; }
};

/// A bar of separate segments that fill one after another.
class ClassicProgressBar final : public Script {
public:
    TemplatePtr segment; ///< An image whose first child is the image that fills it.
    Color m_MainColor = kWhite, m_FillColor{0, 1, 0};
    int m_NumberOfSegments = 5;
    float m_SizeOfNotch = 5; ///< Canvas units
    float m_FillAmount = 0;

    void onStart() override;
    void onFrame() override;

private:
    std::vector<Ref<ui::Image>> m_ProgressToFill;
};

} // namespace rw
