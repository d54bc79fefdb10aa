#pragma once

#include "tools/drive/Driver.hpp"

#include <map>
#include <random>

namespace tv::test {

// Plays a level as a person would, from what is drawn: it reads what each flask wants and
// whether it is full, watches the two feelings ride, learns what each pair makes when it sees
// them merge, and taps what a flask still wants a moment after it saw it.
class Player {
public:
    enum class Style {
        // Waits for a wanted mix, and otherwise taps the wanted bases.
        Attentive,
        // Taps only the prompts' button.
        Idle,
        // Taps every base as soon as it is out, and never waits for a mix.
        Hasty,
    };
    struct Options {
        Style style = Style::Attentive;
        double reactionMs = 300;
    };

    Player(Driver& driver, std::uint64_t seed) : driver_(driver), dice_(seed) {}

    // From the level's start to its end screen, or until `mostMs` have passed.
    void playToEnd(const Options& options, double mostMs = 400000);
    bool won() const;
    // What the clock showed when last seen, in seconds.
    int secondsLeft() const { return secondsLeft_; }

private:
    struct Feeling {
        DisplayObject* object;
        int type;
        bool isMix;
    };

    bool wants(int type) const;
    // How many taps the flask that wants the type still needs; 0 if none wants it.
    int need(int type) const;
    std::vector<Feeling> feelingsInSight() const;
    // Null while no ride is on.
    const Sprite* holderOf(int i) const;
    // What to tap now, if anything.
    DisplayObject* choose(const std::vector<Feeling>& feelings, const Options& options);
    bool atEnd() const;
    void tapAfter(DisplayObject* object, double ms);

    Driver& driver_;
    std::mt19937 dice_;
    // What a pair makes, once seen.
    std::map<std::pair<int, int>, int> mixes_;
    int secondsLeft_ = 0;
};

} // namespace tv::test
