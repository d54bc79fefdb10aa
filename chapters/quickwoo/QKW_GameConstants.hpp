#pragma once

#include <string_view>

namespace tv::quickwoo {

struct QKW_GameConstants {
    // Dates in each of the two lists.
    static constexpr int MAX_LEVELS = 5;
    // The store's name. Stores are kept apart by module, so it never meets Tiptoad's own.
    static constexpr std::string_view GAME_ID = "Tiptoad";
    // In seconds: for a choice, for a choice after a forgiven time-out, and for a date's line.
    static constexpr int QUESTION_TIME = 15;
    static constexpr int BONUS_TIME = 5;
    static constexpr int ANS_TIMEOUT = 5;
};

namespace sound {
constexpr std::string_view intro = "QKW_IntroSound";
constexpr std::string_view inGame = "QKW_IngameSound";
constexpr std::string_view tap = "QKW_TapSound";
constexpr std::string_view speak = "QKW_SpeakSound";
constexpr std::string_view pleased = "QKW_PleasedSound";
constexpr std::string_view annoyed = "QKW_AnnoyedSound";
constexpr std::string_view tick = "QKW_TickSound";
constexpr std::string_view timeUp = "QKW_TimeUpSound";
constexpr std::string_view win = "QKW_WinSound";
constexpr std::string_view lose = "QKW_LoseSound";
} // namespace sound

// The cells of the text record that code picks; the clips name the others themselves.
namespace cell {
constexpr int offerWomen = 7;
constexpr int offerMen = 8;
constexpr int emptyName = 43;
constexpr int timerLabel = 44;
// The first of a list's five, by gender.
constexpr int winTexts[] = {45, 55};
constexpr int loseTexts[] = {50, 60};
constexpr int forgivenTimeOut = 65;
constexpr int timeOutAfterStrike = 66;
} // namespace cell

} // namespace tv::quickwoo
