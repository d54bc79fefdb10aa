#pragma once

#include <array>
#include <string_view>

namespace tv::snoopetta {

// Points are in the play area's units, 650 by 490 whatever the stage.
struct Spot {
    int x;
    int y;
};

// Scene frames: a window is open from the tick after `opens` to the tick after `closes`.
struct Window {
    int opens;
    int closes;
};

struct Level {
    std::string_view name;        // As the analytics events spell it.
    std::string_view nameOnStart; // The begin and Next events write Café with its accent.
    std::array<Spot, 4> markers;
    std::array<Window, 4> windows;
    int lastFrame;
    int closesIdle; // A frame that closes no open window; 0 for none.
    int evidenceNeeded;
};

constexpr int shotsPerPlay = 4;

constexpr std::array<Level, 4> levels{{
    {"Football Fiasco",
     "Football Fiasco ", // Two blanks before its dash.
     {{{265, 165}, {245, 165}, {245, 245}, {265, 165}}},
     {{{100, 166}, {287, 364}, {426, 492}, {529, 595}}},
     614,
     0,
     2},
    {"Cafe Infidel",
     "Café Infidel",
     {{{330, 270}, {330, 250}, {330, 255}, {330, 230}}},
     {{{64, 129}, {198, 263}, {492, 558}, {604, 666}}},
     688,
     438,
     2},
    {"Beach Snoop",
     "Beach Snoop",
     {{{375, 210}, {420, 260}, {350, 250}, {400, 280}}},
     {{{121, 184}, {436, 496}, {635, 710}, {779, 845}}},
     893,
     0,
     3},
    {"Club CIA",
     "Club CIA",
     {{{135, 290}, {185, 365}, {330, 190}, {340, 150}}},
     {{{75, 136}, {301, 373}, {596, 658}, {706, 768}}},
     821,
     0,
     4},
}};

constexpr int levelCount = static_cast<int>(levels.size());

constexpr const Level& levelAt(int level) {
    return levels.at(static_cast<std::size_t>(level - 1));
}

// Level 1's scene waits here for the guided first shot.
constexpr int tutorialFrame = 100;

// The part value of each option, 1 to 11: an outfit is right for the level of its value.
constexpr std::array<int, 11> clothesValues{0, 1, 1, 2, 2, 3, 3, 4, 4, 0, 0};
constexpr std::array<int, 11> hairValues{0, 1, 0, 3, 3, 4, 2, 0, 2, 1, 4};

} // namespace tv::snoopetta
