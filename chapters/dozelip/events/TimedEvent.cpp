/*
 * Runs the part of an event that is the same in each location: the countdown from 20, the tap on
 * the item and the bonus. A tap and a timeout both end in eventResultCheck(), which clears the
 * alert, lets the subclass act and then tells the listeners.
 */
#include "chapters/dozelip/events/TimedEvent.hpp"

namespace tv::dozelip {

TimedEvent::TimedEvent(MovieClip& game, const Level& level, Couple& couple)
    : level_(level), couple_(couple), itemMc_(game.clip("event1ItemMc")),
      alertMc_(game.clip("alertMc")), hurryCountMc_(game.clip("hurryCountMc")),
      bonusMc_(game.clip("bonusMc")) {
    bonusMc_.addFrameScript(2, this, &TimedEvent::awardBonus);
}

void TimedEvent::start() {
    hurryCountMc_.gotoAndPlay(2);
    hurryCountMc_.text("hurrySecondsTxt").setText(hurrySeconds_);
    itemMc_.gotoAndStop(2);
    itemMc_.handCursor = true;
    itemMc_.mouseChildren = false;
    itemMc_.on(event::click, this, &TimedEvent::onEventItemClick);
    onStart();
    alertMc_.gotoAndStop("LVL_" + std::to_string(level_.number) + "_EVT_1");
}

void TimedEvent::countDown() {
    // Reaching 0 is not acted on here but on the next frame tick, by missIfTimeIsUp().
    hurryCountMc_.text("hurrySecondsTxt").setText(--hurrySeconds_);
    sounds().playSound(sound::beep);
}

void TimedEvent::missIfTimeIsUp() {
    if (hurrySeconds_ <= 0) {
        eventResultCheck();
    }
}

void TimedEvent::onEventItemClick() {
    // Set first, since onResolved() and the listeners of resolved read it to tell a tap from a
    // miss.
    eventItemCollected_ = true;
    sounds().removeSound(level_.music());
    sounds().playSound(level_.bonusMusic());
    itemMc_.visible = false;
    couple_.show(Couple::Pose::Rescued);
    Hub::logEvent(level_.analyticsName("Passion Bonus"));
    eventResultCheck();
}

void TimedEvent::eventResultCheck() {
    // With the listener gone, a second tap can't resolve the event again.
    itemMc_.off(event::click, this);
    itemMc_.handCursor = false;
    itemMc_.gotoAndStop(1);
    alertMc_.gotoAndStop(1);
    hurryCountMc_.gotoAndStop(1);
    sounds().removeSound(sound::beep);
    onResolved();
    dispatchEvent(resolved);
}

int TimedEvent::bonus() const {
    // 16 to 20 seconds left give 5000, 11 to 15 give 3000, and 10 or fewer give 1000.
    if (hurrySeconds_ > 15) {
        return 5000;
    }
    return hurrySeconds_ > 10 ? 3000 : 1000;
}

void TimedEvent::awardBonus() {
    bonusMc_.text("amount").setText("+" + std::to_string(bonus()));
    dispatchEvent(bonusAwarded);
}

TimedEvent::Step TimedEvent::timedKiss() {
    return --timer_ > 0 ? Step::Kiss : Step::LastKiss;
}

void TimedEvent::finish() {
    onFinish();
    bonusMc_.gotoAndStop(1);
    sounds().removeSound(level_.bonusMusic());
    sounds().playSound(level_.music());
}

} // namespace tv::dozelip
