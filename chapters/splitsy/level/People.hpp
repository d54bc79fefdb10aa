#pragma once

#include "runtime/timeline/MovieClip.hpp"

#include <vector>

namespace tv::splitsy {

class Level_SPX;
class Girl_SPX;

// One girlfriend's cycle. Her animations send her on at their own frames: the end of her entering,
// her warning mark and her turning back, the end of each look at him. What they leave to her is
// counted here, in ticks or in the frames of the animation on show.
struct WatchCycle {
    // Ticks of watching before she turns away; 0 for one whose watching animation decides.
    int watching;
    std::string_view turnLabel;
    // The frames of her turn-back on which she looks, from and to.
    int testsFrom;
    int testsTo;
    // The yellow girl lingers with a look before she watches again.
    bool lingers = false;
    // The blue girl keeps her eyes on him while the tutorial runs.
    bool watchesThroughTutorial = false;
    // A catch in the blue girl's turn-back empties his meter too.
    bool emptiesMeter = false;
    // The green girl waits, mark up, for the tutorial's page on it.
    bool holdsForTutorial = false;
};

// A man on a bench: his love meter fills while the red heart is held on him, and when it is full
// he walks off with his girlfriend.
class Man_SPX : public MovieClip {
public:
    explicit Man_SPX(const ClipSource& source);

    void tick(Level_SPX& level);
    bool isActive() const { return active_; }
    bool hasLeft() const { return left_; }
    void empty();

    // The frame on which he kisses her: his heart takes no press then.
    static constexpr int kissing = 6;

    int couple = 0;
    // His bench, whose contact clip his meter drives.
    int con = 0;
    Girl_SPX* girl = nullptr;
    bool eyeContact = false;
    double value = 0;
    int xScale = 0;

private:
    Level_SPX* level() const;
    void becomeActive(Level_SPX& level);
    void onPress();
    void onRelease();
    void leave(Level_SPX& level);
    // What his animations do at their ends: a kiss for her, a fresh start, another look.
    void onKiss();
    void onSettle();
    void onLookAgain();

    int ticks_ = 0;
    int leftFor_ = 0;
    bool active_ = false;
    bool left_ = false;
    bool sent_ = false;
};

// A girlfriend, who catches her man when she looks and finds the heart held on him.
class Girl_SPX : public MovieClip {
public:
    explicit Girl_SPX(const ClipSource& source);

    void tick();
    void go();
    void lookAway();
    // Lets a look-away held for the tutorial go on.
    void playOn();

    const WatchCycle* cycle = nullptr;
    Man_SPX* man = nullptr;

private:
    enum class State { Entering, Watching, Away, Turning, Idle, Gone };
    void enter(State state);
    void test();
    MovieClip* motion() const { return find<MovieClip>("motion_mc"); }
    // What her animations send.
    void onWatchHim();
    void onWatched();
    void onMarkUp();
    void onTurnBack();
    void onWatchAgain();
    void onGone();

    State state_ = State::Entering;
    int count_ = 0;
    // A state that an animation or a touch began waits for the next tick to count.
    bool fresh_ = false;
    bool ticking_ = false;
    bool held_ = false;
    bool heldOnce_ = false;
};

} // namespace tv::splitsy
