#pragma once

#include "tools/drive/Driver.hpp"

namespace tv::test {

// Watches the boxes as a person would: sees where the sweetheart hides, follows that box through
// every pair of boxes that move, and taps it once the guess is asked for. It knows nothing of the
// game's state beyond what is drawn.
class Player {
public:
    enum class Style {
        // Follows every swap.
        Attentive,
        // Taps any box.
        Random,
        // Follows every swap, and taps another box.
        Wrong,
        // Taps nothing.
        Idle,
    };
    struct Options {
        Style style = Style::Attentive;
        double reactionMs = 300;
        // How long it looks at the boxes before it taps, once it may.
        double thinkMs = 0;
        // How often it looks at the ring during the shuffle; 0 is every frame.
        double glanceMs = 0;
    };

    explicit Player(Driver& driver) : driver_(driver) {}

    // From the level's intro to the moment of the tap (or, idle, until the guess is over).
    // Gives the ring index tapped, or -1.
    int playLevel(const Options& options);
    // Plays on to the end screen.
    void playToEnd(const Options& options);

private:
    int watchShuffle(double glanceMs);
    int nearestBox(Point point);
    int boxCount();

    Driver& driver_;
};

} // namespace tv::test
