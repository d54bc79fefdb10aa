/*
 * Lets the player pick a dish in each of four tabs, scores each pick by the suitor's tastes and
 * ends the date. openTab puts the panel on the tab's frame, arms its dishes and makes its strip
 * the one the arrows move; onDish then records the pick in three arrays indexed by tab minus one.
 * onDate accepts nothing less than four picks, adds up their points and chooses the end screen
 * from the scores of all three sections. In the tutorial the tabs are armed only after a tap on
 * the intro.
 */
#include "chapters/suppersway/sections/KitchenSection.hpp"

#include "chapters/suppersway/end/EndScreens.hpp"
#include "chapters/suppersway/sections/Popup.hpp"
#include "chapters/suppersway/sections/Section.hpp"
#include "chapters/suppersway/sections/TableSection.hpp"
#include "chapters/suppersway/shell/InGame.hpp"

#include <algorithm>

namespace tv::suppersway {
namespace {

constexpr int introFrame = 7;
constexpr int tabsFrame = 8;
constexpr int firstWarningFrame = 38;
constexpr int lastWarningFrame = 52;
constexpr int kitchenStep = 15;
// Where a strip's scroll counter starts; each tab's stop lets it go six steps to the left.
constexpr int stripStart = 330;
constexpr double fadeSeconds = 1;

// A row ties a tab to its clips; item and picture are name stems. Slots do not follow the tab
// order: tab 1 serves into content3 and tab 3 into content1, and onHint uses the same pairing. The
// views refer to string literals, so they stay valid.
struct Tab {
    std::string_view holder;
    std::string_view strip;
    std::string_view item;
    std::string_view picture;
    std::string_view slot;
};

constexpr std::array<Tab, 4> tabs{{
    {"KitchSection1", "EntreeContainer", "Entree", "Ent", "content3"},
    {"KitchSection2", "MainContainer", "Main", "Mai", "content2"},
    {"KitchSection3", "DrinkContainer", "Drink", "Dri", "content1"},
    {"KitchSection4", "DesertContainer", "Dessert", "Des", "content4"},
}};

// Tabs count from 1; at throws std::out_of_range for 0 or 5.
const Tab& tabOf(int tab) {
    return tabs.at(static_cast<std::size_t>(tab - 1));
}

std::string stripPath(int tab) {
    return std::string(tabOf(tab).holder) + "." + std::string(tabOf(tab).strip);
}

} // namespace

// The scroller asks for its right stop while it runs, so the lambda reads the panel's frame at
// that moment. Frames 1 to 4 index pointSaveArr directly, and its entry 0 keeps the numbers
// aligned.
KitchenSection::KitchenSection(const ClipSource& source)
    : MovieClip(source),
      scroller_(
          *this,
          [this] { return pointSaveArr.at(static_cast<std::size_t>(panel().currentFrame())); },
          [] {}, kitchenStep) {
    stop();
    const int suitor = Game::charNo;
    Game::takeEntree = favouriteDish(suitor, Course::Entree);
    Game::takeMainCour = favouriteDish(suitor, Course::Main);
    Game::takeDrink = favouriteDish(suitor, Course::Drink);
    Game::takeDesert = favouriteDish(suitor, Course::Dessert);
    child("hintShow").x = Popup::outOfView;
    arm(child("Date_Btn"), this, [this] { onDate(); });
    for (const Tab& tab : tabs) {
        child(tab.slot).alpha = 0;
    }
    // Without the tutorial KitchenInit runs inside this call, and introShown_ ends up false.
    introShown_ = openWithIntro(this, popup(), panel(), introFrame, &KitchenSection::onPopupTap,
                                &KitchenSection::KitchenInit);
}

Popup& KitchenSection::popup() const {
    return child<Popup>("popupMc");
}

MovieClip& KitchenSection::panel() const {
    return clip("KitchenPanelMc");
}

void KitchenSection::KitchenInit() {
    arm(child("Dine_Btn"), this, [this] { onBack(); });
    arm(child("HintBtn"), this, [this] { onHint(); });
    clip("HintBtn.frame.CharFace").gotoAndStop(Game::cur_level);
    arm(child("hintShow.patchMc"), this, [this] { onHintClosed(); });
    arm(child("hintShow.close_btn"), this, [this] { onHintClosed(); });
    MovieClip& kitchenPanel = panel();
    for (int tab = 1; tab <= 4; ++tab) {
        kitchenPanel.child("arrow" + std::to_string(tab)).visible = false;
        arm(kitchenPanel.child("tab" + std::to_string(tab)), this, [this, tab] { onTab(tab); });
    }
    for (const Tab& tab : tabs) {
        child(tab.slot).alpha = 0;
    }
    openTab(1);
}

void KitchenSection::onPopupTap() {
    const int frame = popup().currentFrame();
    if (frame == introFrame && introShown_) {
        introShown_ = false;
        panel().visible = true;
        KitchenInit();
        popup().showFrame(tabsFrame);
        // The dishes under it take their taps.
        popup().catchTaps(false);
    } else if (frame >= firstWarningFrame && frame <= lastWarningFrame) {
        popup().hide();
    }
}

void KitchenSection::onTab(int tab) {
    openTab(tab);
    const int dish = chosen_.at(static_cast<std::size_t>(tab - 1));
    // openTab has just put the tab's dishes on frame 1, so the earlier pick is marked again here;
    // 0 means none. Dish 2 of tab 2 is found at KitchSection2.MainContainer.Main2.
    if (dish != 0) {
        panel()
            .clip(stripPath(tab) + "." + std::string(tabOf(tab).item) + std::to_string(dish))
            .gotoAndStop(2);
    }
}

void KitchenSection::openTab(int tab) {
    MovieClip& kitchenPanel = panel();
    kitchenPanel.gotoAndStop(tab);
    // Opening a tab ends any tab's attention look.
    lookSelected(kitchenPanel, "tab", static_cast<int>(tabs.size()), tab);
    const Tab& t = tabOf(tab);
    auto& strip = kitchenPanel.child<MovieClip>(stripPath(tab));
    armItems(strip, t.item, t.picture, dishCount, this,
             [this, tab](int dish) { onDish(tab, dish); });
    // Set before callArrowListen, which works on this strip and needs the pointer to be non-null.
    Game::addMc = &strip;
    callArrowListen();
}

void KitchenSection::callArrowListen() {
    MovieClip& kitchenPanel = panel();
    auto& strip = *Game::addMc;
    // Each opening brings the strip home.
    strip.x = 0;
    // This counter runs apart from strip.x. At 330 the left arrow is already at its limit; the
    // right one takes off 15 a frame and, as 255 is still above the stop of 250, ends at 240 with
    // the strip at -90.
    Game::dotresult_point.x = stripStart;
    Game::startX = stripStart;
    scroller_.listen(kitchenPanel.child("leftArrow_Btn"), kitchenPanel.child("rightArrow_Btn"));
}

void KitchenSection::onDish(int tab, int dish) {
    const auto course = static_cast<std::size_t>(tab - 1);
    MovieClip& kitchenPanel = panel();
    kitchenPanel.child("arrow" + std::to_string(tab)).visible = true;
    if (!isStartLogged) {
        isStartLogged = true;
        logDate("Chapter 2 -  Boy", "Select Food - Start");
    }
    if (Game::isTutorial) {
        if (tab < 4) {
            popup().hide();
            // The next tab draws attention only while it has no dish. Tab 3 looks at the last
            // entry, index 3, and tab 4 never gets here.
            if (!click_.at(course + 1)) {
                kitchenPanel.clip("tab" + std::to_string(tab + 1)).gotoAndStop(3);
            }
        } else {
            popup().moveOutOfView();
        }
    }
    click_.at(course) = true;
    const Tab& t = tabOf(tab);
    MovieClip& slot = clip(t.slot);
    slot.gotoAndStop(dish);
    // A first pick fades in from alpha 0; a later one changes the frame without going back to 0.
    tween(slot, fadeSeconds).alpha(1);
    // The index comes from the tab, so courses has to list the courses in the order of tabs.
    const Course which = courses.at(course);
    const bool favourite = dish == favouriteDish(Game::charNo, which);
    switch (which) {
    case Course::Entree:
        Game::selectEntree = dish;
        Game::food1 = favourite;
        break;
    case Course::Main:
        Game::selectMainCourse = dish;
        Game::food2 = favourite;
        break;
    case Course::Drink:
        Game::selectDrink = dish;
        Game::food3 = favourite;
        break;
    case Course::Dessert:
        Game::selectDesert = dish;
        Game::food4 = favourite;
        break;
    }
    // Replaced, not added to, so a change of mind still leaves one score per course.
    points_.at(course) = dishPoints(Game::charNo, which, dish);
    lookSelected(kitchenPanel.child<Sprite>(stripPath(tab)), t.item, dishCount, dish);
    chosen_.at(course) = dish;
}

void KitchenSection::onHint() {
    logDate("Chapter 2 Boy", "Select Food - Tap on Hint");
    showHint(clip("hintShow"), {{"content3", Game::takeEntree},
                                {"content2", Game::takeMainCour},
                                {"content1", Game::takeDrink},
                                {"content4", Game::takeDesert}});
}

void KitchenSection::onHintClosed() {
    clip("hintShow").x = Popup::outOfView;
}

void KitchenSection::onDate() {
    if (!dateReacts_) {
        return;
    }
    if (std::all_of(click_.begin(), click_.end(), [](bool picked) { return picked; })) {
        // With no shared store the flag is skipped and the date still ends.
        if (Game::shared != nullptr) {
            Game::shared->set("skip", true);
            Game::shared->flush();
        }
        logDate("Chapter 2 -  Boy", "Select Food - Complete");
        dateReacts_ = false;
        // Stored before isWon, which takes the points of all three sections from Game.
        Game::kitchenPoints = points_[0] + points_[1] + points_[2] + points_[3];
        InGame& host = *Game::addInGame;
        if (isWon({Game::dressPoints, Game::tablePoints, Game::kitchenPoints})) {
            host.replaceSection<WinScreen>(*this, "WinScreen").name = "winScreen";
        } else {
            host.replaceSection<LoseScreen>(*this, "LoseScreen").name = "loseScreen";
        }
        return;
    }
    const Refusal refusal = kitchenRefusal(click_);
    popup().present(refusal.frame);
    openTab(refusal.tab);
}

// kitchenPoints is written only by onDate, so going back leaves it as it was, and a newly made
// kitchen starts with no picks.
void KitchenSection::onBack() {
    auto& table = Game::addInGame->replaceSection<TableSection>(*this, "TableSection");
    table.TableInit();
}

} // namespace tv::suppersway
