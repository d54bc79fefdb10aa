/*
 * Steps through the tutorial cards, which are frames of one clip. After the first, a card waits
 * hidden until watch sees a creep come far enough left; answer hides it and turns to the next,
 * except that the one after Lives shows at once.
 */
#include "chapters/dorkbolt/run/TutorialCards.hpp"

#include "runtime/Runtime.hpp"

namespace tv::dorkbolt {

TutorialCards::TutorialCards(MovieClip& cards, int firstCard)
    : cards_(cards), tutorialShown_(firstCard == static_cast<int>(Card::Goal)) {
    // A firstCard of 0 means that none shows at the start, but frames count from 1.
    cards_.gotoAndStop(std::max(firstCard, 1));
    cards_.visible = false;
    if (firstCard != 0) {
        popIn(cards_);
    }
}

bool TutorialCards::wantsSwipe() const {
    return isShowing() && card() == Card::Swipe;
}

void TutorialCards::watch(double creepX) {
    if ((card() == Card::Creep && creepX <= stageWidth / 2) ||
        (card() == Card::Swipe && creepX <= stageWidth / 4) ||
        (card() == Card::Lives && creepX <= 0)) {
        popIn(cards_);
    }
}

bool TutorialCards::answer() {
    if (card() == Card::Lives) {
        turn();
        allowSwipes();
        return false;
    }
    cards_.visible = false;
    if (card() < Card::Lives) {
        turn();
        return false;
    }
    // Only a card past Lives gets this far, and answering it ends the lessons.
    return true;
}

void TutorialCards::turn() {
    cards_.gotoAndStop(cards_.currentFrame() + 1);
}

void popIn(DisplayObject& card) {
    card.visible = true;
    card.setScale(0.85);
    tween(card, 0.25).scale(1).ease({Ease::Back, Ease::Out});
}

} // namespace tv::dorkbolt
