/*
 * Runs the table-laying step of a date: the player opens one of four tabs, picks an item, and the
 * pick appears on the table and is scored against targets drawn in the constructor. openTab
 * prepares a tab's items and scrolling, onPick records a choice, and onKitchen adds up the points
 * and hands over to KitchenSection once all four tabs have a pick. A tab's number, counted from 1,
 * is also the panel frame that shows it. Targets, verdicts and the strip being scrolled are static
 * fields of Game, so they outlive this section.
 */
#include "chapters/suppersway/sections/TableSection.hpp"

#include "chapters/suppersway/sections/KitchenSection.hpp"
#include "chapters/suppersway/sections/Popup.hpp"
#include "chapters/suppersway/sections/Section.hpp"
#include "chapters/suppersway/shell/InGame.hpp"

#include <algorithm>

namespace tv::suppersway {
namespace {

constexpr int introFrame = 5;
constexpr int arrowsFrame = 54;
constexpr int firstWarningFrame = 21;
constexpr int lastWarningFrame = 36;
constexpr int tableStep = 21;

// An empty strip means that the items sit directly in holder and do not scroll; otherwise strip
// names the child of holder that moves under the arrows.
struct Tab {
    std::string_view holder;
    std::string_view strip;
    std::string_view item;
    std::string_view picture;
    int count;
};

constexpr std::array<Tab, 4> tabs{{
    {"TableCloth", "", "Cloth", "Carp", colourCount},
    {"TablePlate", "PlateContainer", "Plate", "Plat", tableItemCount},
    {"TableCandle", "CandleContainer", "Candle", "Cand", tableItemCount},
    {"TableFlower", "FlowerContainer", "Flower", "Flow", flowerCount},
}};

// Tab numbers start at 1, so tab 3 reads entry 2, the candles. A number outside 1 to 4 makes at()
// throw.
const Tab& tabOf(int tab) {
    return tabs.at(static_cast<std::size_t>(tab - 1));
}

// Tab 1 gives "TableCloth" and tab 2 gives "TablePlate.PlateContainer", both relative to the
// panel.
std::string itemsPath(int tab) {
    const Tab& t = tabOf(tab);
    return t.strip.empty() ? std::string(t.holder)
                           : std::string(t.holder) + "." + std::string(t.strip);
}

} // namespace

// One scroller serves all the strips: its first callback looks up the stop by the panel's current
// frame, which openTab keeps equal to the tab number.
TableSection::TableSection(const ClipSource& source)
    : MovieClip(source),
      scroller_(
          *this,
          [this] { return pointSaveArr.at(static_cast<std::size_t>(panel().currentFrame())); },
          [this] { popup().hide(); }, tableStep) {
    stop();
    // The colours go to the cloth, the plates and the candle in that order; shape1 belongs to the
    // plates and shape2 to the candle.
    Game::takeColorSec1 = Game::randRange(1, colourCount);
    Game::takeColorSec2 = Game::randRange(1, colourCount);
    Game::takeColorSec3 = Game::randRange(1, colourCount);
    shape1 = Game::randRange(1, tableShapeCount);
    shape2 = Game::randRange(1, tableShapeCount);
    Game::takeFlower = Game::randRange(1, flowerCount);
    // The table starts empty; onPick shows each clip at the first choice on its tab.
    for (std::string_view name :
         {"Flowers_Mc", "Candle_Mc", "Plate1_Mc", "Plate2_Mc", "tableCloth_Mc"}) {
        child(name).visible = false;
    }
    child("hintShow").x = Popup::outOfView;
    arm(child("Kitchen_Btn"), this, [this] { onKitchen(); });
    // While introShown_ is true, the panel still waits for a tap on the intro, and onPopupTap
    // makes the call to TableInit.
    introShown_ = openWithIntro(this, popup(), panel(), introFrame, &TableSection::onPopupTap,
                                &TableSection::TableInit);
    clip("HintBtn.frame.CharFace").gotoAndStop(Game::cur_level);
}

Popup& TableSection::popup() const {
    return child<Popup>("popupMc");
}

MovieClip& TableSection::panel() const {
    return clip("TablePanelMc");
}

void TableSection::TableInit() {
    arm(child("HintBtn"), this, [this] { onHint(); });
    arm(child("hintShow"), this, [this] { onHintClosed(); });
    MovieClip& tablePanel = panel();
    for (int tab = 1; tab <= 4; ++tab) {
        tablePanel.child("arrow" + std::to_string(tab)).visible = false;
        tablePanel.clip("tab" + std::to_string(tab)).gotoAndStop(tab == 1 ? 2 : 1);
        arm(tablePanel.child("tab" + std::to_string(tab)), this, [this, tab] { onTab(tab); });
    }
    openTab(1);
}

// Clearing introShown_ first lets the intro start the panel only once. Frames 21 to 36 are
// warnings that a tap closes; a tap on another frame, such as the arrow hint on 54, changes
// nothing.
void TableSection::onPopupTap() {
    const int frame = popup().currentFrame();
    if (frame == introFrame && introShown_) {
        introShown_ = false;
        panel().visible = true;
        TableInit();
        popup().hide();
    } else if (frame >= firstWarningFrame && frame <= lastWarningFrame) {
        popup().hide();
    }
}

// The popup is hidden before openTab, because openTab may put up the arrow hint, which would
// otherwise vanish at once.
void TableSection::onTab(int tab) {
    popup().hide();
    openTab(tab);
    const int last = picked_.at(static_cast<std::size_t>(tab - 1));
    if (last != 0) {
        lookSelected(panel().child<Sprite>(itemsPath(tab)), tabOf(tab).item, tabOf(tab).count,
                     last);
    }
}

// The panel must stand on the tab's frame before its items are looked up and before the scroller
// asks for a stop.
void TableSection::openTab(int tab) {
    MovieClip& tablePanel = panel();
    tablePanel.gotoAndStop(tab);
    lookSelected(tablePanel, "tab", static_cast<int>(tabs.size()), tab);
    const Tab& t = tabOf(tab);
    armItems(tablePanel.child<Sprite>(itemsPath(tab)), t.item, t.picture, t.count, this,
             [this, tab](int item) { onPick(tab, item); });
    if (t.strip.empty()) {
        // The cloths have no strip, so no strip of an earlier tab may stay behind as the one to
        // scroll.
        Game::addMc = nullptr;
        return;
    }
    auto& strip = tablePanel.child<MovieClip>(itemsPath(tab));
    const auto slot = static_cast<std::size_t>(tab);
    // The home position is taken only at the first opening. Later the strip may stand scrolled,
    // and reading it then would shift its home.
    if (!homeKnown_.at(slot)) {
        homeKnown_.at(slot) = true;
        stripHome_.at(slot) = strip.x;
    }
    // The strip goes home before callArrowListen measures startX, so each opening starts
    // unscrolled and the stop below is computed from the same place.
    strip.x = stripHome_.at(slot);
    Game::addMc = &strip;
    callArrowListen();
    const DisplayObject& window = tablePanel.child(std::string(t.holder) + ".window");
    const double overhang = strip.stageBounds().right() - window.stageBounds().right();
    // The strip may travel left by the part that sticks out past the window. With startX 200, a
    // strip ending at 900 and a window ending at 700, the overhang is 200 and the stop is 0. A
    // strip that fits gives no overhang, so its stop equals startX.
    pointSaveArr.at(slot) = Game::startX - static_cast<int>(std::max(0.0, overhang));
    // The arrow hint appears once per section, on the first tab with a strip. It lets taps through
    // so that the arrows can be used beneath it.
    if (Game::isTutorial && !tutpopClick) {
        tutpopClick = true;
        popup().showFrame(arrowsFrame);
        popup().show();
        popup().catchTaps(false);
    }
}

// Needs Game::addMc to point to a strip, which openTab sets just before. startX is the strip's x
// on the stage, cut to a whole number.
void TableSection::callArrowListen() {
    MovieClip& strip = *Game::addMc;
    Game::dotPoint = strip.position();
    Game::dotresult_point = strip.parent()->localToStage(strip.position());
    Game::startX = static_cast<int>(Game::dotresult_point.x);
    MovieClip& tablePanel = panel();
    scroller_.listen(tablePanel.child("leftArrow_Btn"), tablePanel.child("rightArrow_Btn"));
}

void TableSection::logStart() {
    if (!isStartLogged) {
        isStartLogged = true;
        logDate("Chapter 2 -  Boy", "Design Interior - Start");
    }
}

// Picking again on a tab replaces the earlier pick and its points instead of adding to them. The
// flowers set decor4 but bring no points, so the total lies between 40 and 100.
void TableSection::onPick(int tab, int item) {
    logStart();
    MovieClip& tablePanel = panel();
    if (Game::isTutorial) {
        popup().hide();
        // click_ counts from 0, so index tab is the following tab: after a cloth, entry 1 is read,
        // and the plate tab goes to frame 3 if no plate has been picked yet.
        if (tab < 4 && !click_.at(static_cast<std::size_t>(tab))) {
            tablePanel.clip("tab" + std::to_string(tab + 1)).gotoAndStop(3);
        }
    }
    tablePanel.child("arrow" + std::to_string(tab)).visible = true;
    click_.at(static_cast<std::size_t>(tab - 1)) = true;
    if (tab == 1) {
        MovieClip& cloth = clip("tableCloth_Mc");
        cloth.visible = true;
        cloth.gotoAndStop(item);
        Game::selectCloth = item;
        Game::decor1 = item == Game::takeColorSec1;
        clothPoints = Game::decor1 ? 30 : 10;
    } else if (tab == 2) {
        for (std::string_view name : {"Plate1_Mc", "Plate2_Mc"}) {
            MovieClip& plate = clip(name);
            plate.visible = true;
            plate.gotoAndStop(item);
        }
        Game::selectPlate = item;
        plateId = shapeOfItem(item);
        colorId = colourOfItem(item);
        // Both shape and colour must match for the full 40 points; one of them alone still gives
        // 20.
        Game::decor2 = plateId == shape1 && colorId == Game::takeColorSec2;
        platePoints = Game::decor2 ? 40 : 20;
    } else if (tab == 3) {
        MovieClip& candle = clip("Candle_Mc");
        candle.visible = true;
        candle.gotoAndStop(item);
        Game::selectCandle = item;
        candleId = shapeOfItem(item);
        colorId = colourOfItem(item);
        Game::decor3 = candleId == shape2 && colorId == Game::takeColorSec3;
        candlePoints = Game::decor3 ? 30 : 10;
    } else {
        MovieClip& flowers = clip("Flowers_Mc");
        flowers.visible = true;
        flowers.gotoAndStop(item);
        Game::selectFlowers = item;
        Game::decor4 = item == Game::takeFlower;
    }
    lookSelected(tablePanel.child<Sprite>(itemsPath(tab)), tabOf(tab).item, tabOf(tab).count, item);
    picked_.at(static_cast<std::size_t>(tab - 1)) = item;
}

void TableSection::onHint() {
    logDate("Chapter 2 -  Boy", "Design Interior - Tap on Hint");
    MovieClip& hint = clip("hintShow");
    hint.gotoAndStop(1);
    showHint(hint, {{"colorSection1", Game::takeColorSec1},
                    {"colorSection2", Game::takeColorSec2},
                    {"colorSection3", Game::takeColorSec3},
                    {"shape1", shape1},
                    {"shape2", shape2},
                    {"flowerMc", Game::takeFlower}});
    // show4 and show5 let the first opening and the first closing of the hint each move the
    // tutorial popup away once.
    if (Game::isTutorial && !show4) {
        show4 = true;
        popup().moveOutOfView();
    }
}

void TableSection::onHintClosed() {
    clip("hintShow").x = Popup::outOfView;
    if (Game::isTutorial && !show5) {
        show5 = true;
        popup().moveOutOfView();
    }
}

void TableSection::onKitchen() {
    if (!kitchenReacts_) {
        return;
    }
    if (std::all_of(click_.begin(), click_.end(), [](bool picked) { return picked; })) {
        logDate("Chapter 2 -  Boy", "Design Interior - Complete");
        // Set before the section is replaced, so a further tap on the button cannot log completion
        // or build a second kitchen.
        kitchenReacts_ = false;
        Game::tablePoints = clothPoints + platePoints + candlePoints;
        Game::addInGame->replaceSection<KitchenSection>(*this, "KitchenSection");
        return;
    }
    const Refusal refusal = tableRefusal(click_);
    popup().present(refusal.frame);
    // In the tutorial, the first strip's arrow hint takes the warning's place.
    openTab(refusal.tab);
}

} // namespace tv::suppersway
