#pragma once

#include "engine/scene/script.hpp"
#include "engine/ui/graphics.hpp"

namespace rw {

struct Touch;

/// A steering wheel drawn over the view. It follows one finger, and centres itself when it is let go.
class DireksiyonAndroid final : public Script {
public:
    float maksimumDonusAcisi = 500;    ///< Degrees that it turns either way.
    float direksiyonEbat = 256;        ///< px; the side of the picture
    Vec2 deltaPivot;                   ///< px from the picture's centre to the point that it turns about
    float direksiyonDuzelmeHizi = 200; ///< Degrees/s at which it centres itself.
    ui::Sprite direksiyonTexture;

    /// Its angle in degrees, positive to the left.
    float EgimiAl() const { return direksiyonEgim; }

    void onStart() override;
    void onFrame() override;

private:
    void follow(const Touch& touch);
    void grab(const Touch& touch);
    /// Degrees from straight up, to either side.
    float angleOf(const Touch& touch) const;

    float direksiyonEgim = 0;         ///< Degrees
    bool direksiyonTutuluyor = false; ///< A finger holds it.
    Rect direksiyonKonum;             ///< px from the top left
    Vec2 direksiyonMerkez;            ///< Its centre; px from the bottom left.
    float direksiyonEskiEgim = 0;     ///< Degrees; the finger's angle in the last frame
    int parmakId = -1;                ///< That finger.
};

} // namespace rw
