#pragma once

#include "chapters/dozelip/Levels.hpp"
#include "chapters/dozelip/play/Couple.hpp"

namespace tv::dozelip {

// A level's one piece of trouble: an alert, a countdown and an item to tap. A subclass acts out in
// its location what comes of a tap or a miss.
class TimedEvent : public EventDispatcher {
public:
    enum class Step {
        Wait,
        Kiss, // The couple kisses by itself.
        LastKiss,
        Exposed, // The item was missed, and now every onlooker catches the couple.
    };

    // Sent when the item is tapped or the countdown has run out.
    static constexpr std::string_view resolved = "resolved";
    // Sent when bonus() is due.
    static constexpr std::string_view bonusAwarded = "bonusAwarded";

    TimedEvent(MovieClip& game, const Level& level, Couple& couple);

    void start();
    // Each second, and each frame tick, until it is resolved.
    void countDown();
    void missIfTimeIsUp();
    // Each frame tick from then on.
    virtual Step step() = 0;
    // Puts the scene and the music back, after the last kiss.
    void finish();

    bool eventItemCollected() const { return eventItemCollected_; }
    virtual bool missLosesAtOnce() const { return false; }
    int bonus() const;

protected:
    virtual void onStart() {}
    virtual void onResolved() = 0;
    virtual void onFinish() = 0;

    // Plays the bonus clip, which awards the bonus on its next frame.
    void playBonus() { bonusMc_.play(); }
    // A step of an auto-kiss that no animation puts an end to.
    Step timedKiss();

    Couple& couple() const { return couple_; }
    MovieClip& item() const { return itemMc_; }

private:
    void onEventItemClick();
    void eventResultCheck();
    void awardBonus();

    const Level& level_;
    Couple& couple_;
    MovieClip& itemMc_;
    MovieClip& alertMc_;
    MovieClip& hurryCountMc_;
    MovieClip& bonusMc_;
    int hurrySeconds_ = 20;
    int timer_ = 120; // Ticks left of a timed kiss.
    bool eventItemCollected_ = false;
};

} // namespace tv::dozelip
