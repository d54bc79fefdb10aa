#include "chapters/dorkbolt/run/TutorialCards.hpp"

#include "runtime/display/Stage.hpp"

namespace tv::dorkbolt {

TutorialCards::TutorialCards(MovieClip& cards, int firstCard)
    : cards_(cards), tutorialShown_(firstCard == static_cast<int>(Card::Goal)) {
    cards_.gotoAndStop(firstCard);
    cards_.visible = firstCard != 0;
}

bool TutorialCards::wantsSwipe() const {
    return isShowing() && card() == Card::Swipe;
}

void TutorialCards::watch(double creepX) {
    cards_.visible = (card() == Card::Creep && creepX <= stageWidth / 2) ||
                     (card() == Card::Swipe && creepX <= stageWidth / 4) ||
                     (card() == Card::Lives && creepX <= 0);
}

void TutorialCards::answer() {
    if (card() == Card::Lives) {
        turn();
        allowSwipes();
        return;
    }
    cards_.visible = false;
    if (card() < Card::Lives) {
        turn();
    }
}

void TutorialCards::turn() {
    cards_.gotoAndStop(cards_.currentFrame() + 1);
}

} // namespace tv::dorkbolt
