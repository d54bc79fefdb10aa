#pragma once

#include "tools/drive/Driver.hpp"

#include <deque>
#include <functional>
#include <random>

namespace tv::hedgewink {

// Plays the level by touches. What it does answers what the screen showed `reactionMs` before,
// and a little later still, as a reader takes a moment over each riddle.
class Player {
public:
    enum class Style {
        Reads,   // Taps what the shown riddle points at.
        Guesses, // Taps the scene's other things, never the right one.
        Idles,
    };

    explicit Player(Driver& driver);
    void reseed(std::uint64_t seed) { random_.seed(seed); }

    double reactionMs = 300;
    // Each riddle takes up to this much more to read, picked anew for each.
    double readingMs = 1700;
    Style style = Style::Reads;

    // From the instructions to an end screen; true for a win.
    bool playLevel() {
        begin();
        return play();
    }
    // Taps the instructions' start button.
    void begin();
    // Plays on to an end screen, true for a win; or until `stopWhen`, false.
    bool play(const std::function<bool()>& stopWhen = {});
    // What the countdown showed last.
    int secondsLeft = 0;

private:
    struct Sight {
        double time = 0;
        std::string target;
    };

    std::string look();
    void act(const std::string& target);

    Driver& driver_;
    std::deque<Sight> sights_;
    std::mt19937_64 random_;
    std::string lastTarget_;
    double readUntil_ = 0;
};

} // namespace tv::hedgewink
