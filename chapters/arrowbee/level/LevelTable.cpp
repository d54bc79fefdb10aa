/*
 * Holds the fixed setup of each level, from which the camera, the archer and the couples each read
 * their part, and looks it up by number.
 */
#include "chapters/arrowbee/level/LevelTable.hpp"

namespace tv::arrowbee {
namespace {

// Each step is seconds, then the x and the y to arrive at; what is left out does not move, so the
// first step here is a one-second hold.
constexpr PanStep shortPan[] = {{1}, {3, 200}};
constexpr PanStep beachPan[] = {{2}, {3, 200}};
constexpr PanStep oldTownPan[] = {{1}, {2, {}, -400}, {3, 200, -200}};
constexpr PanStep skiVillagePan[] = {{1}, {2, {}, -530}, {3, -880, -190}};
constexpr PanStep gardenPan[] = {{3}, {3, -350}, {3, 200, -200}};
constexpr PanStep canalPan[] = {{3}, {3, -800}, {3, 200, -200}};

// Kinds pair by position with a level's boxNumbers: level 3 has withDouble and {5, 3, 0}, so 5
// goes with Normal, 3 with Double and 0 with the locked box.
constexpr BoxKinds normalOnly{ArrowKind::Normal, lockedBox, lockedBox};
constexpr BoxKinds withDouble{ArrowKind::Normal, ArrowKind::Double, lockedBox};
constexpr BoxKinds withGhost{ArrowKind::Normal, ArrowKind::Double, ArrowKind::Ghost};

// Entries stand in order of number, since levelSetup() goes by place. The counts must match the
// scene's clips: the 5 couples of level 6 look up couple1 to couple5 and c1 to c10.
constexpr std::array<LevelSetup, levelCount> levels{{
    {.number = 1,
     .start = {-720, -200},
     .openingPan = shortPan,
     .rightXLimit = -150,
     .boxKinds = normalOnly,
     .boxNumbers = {3, 0, 0},
     .couples = 1,
     .coupleTime = 6},
    {.number = 2,
     .start = {-660, -200},
     .openingPan = beachPan,
     .rightXLimit = -150,
     .boxKinds = normalOnly,
     .boxNumbers = {5, 0, 0},
     .couples = 2,
     .coupleTime = 6},
    {.number = 3,
     .start = {-1120, -100},
     .openingPan = oldTownPan,
     .rightXLimit = -320,
     .archer = {100, 550},
     .boxKinds = withDouble,
     .boxNumbers = {5, 3, 0},
     .announces = ArrowKind::Double,
     .couples = 2,
     .obstacles = 1,
     .coupleTime = 4},
    {.number = 4,
     .start = {-1000, -300},
     .openingPan = shortPan,
     .rightXLimit = -300,
     .boxKinds = withDouble,
     .boxNumbers = {5, 2, 0},
     .rubberArrowRXLimit = 1520,
     .couples = 2,
     .obstacles = 3},
    {.number = 5,
     .start = {430, -140},
     .openingPan = skiVillagePan,
     .leftXLimit = 250,
     .rightXLimit = 0,
     .archer = {1550, 550},
     .facesLeft = true,
     .framing = {-44, 0},
     .boxKinds = withDouble,
     .boxNumbers = {5, 2, 0},
     .inventory = {704, 565},
     .rubberArrowRXLimit = 1200,
     .couples = 3,
     .obstacles = 2},
    {.number = 6,
     .start = {-1200, -370},
     .openingPan = gardenPan,
     .rightXLimit = -290,
     .boxKinds = withGhost,
     .boxNumbers = {2, 2, 4},
     .announces = ArrowKind::Ghost,
     .couples = 5,
     .obstacles = 1},
    {.number = 7,
     .start = {-1800, -540},
     .openingPan = canalPan,
     .rightXLimit = -800,
     .boxKinds = withGhost,
     .boxNumbers = {4, 2, 2},
     .inventory = {504, 565},
     .couples = 3,
     .obstacles = 1},
}};

} // namespace

const LevelSetup& levelSetup(int number) {
    // Level 1 is index 0. A number outside the table, 0 included, throws and does not read past
    // it.
    return levels.at(number - 1);
}

} // namespace tv::arrowbee
