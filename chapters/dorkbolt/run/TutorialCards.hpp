#pragma once

#include "runtime/timeline/MovieClip.hpp"

namespace tv::dorkbolt {

// Turns the cards that interrupt the first two levels. The run stands still while one shows.
class TutorialCards {
public:
    // Shows `firstCard` at once, unless that is 0.
    TutorialCards(MovieClip& cards, int firstCard);

    bool isShowing() const { return cards_.visible; }
    bool wantsSwipe() const;
    // Until the last lesson of the first level, only a swipe that a card asks for counts.
    bool blocksSwipes() const { return tutorialShown_; }
    void allowSwipes() { tutorialShown_ = false; }

    // Shows the next card if the foremost creep has come to its moment.
    void watch(double creepX);
    // The card on show has had its Next, or its swipe. True when no card is to come after it.
    bool answer();

private:
    enum class Card { Goal = 1, Creep, Swipe, Lives, Progress, LaneChange };

    Card card() const { return static_cast<Card>(cards_.currentFrame()); }
    void turn();

    MovieClip& cards_;
    bool tutorialShown_;
};

// Shows a card or a panel with a little bounce.
void popIn(DisplayObject& card);

} // namespace tv::dorkbolt
