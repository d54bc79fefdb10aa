#pragma once

#include "tools/drive/Driver.hpp"

#include <map>

namespace tv::test {

// The dialogue file of a language, as it stands in the source tree.
std::string dialogueFile(const std::string& language);

// Reads the bubble and taps 300 ms late. It knows from the dialogue file how each line will go
// down, and nothing of the game's state.
class Player {
public:
    enum class Style { Charming, Rude, SlipsOnce, Random };

    Player(Driver& driver, const std::string& language, const std::string& name);

    // The lines on offer, top first.
    std::vector<std::string> choices();
    // Waits for the next choice. False if the date has ended instead.
    bool awaitChoice();
    void answer(bool well);
    // Plays until an end screen shows. `onChoice` is called before each answer.
    void playDate(Style style, const std::function<void()>& onChoice = {});

private:
    Driver& driver_;
    std::map<std::string, bool> goesDownWell_;
};

} // namespace tv::test
