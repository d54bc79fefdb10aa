#pragma once

#include "chapters/suppersway/sections/Scroller.hpp"
#include "runtime/timeline/MovieClip.hpp"

#include <array>

namespace tv::suppersway {

class Popup;

// The second section: a cloth, plates, a candle and flowers on the table, against targets drawn
// for each visit.
class TableSection : public MovieClip {
public:
    explicit TableSection(const ClipSource& source);

    // Arms the hint, the tabs and the cloths; a second call adds no handler.
    void TableInit();
    void openTableCloth() { openTab(1); }
    void openPlate() { openTab(2); }
    void openCandle() { openTab(3); }
    void openFlowers() { openTab(4); }
    void callArrowListen();

private:
    Popup& popup() const;
    MovieClip& panel() const;

    void onPopupTap();
    void onTab(int tab);
    void openTab(int tab);
    void onPick(int tab, int item);
    void logStart();
    void onHint();
    void onHintClosed();
    void onKitchen();

    int shape1 = 1;
    int shape2 = 1;
    std::array<bool, 4> click_{};
    int clothPoints = 0;
    int platePoints = 0;
    int candlePoints = 0;
    int plateId = 0;
    int candleId = 0;
    int colorId = 0;
    // The last item picked on each tab, 0 for none.
    std::array<int, 4> picked_{};
    bool show4 = false;
    bool show5 = false;
    bool tutpopClick = false;
    bool isStartLogged = false;
    bool introShown_ = false;
    bool kitchenReacts_ = true;
    // The right-scroll stop of each tab's strip, taken from the strip when the tab opens.
    std::array<int, 5> pointSaveArr{};
    std::array<double, 5> stripHome_{};
    std::array<bool, 5> homeKnown_{};
    Scroller scroller_;
};

} // namespace tv::suppersway
