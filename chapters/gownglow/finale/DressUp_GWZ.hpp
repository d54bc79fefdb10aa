#pragma once

#include "chapters/gownglow/Levels.hpp"
#include "runtime/timeline/MovieClip.hpp"

#include <array>
#include <string_view>

namespace tv::gownglow {

class Game_GWZ;

// The six kinds of prize, in the order that Done checks them; kind k is won on board k + 1.
constexpr int kindCount = boardCount;

// What she wears: for each kind the slot chosen, 1 to 3, or 0 for none yet.
using Outfit = std::array<int, kindCount>;

// Puts every layer of a figure that wears an outfit on its frame: none on frame 1, the item of
// slot s on frame s + 1. The gown goes first, as the other layers ride on it.
void dress(const Sprite& figure, const Outfit& outfit);

// The dress-up finale: six tabs, each with a panel of the kind's three prizes, the heroine who
// wears what is picked, and Done, which names the first kind still missing.
class mc_dressUp_216 : public MovieClip {
public:
    explicit mc_dressUp_216(const ClipSource& source);

    // Tab 1 to 6.
    void openClosePannel(int tab);
    void closeBoxes();
    void gameCompleted();
    void gotoSelectLevel();

    // From a panel: the unlocked item of that slot of kind `kind` is picked.
    void select(int kind, int slot);
    const Outfit& outfit() const { return outfit_; }

private:
    void setUp();
    // Ticks the tabs of the kinds chosen, and lights Done once all are.
    void showProgress();
    MovieClip& tab(int number) const;
    MovieClip& message() const;
    Game_GWZ& game() const;

    Outfit outfit_{};
};

// A kind's panel, on its tab's open frame: the three prizes, unlocked ones to be picked.
class gwzCategoryPanel : public MovieClip {
public:
    explicit gwzCategoryPanel(const ClipSource& source);

    // Moves the tick to the item of that slot.
    void markChosen(int slot);

private:
    void setUp();
    int kind() const;
};

} // namespace tv::gownglow
