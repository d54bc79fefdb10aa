#pragma once

#include <array>
#include <string_view>

namespace tv::flaskflirt {

// Two base feelings that merge into a mixed one where they meet.
struct KVB_Combo {
    std::array<int, 2> base;
    int mix;
};

// One level: what the four flasks want, and the three pairs that the couple thinks of in turn.
struct KVB_Level {
    std::array<int, 4> targets;
    std::array<std::string_view, 4> emotions;
    std::array<KVB_Combo, 3> combos;
    // Percent of a flask that one right tap fills.
    int fillAmount;
    int gameTime;
};

class KVB_GameConstants {
public:
    static constexpr unsigned MAX_LEVELS = 4;
    static constexpr std::string_view GAME_ID = "Flaskflirt";
    static constexpr std::string_view BUBBLE_MET = "bubbleMet";
    static constexpr std::string_view PATH_END = "pathEnd";
    // Where the two think bubbles stand, the same in every level.
    static constexpr std::array<std::array<double, 2>, 2> CHAR_POS{{{160, 300}, {880, 300}}};

    static constexpr std::array<KVB_Level, MAX_LEVELS> LEVELS{{
        {{0, 1, 3, 4},
         {"Anger", "Happyness", "Flirt", "Relax"},
         {{{{0, 1}, 3}, {{0, 2}, 4}, {{1, 2}, 5}}},
         50,
         150},
        {{2, 4, 8, 7},
         {"Sadness", "Relax", "Romance", "Indifferent"},
         {{{{2, 1}, 9}, {{2, 0}, 4}, {{7, 0}, 8}}},
         34,
         180},
        {{6, 8, 5, 11},
         {"Fear", "Romance", "Jealousy", "Confused"},
         {{{{6, 5}, 10}, {{6, 7}, 11}, {{0, 7}, 8}}},
         25,
         210},
        {{2, 11, 12, 5},
         {"Sadness", "Confused", "Care", "Jealousy"},
         {{{{2, 11}, 12}, {{2, 1}, 5}, {{6, 7}, 11}}},
         25,
         210},
    }};

    static const KVB_Level& level(unsigned index) { return LEVELS.at(index); }
};

// The eleven emotions, in the order of their label cells from 10.
constexpr std::array<std::string_view, 11> emotionNames{
    "Anger",       "Happyness", "Flirt",    "Relax",    "Sadness", "Romance",
    "Indifferent", "Fear",      "Jealousy", "Confused", "Care"};

// The cell of an emotion's label, or -1 for a name that is none.
constexpr int labelCellOf(std::string_view emotion) {
    for (std::size_t i = 0; i < emotionNames.size(); ++i) {
        if (emotionNames[i] == emotion) {
            return static_cast<int>(10 + i);
        }
    }
    return -1;
}

namespace cell {
constexpr int play = 1;
constexpr int levelSelection = 3;
constexpr int levelComplete = 21;
constexpr int playAgain = 23;
constexpr int nextLevel = 24;
constexpr int levelSelect = 25;
constexpr int rateUs = 26;
constexpr int hint = 27;
constexpr int firstLoseMessage = 28;
constexpr int firstPrompt = 32;
} // namespace cell

namespace sound {
constexpr std::string_view intro = "KVB_IntroSound";
constexpr std::string_view inGame = "KVB_IngameSound";
constexpr std::string_view tap = "KVB_TapSound";
constexpr std::string_view merge = "KVB_MergeSound";
constexpr std::string_view fill = "KVB_FillSound";
} // namespace sound

} // namespace tv::flaskflirt
