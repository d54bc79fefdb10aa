/*
 * Scores a date from constant tables and simple arithmetic, keeping no state of its own. The
 * points of outfit, table and kitchen come in as numbers; the win goes by their plain sum, while
 * the stars go by the average of the meter values, in which a perfect section may count as 100.
 * Sections with picks missing get a pop-up frame and a tab instead. Suitors, styles, dishes and
 * items count from 1, courses from 0.
 */
#include "chapters/suppersway/Rules.hpp"

#include <algorithm>

namespace tv::suppersway {
namespace {

using Row = std::array<int, 6>;

// Rows are suitors, columns styles; each suitor's own style scores 100.
constexpr std::array<Row, suitorCount> outfitTable{{
    {100, 80, 40, 50, 60, 75},
    {75, 100, 40, 75, 80, 50},
    {40, 50, 100, 80, 60, 75},
    {40, 60, 50, 100, 75, 80},
    {50, 40, 60, 80, 100, 75},
    {50, 40, 60, 75, 80, 100},
}};

// Rows are suitors, columns the courses in their order.
constexpr std::array<std::array<int, 4>, suitorCount> favourites{{
    {2, 4, 4, 3},
    {4, 1, 1, 1},
    {5, 2, 2, 2},
    {1, 5, 5, 5},
    {3, 6, 6, 6},
    {6, 3, 3, 4},
}};

// For each suitor the four courses, each with its six dishes. The favourite is not always the
// dish that earns most.
constexpr std::array<std::array<Row, 4>, suitorCount> dishTable{{
    {{{10, 25, 10, 20, 10, 10},
      {20, 10, 10, 25, 10, 10},
      {10, 20, 10, 25, 10, 10},
      {20, 10, 25, 10, 10, 10}}},
    {{{10, 20, 10, 25, 10, 10},
      {25, 10, 10, 10, 10, 20},
      {25, 10, 10, 20, 10, 10},
      {25, 10, 20, 10, 10, 10}}},
    {{{10, 10, 20, 10, 25, 10},
      {10, 25, 10, 20, 10, 10},
      {10, 25, 20, 10, 10, 10},
      {10, 25, 10, 10, 10, 20}}},
    {{{25, 10, 10, 10, 10, 20},
      {10, 10, 25, 10, 10, 20},
      {20, 10, 25, 10, 10, 10},
      {10, 10, 20, 25, 10, 10}}},
    {{{10, 10, 25, 10, 20, 10},
      {20, 20, 10, 10, 10, 25},
      {20, 20, 10, 10, 25, 10},
      {10, 10, 20, 10, 10, 25}}},
    {{{20, 10, 10, 10, 10, 25},
      {20, 10, 10, 10, 25, 10},
      {20, 10, 10, 10, 10, 25},
      {10, 10, 20, 10, 25, 20}}},
}};

// Turns a number counted from 1 into an index. 0 wraps round to a huge index, so the tables' own
// at() throws instead of reading outside the array.
std::size_t at(int number) {
    return static_cast<std::size_t>(number - 1);
}

} // namespace

int outfitPoints(int suitor, int style) {
    return outfitTable.at(at(suitor)).at(at(style));
}

// The course needs no shift, since Entree is already 0. Suitor 1 with Drink reads row 0, column 2:
// dish 4.
int favouriteDish(int suitor, Course course) {
    return favourites.at(at(suitor)).at(static_cast<std::size_t>(course));
}

// Looked up apart from the favourite: suitor 5's favourite drink is dish 6, which earns 10, while
// dish 5 earns 25.
int dishPoints(int suitor, Course course, int dish) {
    return dishTable.at(at(suitor)).at(static_cast<std::size_t>(course)).at(at(dish));
}

// Division rounded up: with four colours, items 1 to 4 give shape 1, item 5 gives 2 and item 12
// gives 3.
int shapeOfItem(int item) {
    return (item + colourCount - 1) / colourCount;
}

// Shifting to 0 and back keeps the colours at 1 to 4: item 8 gives 7 % 4 + 1 = 4, where a bare
// remainder would give 0.
int colourOfItem(int item) {
    return (item - 1) % colourCount + 1;
}

// The added 1 rounds up before the integer division: 175 becomes 176 / 2 = 88, and 174 stays 87.
int dressingScore(int outfit, int earrings, int lips, int eyes) {
    return (outfit + earrings + lips + eyes + 1) / 2;
}

// The flags tell what has been picked, and at least one must be false: with all three true the
// last line still answers as if the lips were missing. The widest gaps are tested first, because a
// single test would also match them. Of two missing picks the eyes take the tab if they are among
// them, otherwise the lips.
Refusal dressingRefusal(bool earrings, bool eyes, bool lips) {
    constexpr int earringsTab = 1;
    constexpr int lipsTab = 2;
    constexpr int eyesTab = 3;
    if (!earrings && !eyes && !lips) {
        return {21, earringsTab};
    }
    if (!earrings && !eyes) {
        return {19, eyesTab};
    }
    if (!earrings && !lips) {
        return {20, lipsTab};
    }
    if (!eyes && !lips) {
        return {18, eyesTab};
    }
    if (!earrings) {
        return {17, earringsTab};
    }
    if (!eyes) {
        return {15, eyesTab};
    }
    return {16, lipsTab};
}

namespace {

// The frame for each set of missing items, the set written as bits: 1, 2, 4, 8 for the first,
// second, third and fourth.
int frameOfMissing(int missing, const std::array<int, 16>& frames) {
    return frames.at(static_cast<std::size_t>(missing));
}

int missingBits(const std::array<bool, 4>& picked) {
    int bits = 0;
    for (std::size_t i = 0; i < picked.size(); ++i) {
        if (!picked.at(i)) {
            bits |= 1 << i;
        }
    }
    return bits;
}

// Counts from 1. With nothing missing the search ends past the last item and gives 5, beside frame
// 0 from the tables.
int firstMissing(const std::array<bool, 4>& picked) {
    const auto* it = std::ranges::find(picked, false);
    return static_cast<int>(it - picked.begin()) + 1;
}

} // namespace

Refusal tableRefusal(const std::array<bool, 4>& picked) {
    // Cloth 1, plates 2, candles 4, flowers 8.
    constexpr std::array<int, 16> frames{0,  23, 24, 31, 25, 29, 27, 32,
                                         26, 30, 36, 35, 28, 34, 33, 21};
    // With plates and flowers missing the bits are 2 + 8 = 10, which picks frame 36, and the tab
    // is 2 for the plates.
    return {frameOfMissing(missingBits(picked), frames), firstMissing(picked)};
}

Refusal kitchenRefusal(const std::array<bool, 4>& picked) {
    // Entree 1, main course 2, drink 4, dessert 8.
    constexpr std::array<int, 16> frames{0,  38, 39, 42, 40, 43, 46, 48,
                                         41, 44, 45, 51, 47, 50, 49, 52};
    // With main course and dessert missing the bits are again 10, here frame 45 and tab 2.
    return {frameOfMissing(missingBits(picked), frames), firstMissing(picked)};
}

bool isWon(const std::array<int, 3>& points) {
    return points[0] + points[1] + points[2] >= winningSum;
}

std::array<double, 3> meterValues(const std::array<int, 3>& points,
                                  const std::array<bool, 3>& entirelyRight) {
    constexpr double full = 100;
    const bool allRight = std::ranges::all_of(entirelyRight, [](bool right) { return right; });
    std::array<double, 3> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Points 88, 70, 60 with only the first section right become 100, 70, 60; with all three
        // right they stay as they are.
        values.at(i) = !allRight && entirelyRight.at(i) ? full : points.at(i);
    }
    return values;
}

double averageOf(const std::array<double, 3>& values) {
    return (values[0] + values[1] + values[2]) / 3;
}

// The lower bounds belong to the higher rating: exactly 50 gives two stars and exactly 74 gives
// three. Any average above 0 earns one.
int starsFor(double average) {
    constexpr double twoStars = 50;
    constexpr double threeStars = 74;
    if (average <= 0) {
        return 0;
    }
    if (average < twoStars) {
        return 1;
    }
    return average < threeStars ? 2 : 3;
}

// The spaces are put in here, so prefix and suffix should bring none of their own.
std::string dateEvent(std::string_view prefix, int suitor, std::string_view suffix) {
    return std::string(prefix) + " " + std::to_string(suitor) + " " + std::string(suffix);
}

} // namespace tv::suppersway
