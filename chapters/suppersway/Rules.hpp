#pragma once

#include <array>
#include <string>

namespace tv::suppersway {

constexpr int suitorCount = 6;
constexpr int styleCount = 6;
constexpr int colourCount = 4;
constexpr int earringShapeCount = 4;
constexpr int tableShapeCount = 3;
constexpr int tableItemCount = 12;
constexpr int flowerCount = 6;
constexpr int dishCount = 6;
// A date is won from this sum of the three sections' points on.
constexpr int winningSum = 180;

enum class Course { Entree, Main, Drink, Dessert };
constexpr std::array<Course, 4> courses{Course::Entree, Course::Main, Course::Drink,
                                        Course::Dessert};

// The points of wearing a style on a date with a suitor, both from 1.
int outfitPoints(int suitor, int style);
// The suitor's favourite dish of a course, 1 to 6.
int favouriteDish(int suitor, Course course);
// What a dish of a course earns with a suitor.
int dishPoints(int suitor, Course course, int dish);

// Plates and candles come in shapes of four colours each, numbered shape by shape.
int shapeOfItem(int item);
int colourOfItem(int item);

// The dressing's sum is halved, and an odd one rounded up.
int dressingScore(int outfit, int earrings, int lips, int eyes);

// The three picks of the make-up, and the pop-up frame and tab that a missing set leads to.
struct Refusal {
    int frame;
    int tab;
};
Refusal dressingRefusal(bool earrings, bool eyes, bool lips);
// Cloth, plates, candles, flowers.
Refusal tableRefusal(const std::array<bool, 4>& picked);
// Entree, main course, drink, dessert.
Refusal kitchenRefusal(const std::array<bool, 4>& picked);

// Whether the dressing's, the table's and the kitchen's points win the date.
bool isWon(const std::array<int, 3>& points);
// The result meter's three values: the sections' points, except that a section that is entirely
// right counts as 100 unless all three are, when the bars all fill but the points stand.
std::array<double, 3> meterValues(const std::array<int, 3>& points,
                                  const std::array<bool, 3>& entirelyRight);
double averageOf(const std::array<double, 3>& values);
// The result meter's stars, from the average of its three values.
int starsFor(double average);

// A direct event name: "Chapter 2 - Boy 4 Select Dress - Start".
std::string dateEvent(std::string_view prefix, int suitor, std::string_view suffix);

} // namespace tv::suppersway
