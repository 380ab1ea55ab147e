// Painting the car while driving it.
#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/scene/script.hpp"
#include "shell/paint/paint.hpp"

namespace rw {

class Body;

class DemoManagerJuhang final : public Script {
public:
    Ref<Object> model;   ///< The driven vehicle's body.
    Ref<Object> MainCar; ///< Its root, car or motorbike, which holds the child "PaintPos".
    Palette palette;
    Ref<AudioSource> ColorSound;

    void changeColor(int no);

    void onStart() override { palette.offerOwnPaint(*model); }
};

/// Keeps the wave's start point so far ahead that a moving car drives through the wave.
class PaintPos final : public Script {
public:
    Ref<Body> rb;
    Vec3 lp; ///< m; the point's fixed local x and y

    void onStart() override;
    void onFrame() override;

private:
    std::optional<float> lead_; ///< s of travel; unset for a car whose point stays put
};

/// Opens and closes the palette.
class ColorBtn final : public Script {
public:
    ui::Sprite keyoff, keyon;
    Ref<ui::Image> keyobject;
    Ref<Object> ColorPal;

    void ColorChk() { setOpen(!Nchk); }

    void onDisable() override { setOpen(false); }

private:
    void setOpen(bool open);

    bool Nchk = false; ///< The palette is open.
};

} // namespace rw
