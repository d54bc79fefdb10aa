#pragma once

#include "Player.hpp"
#include "tests/support/ChapterVisit.hpp"

#include <gtest/gtest.h>

namespace tv::dozelip {

using Lines = std::vector<std::string>;

constexpr int endless = 5;
constexpr Point anywhere{512, 120};

// A data folder that outlasts a run of the game.
class SavedGame {
public:
    // Without a store, as on the first run.
    SavedGame() = default;
    // With so many slots unlocked.
    explicit SavedGame(int unlocked, const std::string& bestTime = "0:0");

    std::string folder() const { return Driver::sharedDataFolderOr(folder_.path()); }
    // As the file has it, in JSON.
    std::string stored(std::string_view key) const;

private:
    std::string storePath() const;

    TemporaryFolder folder_;
};

// A run of the game, opened on Dozelip's title.
class Visit : public test::ChapterVisit {
public:
    explicit Visit(const SavedGame& saved, int seed = 1, const std::string& language = "en");

    // From the title or the level select, to where the next press makes the first kiss.
    void begin(int slot);
    // The same from the briefing.
    void start();
    // Waits for the end of a result or lose animation.
    void awaitButtons();
    // From the start of a level to its lose screen's buttons.
    void loseAllLives();

    std::string screen() { return std::string(clip("game_mc").currentLabel()); }
    std::string labelOf(std::string_view name) { return std::string(clip(name).currentLabel()); }
    int score() { return std::stoi(textOf("score")); }
    // What the play clock shows, in seconds.
    int clock();
    // The onlooker whose clip shows that label, or null.
    MovieClip* onlookerIn(std::string_view label);
    void steps(int count);
    // The frame ticks until the condition holds.
    int ticksUntil(const std::function<bool()>& condition);
    // The analytics, stage events and achievements since forgetEvents(), which it then calls.
    Lines reports();
};

} // namespace tv::dozelip
