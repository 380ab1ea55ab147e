#pragma once

#include <array>
#include <string>

#include "engine/ui/controls.hpp"

namespace rw {

enum class Verdict { Notice, Deduction, Disqualification, Pass, Fail };

/// The window in which an examiner names a fault or a result. It only shows; its owner stops time.
struct PenaltyPanel {
    struct Look {
        std::string title; ///< A term
        ui::Sprite icon;
        Color color;
    };
    struct Buttons {
        bool ok = false, replay = false, home = false;
    };
    struct Face {
        Color face, pressed, ink;
    };

    Ref<Object> PanelAnim;
    Ref<ui::Text> title;
    Ref<ui::Image> badge, icon;
    Ref<ui::Text> gamjumtxt; ///< The reason.
    Ref<ui::Box> reason;     ///< Where the reason stands: all the body, or beside the score.
    ui::Placement reasonAlone, reasonBesideScore;
    Ref<Object> scoreBlock; ///< A result's score, large, left of the reason.
    Ref<ui::Text> score;
    Ref<ui::Text> gamjumtxt2;  ///< The amount, or the result.
    Ref<ui::Button> ButtonCh1; ///< OK
    Ref<ui::Button> ButtonCh2; ///< Replay
    Ref<ui::Button> ButtonCh3; ///< Home
    std::array<Look, 5> looks; ///< By Verdict.
    /// Home beside the other buttons, and alone on a result: there it is the way on, and takes OK's key.
    std::array<Face, 2> homeFaces;
    Ref<Object> homeKeyCap;

    void write(Verdict verdict, std::string reasonTerm, std::string amount,
               std::vector<std::string> reasonArguments = {}) const;
    /// For a result: the final score, large, beside the reason.
    void showScore(int points) const;
    void open(Buttons buttons) const;
    /// Empties the texts too.
    void close() const;
};

} // namespace rw
