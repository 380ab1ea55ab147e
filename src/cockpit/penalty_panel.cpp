/*
 * Fills, shows and empties the examiner's window; the widgets themselves hold what was written. A
 * caller has to write before it shows a score, since write hides the score block and gives the
 * reason the full body again. Opening then settles which buttons are offered and how Home looks.
 */
#include "cockpit/penalty_panel.hpp"

#include "engine/scene/object.hpp"

namespace rw {

void PenaltyPanel::write(Verdict verdict, std::string reasonTerm, std::string amount,
                         std::vector<std::string> reasonArguments) const {
    const Look& look = looks[std::size_t(verdict)];
    title->setTerm(look.title);
    icon->sprite = look.icon;
    badge->color = gamjumtxt2->color = look.color;
    gamjumtxt->setTerm(std::move(reasonTerm), std::move(reasonArguments));
    gamjumtxt2->setText(std::move(amount));
    scoreBlock->hide();
    reason->placement = reasonAlone;
}

void PenaltyPanel::showScore(int points) const {
    score->setText(std::to_string(points));
    scoreBlock->show();
    reason->placement = reasonBesideScore;
}

void PenaltyPanel::open(Buttons buttons) const {
    // Doubles as the index into homeFaces: a result, offering just Home, gives 1, and OK with Home
    // gives 0.
    const bool homeAlone = buttons.home && !buttons.ok && !buttons.replay;
    const Face& face = homeFaces[homeAlone];
    Object& home = ButtonCh3->object();
    home.get<ui::Image>()->color = face.face;
    ButtonCh3->pressedColor = face.pressed;
    home.child("Icon")->get<ui::Image>()->color = home.child("Label")->get<ui::Text>()->color = face.ink;
    // Dropped again when OK returns, so that one key does not work two buttons.
    ButtonCh3->shortcut = homeAlone ? ButtonCh1->shortcut : std::nullopt;
    homeKeyCap->setActive(homeAlone);
    ButtonCh1->object().setActive(buttons.ok);
    ButtonCh2->object().setActive(buttons.replay);
    ButtonCh3->object().setActive(buttons.home);
    PanelAnim->show();
}

void PenaltyPanel::close() const {
    gamjumtxt->setText({});
    gamjumtxt2->setText({});
    PanelAnim->hide();
}

} // namespace rw
