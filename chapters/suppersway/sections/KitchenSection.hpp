#pragma once

#include "chapters/suppersway/sections/Scroller.hpp"
#include "runtime/timeline/MovieClip.hpp"

#include <array>

namespace tv::suppersway {

class Popup;

// The last section: a dish of each of four courses, scored by the suitor's tastes. Its date
// button ends the date on the win or the lose screen.
class KitchenSection : public MovieClip {
public:
    explicit KitchenSection(const ClipSource& source);

    void KitchenInit();
    void openEntree() { openTab(1); }
    void openMain() { openTab(2); }
    void openDrinks() { openTab(3); }
    void openDesert() { openTab(4); }
    void callArrowListen();

private:
    Popup& popup() const;
    MovieClip& panel() const;

    void onPopupTap();
    void onTab(int tab);
    void openTab(int tab);
    void onDish(int tab, int dish);
    void onHint();
    void onHintClosed();
    void onDate();
    void onBack();

    std::array<bool, 4> click_{};
    std::array<int, 4> points_{};
    std::array<int, 4> chosen_{};
    bool isStartLogged = false;
    bool introShown_ = false;
    bool dateReacts_ = true;
    std::array<int, 5> pointSaveArr{0, 250, 250, 250, 250};
    Scroller scroller_;
};

} // namespace tv::suppersway
