#pragma once

#include "tools/monkey/Monkey.hpp"

namespace tv::monkey {

// A monkey wins no level, so by itself it never sees what lies beyond skill. In an ambush a
// chapter's scripted player takes it there.
class Ambush {
public:
    explicit Ambush(std::uint64_t seed) : seed(seed), mind_{.dice = Dice(seed)} {}

    const std::uint64_t seed;
    std::string language() const { return languages[seed % std::size(languages)]; }
    // Counted from 1.
    int levelOf(int count) { return 1 + static_cast<int>(mind_.dice.below(count)); }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return std::data(choices)[mind_.dice.below(choices.size())];
    }

    // Inspects the game while `play` runs, breaks that off soon after something new has happened,
    // or now and then not at all, and lets the monkey go on from there and back to the grid.
    void spring(Driver& driver, const std::function<void()>& play);

private:
    Mind mind_;
};

// Lays one ambush for each language, or as many as the environment's AMBUSHES says.
// It prints their seeds, and throws std::runtime_error at the first that finds something.
void layAmbushes(const std::function<void(Ambush&)>& lay);

} // namespace tv::monkey
