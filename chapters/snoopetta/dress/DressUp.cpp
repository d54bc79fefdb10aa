/*
 * Runs the dress-up frame: four menus of options that scroll, a figure that wears the picks, and a
 * photo button that appears when the picks suit the level. The picks in options_ are the shared
 * state: build resets them, a tap on an item changes one through pick, and both then redraw the
 * figure and check the match. Arrow taps only note a step, which the menu's next enterFrame
 * carries out.
 */
#include "chapters/snoopetta/dress/DressUp.hpp"

#include "chapters/snoopetta/Levels.hpp"
#include "chapters/snoopetta/shell/Snoopetta2_SNP.hpp"
#include "runtime/core/Random.hpp"

#include <algorithm>
#include <vector>

namespace tv::snoopetta {
namespace {

// Indexed by the Part enum's value, like lookNames below, so the entries must keep the enum's
// order.
constexpr std::array<std::string_view, partCount> partNames{"Hair_mc", "Dress_mc", "Shoe_mc",
                                                            "Accessories_mc"};
// What the figure's look calls each part's options.
constexpr std::array<std::string_view, partCount> lookNames{"snpHair", "snpDress", "snpShoe",
                                                            "snpAcc"};
constexpr std::array<Part, partCount> buildOrder{Part::Hair, Part::Dress, Part::Shoe,
                                                 Part::Accessories};

constexpr double stripHome = 40;
constexpr double stepWidth = 287;
constexpr double endInset = 10;

std::size_t slot(Part part) {
    return static_cast<std::size_t>(part);
}

std::string_view nameOf(Part part) {
    return partNames.at(slot(part));
}

} // namespace

int partValue(Part part, int option) {
    // Hair has a table of its own; the other three parts share one. Option 4 is worth 3 as hair
    // but 2 as a dress. Option 1 is worth 0 in both tables, so the starting outfit suits no level.
    // An option outside 1 to 11 makes at() throw.
    const auto& values = part == Part::Hair ? hairValues : clothesValues;
    return values.at(static_cast<std::size_t>(option - 1));
}

void DressUp::build(int level) {
    level_ = level;
    clip("DressAs_mc").gotoAndStop(level);
    // Reset before the figure is made and the match checked, since both read the picks.
    options_ = {1, 1, 1, 1};
    dressAgent();
    child("GotoClickPhotos_btn").on(event::click, this, [this](Event& tap) {
        tap.stopPropagation();
        ancestor<Snoopetta2_SNP>()->gotoAndStop("Photos");
    });
    for (Part part : buildOrder) {
        buildMenu(part);
    }
    checkMatch();
}

MovieClip& DressUp::menu(Part part) const {
    return clip("Panel_mc." + std::string(nameOf(part)));
}

void DressUp::buildMenu(Part part) {
    MovieClip& box = menu(part);
    DisplayObject& left = box.child("LeftArrow_mc");
    DisplayObject& right = box.child("RightArrow_mc");
    left.visible = false;
    right.visible = true;
    Menu& state = menus_.at(slot(part));
    state = {};
    // The listeners keep a reference into menus_, a fixed array that lives as long as this clip. A
    // tap overwrites the pending step instead of adding to it, so two taps before a tick move the
    // strip once. The left arrow moves the strip right, back toward its start.
    left.on(event::click, this, [&state](Event& tap) {
        tap.stopPropagation();
        state = {true, +1};
    });
    right.on(event::click, this, [&state](Event& tap) {
        tap.stopPropagation();
        state = {true, -1};
    });
    MovieClip& strip = box.clip("Menu_mc");
    strip.x = stripHome;
    strip.on(event::enterFrame, this, [this, part] { scrollMenu(part); });
    deal(part);
}

// Option 1 stays first; the others come in a new order on every entry.
void DressUp::deal(Part part) {
    std::vector<int> pool;
    for (int option = 2; option <= optionCount; ++option) {
        pool.push_back(option);
    }
    std::vector<int> drawn;
    while (!pool.empty()) {
        // Needs a random value below 1, or at() would throw. With ten options left, 0.37 gives
        // index 3.
        const auto r = static_cast<std::size_t>(randomUnit() * static_cast<double>(pool.size()));
        drawn.push_back(pool.at(r));
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(r));
    }
    // Option 1 goes in last, and the reversal then brings it to the front.
    drawn.push_back(1);
    std::ranges::reverse(drawn);
    MovieClip& strip = menu(part).clip("Menu_mc");
    for (int i = 1; i <= optionCount; ++i) {
        // Here i is the place in the strip and option is what lies there. If 7 was dealt second,
        // item2 shows frame 7 and its tap picks 7.
        const int option = drawn.at(static_cast<std::size_t>(i - 1));
        MovieClip& item = strip.clip("item" + std::to_string(i));
        item.clip("item").gotoAndStop(option);
        item.handCursor = true;
        item.on(event::click, this, [this, part, option](Event& tap) {
            tap.stopPropagation();
            pick(part, option);
        });
    }
}

void DressUp::scrollMenu(Part part) {
    Menu& state = menus_.at(slot(part));
    if (!state.bover) {
        return;
    }
    MovieClip& box = menu(part);
    MovieClip& strip = box.clip("Menu_mc");
    const DisplayObject& area = box.child("Mask_mc");
    strip.x += state.vector * stepWidth;
    box.child("LeftArrow_mc").visible = true;
    box.child("RightArrow_mc").visible = true;
    // A step that brings the strip's left edge to the mask's edge or beyond snaps it home and
    // hides the left arrow, so uneven steps cannot add up.
    if (strip.x >= area.x) {
        strip.x = stripHome;
        box.child("LeftArrow_mc").visible = false;
    }
    const double areaRight = area.x + area.width();
    // At the other end the strip is pinned with its right edge 10 units inside the mask's, and the
    // right arrow goes.
    if (strip.x + strip.width() <= areaRight) {
        strip.x = areaRight - endInset - strip.width();
        box.child("RightArrow_mc").visible = false;
    }
    state.bover = false;
}

void DressUp::pick(Part part, int option) {
    options_.at(slot(part)) = option;
    dressAgent();
    checkMatch();
}

bool DressUp::offersPhotos() const {
    return std::ranges::all_of(
        buildOrder, [this](Part part) { return partValue(part, option(part)) == level_; });
}

void DressUp::checkMatch() {
    for (Part part : buildOrder) {
        // Frame 2 marks a part that suits the level, frame 1 one that does not. On level 2, hair
        // option 7 has the value 2 and gets the mark.
        clip(nameOf(part)).gotoAndStop(partValue(part, option(part)) == level_ ? 2 : 1);
    }
    const bool shown = offersPhotos();
    child("GotoClickPhotos_btn").visible = shown;
    child("dummy_btn").visible = shown;
}

// The figure is one drawing of the cast, so a new pick makes it anew.
void DressUp::dressAgent() {
    Variables look;
    for (Part part : buildOrder) {
        look[std::string(nameOf(part))] =
            std::string(lookNames.at(slot(part))) + std::to_string(option(part));
    }
    MovieClip& character = clip("Character_mc");
    // Without this the new figure would be stacked on the old one.
    character.removeAllChildren();
    Ref<MovieClip> agent = makeClip("agent", look);
    character.addChild(agent);
}

} // namespace tv::snoopetta
