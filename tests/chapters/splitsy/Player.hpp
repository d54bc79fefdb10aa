#pragma once

#include "tools/drive/Driver.hpp"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace tv::splitsy {

// A player who goes only by what the screen shows, and does it `lagMs` late: they hold a man's
// heart while his girlfriend has turned her back without her warning mark, let go when the mark
// shows, and send the dog when the old man's face grows red.
class Player {
public:
    explicit Player(Driver& driver, double lagMs = 300) : driver_(driver), lagMs_(lagMs) {}

    // Plays on until an end frame shows; true when it is a won one.
    bool playLevel();
    // Plays on while `going` holds, within one level.
    void playWhile(const std::function<bool()>& going);

    // Holds the heart of the first man, whatever his girlfriend does.
    bool holdsRegardless = false;
    // Does nothing but what the tutorial asks.
    bool idle = false;
    // The old man's face, in the percent of his meter, at which the dog goes and comes back.
    int sendDogAt = 70;
    int dogDoneAt = 4;
    // Parts only this couple, when it is not 0.
    int onlyCouple = 0;
    // Holds no man until the old man's meter shows this much.
    int holdsFrom = 0;
    // The fullest that the old man's meter was seen in the last level.
    int topLust = 0;
    // Ticks that the last level lasted.
    int ticksPlayed = 0;

private:
    struct Sight {
        std::vector<bool> safe; // By couple: she has turned away, and shows no mark.
        int lust = 0;
    };
    enum class Hold { None, Man, Dog };

    Sight look();
    bool followTutorial();
    void turn(std::size_t lagTicks);
    void act(const Sight& sight);
    void let();

    Driver& driver_;
    double lagMs_;
    std::deque<Sight> seen_;
    Hold hold_ = Hold::None;
    int man_ = 0;
};

} // namespace tv::splitsy
