#pragma once

#include "tools/drive/Driver.hpp"

#include <random>

namespace tv::suppersway {

// Plays one date by touches. It reads the suitor's style, colours and dishes from the hints,
// as a person would, and acts `reactionMs` after what it saw. Each section may be played right,
// wrong on purpose, or at random.
class Player {
public:
    enum class Play { Right, Wrong, AtRandom };

    explicit Player(Driver& driver);
    void reseed(std::uint64_t seed) { random_.seed(seed); }

    double reactionMs = 300;
    Play dressing = Play::Right;
    Play table = Play::Right;
    Play kitchen = Play::Right;
    // A style and a dessert that replace those the player would pick, or 0.
    int styleInstead = 0;
    int dessertInstead = 0;

    // From the profile screen to the end screen; true for a win.
    bool playDate();

    void dress();
    void setTable();
    void cook();

private:
    // Answers the tutorial's pop-up where it waits for a tap.
    void answerPopup();
    void look() { driver_.wait(reactionMs); }
    void tap(std::string_view name);
    // Turns the strip until its `item` stands wholly in its window.
    void bringIntoView(const std::string& strip, const std::string& item,
                       const std::string& window);
    // A number that is right, wrong or drawn, of 1 to `count`.
    int choose(Play play, int right, int count);

    Driver& driver_;
    std::mt19937_64 random_;
};

} // namespace tv::suppersway
