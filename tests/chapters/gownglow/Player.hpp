#pragma once

#include "tools/drive/Driver.hpp"

#include <map>
#include <random>

namespace tv::gownglow {

// Plays a board by touches. She remembers each face that she has seen turned, and acts only on
// what the screen showed `reactionMs` before.
class Player {
public:
    enum class Memory {
        Remembers, // Matches what she has seen.
        AtRandom,  // Turns cards at random.
    };

    explicit Player(Driver& driver);
    void reseed(std::uint64_t seed) { random_.seed(seed); }

    double reactionMs = 300;
    Memory memory = Memory::Remembers;

    // From the story popup to the board's end; true when the board is cleared.
    bool playBoard();
    // From the finale's story to its end: in each tab she picks the last prize that shows no
    // lock, then taps Done. False when the chapter did not end.
    bool dressUp();
    // The timer bar's frame when she last looked: 1 at the start, 100 after the last second.
    int timerFrame() const { return timerFrame_; }

private:
    bool onBoard();
    std::vector<std::string> cardsLeft();
    void look();
    void turn(const std::string& card);

    Driver& driver_;
    std::mt19937_64 random_;
    std::map<std::string, int> seen_;
    int timerFrame_ = 1;
};

} // namespace tv::gownglow
