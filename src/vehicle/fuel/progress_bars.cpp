/*
 * Draws fuel levels in two ways. The round gauge adds each change to an unclamped level and clamps
 * it only for drawing, while the segmented bar builds its pieces once in onStart and spreads its
 * own level over them every frame.
 */
#include "vehicle/fuel/progress_bars.hpp"

#include "vehicle/car/rig_identity.hpp"

namespace rw {

void CircularProgressBar::onCreate() {
    const bool bar = isElectric(rigIdentity(object()).slot);
    for (const Ref<ui::Image>& image : {m_Image, GasbarUI}) {
        image->sprite = bar ? BarGage : CircleGage;
        image->fill = bar ? ui::Image::Fill::Rightward : ui::Image::Fill::Clockwise;
        image->fillStartAngle = 180 + m_StartAngle;
    }
    m_Image->color = m_MainColor;
    // With the default angles the arc covers (320 - 40) / 360, about 0.78 of a circle, and onFrame
    // scales the fuel by this share.
    m_Image->fillAmount = bar ? 1 : (m_EndAngle - m_StartAngle) / 360;
    if (bar)
        m_Image->object().get<ui::Box>()->placement = barPlacement;
    change(0);
}

void CircularProgressBar::change(float amount) {
    const float level = m_FillAmount += amount;
    if (level >= 0 && level <= 1)
        GasbarUI->color = level <= 0.5f ? Color{1, 2 * level, 0} : Color{1 - 0.3f * level, 1, 0};
}

void ClassicProgressBar::onStart() {
    const Vec2 size = object().get<ui::Box>()->size();
    const float count = float(m_NumberOfSegments), width = size.x / count;
    for (int i = 0; i < m_NumberOfSegments; ++i) {
        Object& made = scene().instantiate(segment, {}, &object());
        made.get<ui::Box>()->placement.size = {width, size.y};
        // Centres the row: five segments 20 wide with a notch of 5 sit at -50, -25, 0, 25 and 50.
        made.setLocalPosition(kRight * (width + m_SizeOfNotch) * (float(i) - (count - 1) / 2));
        made.get<ui::Image>()->color = m_MainColor;
        m_ProgressToFill.push_back(made.children().front()->get<ui::Image>());
        m_ProgressToFill.back()->color = m_FillColor;
    }
}

void ClassicProgressBar::onFrame() {
    // At a level of 0.5 with five segments the product is 2.5, so they fill 1, 1, 0.5, 0 and 0.
    for (int i = 0; const Ref<ui::Image>& image : m_ProgressToFill)
        image->fillAmount = clamp01(m_FillAmount * float(m_NumberOfSegments) - float(i++));
}

} // namespace rw
