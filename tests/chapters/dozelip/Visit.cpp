/*
 * Prepares a saved game on disk and opens the chapter on it, with helpers for the steps that the
 * tests share. SavedGame writes its file first, and a Visit then works in the same folder, so a
 * later visit with the same SavedGame finds the progress of the earlier one. begin picks a slot
 * and passes on to start, which also serves when the next level's message is already coming up.
 */
#include "Visit.hpp"

#include "runtime/storage/LocalStore.hpp"
#include "tests/support/Files.hpp"

namespace tv::dozelip {

SavedGame::SavedGame(int unlocked, const std::string& bestTime) {
    const Value flags = Value::list();
    for (int slot = 1; slot <= endless; ++slot) {
        // With unlocked at 2, the first two slots are true and the rest false.
        flags.push(slot <= unlocked);
    }
    const Value store = Value::record(
        {{"previouslyViewed", true}, {"levelCompleted", flags}, {"_bestTIME", bestTime}});
    test::putFile(storePath(), store.toJson());
}

std::string SavedGame::stored(std::string_view key) const {
    return Value::parseJson(test::contentsOf(storePath())).value()[key].toJson();
}

std::string SavedGame::storePath() const {
    return LocalStore::pathOf(folder(), "dozelip", "1111");
}

Visit::Visit(const SavedGame& saved, int seed, const std::string& language)
    : ChapterVisit("dozelip", "1111",
                   {.dataFolder = saved.folder(),
                    .seed = static_cast<std::uint64_t>(seed),
                    .language = language}) {
    constexpr int gridPosition = 2;
    openChapter(gridPosition);
    until("playBtn");
}

void Visit::begin(int slot) {
    if (!sees("customLevelSelect")) {
        tap("playBtn");
    }
    tap("level_" + std::to_string(slot));
    start();
}

void Visit::start() {
    wait(700);
    tap("start_btn");
    steps(2);
    // A hint that has not reached its last frame is still showing, and a tap takes it away.
    if (!clip("hand_mc").isOnLastFrame()) {
        tap(anywhere);
    }
}

void Visit::awaitButtons() {
    until("kissAgain_mc");
    wait(600);
}

void Visit::loseAllLives() {
    Player(*this, {.heedsWarnings = false}).play();
    awaitButtons();
}

int Visit::clock() {
    const std::string time = textOf("timeDisplay");
    // The first stoi stops at the separator, and the seconds start at index 3, so 01:05 gives 60 +
    // 5 = 65.
    return std::stoi(time) * 60 + std::stoi(time.substr(3));
}

MovieClip* Visit::onlookerIn(std::string_view label) {
    // Onlookers are numbered from 1 without gaps, so the first missing number ends the search and
    // the result is null.
    for (int number = 1;; ++number) {
        auto* onlooker = clip("game_mc").find<MovieClip>("enemy" + std::to_string(number) + "Mc");
        if (onlooker == nullptr || onlooker->currentLabel() == label) {
            return onlooker;
        }
    }
}

void Visit::steps(int count) {
    for (int i = 0; i < count; ++i) {
        step();
    }
}

int Visit::ticksUntil(const std::function<bool()>& condition) {
    // Five minutes at 24 steps a second, 7200 in all. The condition is tested before each step, so
    // one that already holds gives 0.
    constexpr int mostTicks = 5 * 60 * 24;
    for (int ticks = 0; ticks < mostTicks; ++ticks) {
        if (condition()) {
            return ticks;
        }
        step();
    }
    throw std::runtime_error("what was waited for has not happened in five minutes");
}

Lines Visit::reports() {
    Lines lines;
    for (const std::string& line : events()) {
        if (!line.starts_with("sound ")) {
            // Cuts off the kind of event in front and a tap's ending behind. Other endings, such
            // as one with Properties, stay, since find then returns npos and substr keeps the
            // whole line.
            const std::string what = line.substr(line.find(' ') + 1);
            lines.push_back(what.substr(0, what.find("|Tap|")));
        }
    }
    forgetEvents();
    return lines;
}

} // namespace tv::dozelip
