/*
 * Runs the dress-up finale around one shared outfit, held by mc_dressUp_216, with one slot number
 * for each kind. A tab opens its panel; the panel reads which prizes are unlocked from the game
 * and reports a pick through select, which dresses the figure and updates the ticks and the Done
 * button. gameCompleted either hands the outfit to the game and moves on, or names the first kind
 * still missing. The kinds table ties the parts together: its index is the kind in the outfit, in
 * the unlocked prizes and, plus one, in the tabs.
 */
#include "chapters/gownglow/finale/DressUp_GWZ.hpp"

#include "chapters/gownglow/shell/DocumentClass_GWZ.hpp"
#include "chapters/gownglow/shell/Game_GWZ.hpp"
#include "kit/Kit.hpp"
#include "runtime/text/TextField.hpp"

#include <algorithm>
#include <functional>

namespace tv::gownglow {
namespace {

struct Kind {
    std::string_view figure;
    std::string_view panel;
    std::string_view missing;
};

// By kind: the figure's layer, the panel's clip, and what Done says while it is missing.
constexpr std::array<Kind, kindCount> kinds{{
    {"_boys", "boys_panel_301", "BV"},
    {"_dresses", "dress_panel_350", "BW"},
    {"_bags", "bag_panel_312", "BX"},
    {"_shoes", "mc_shoesContainer_261", "BY"},
    {"_jewel", "jewellary_panel_331", "BZ"},
    {"_accessories", "acc_panel_340", "CA"},
}};
constexpr int tabCount = kindCount;
// Must stay the index of the gown's row in kinds.
constexpr int dressKind = 1;
constexpr int errorFrames = 7;
constexpr double doneGlow = 14;

// Throws std::out_of_range for a kind outside the table.
const Kind& kindAt(int kind) {
    return kinds.at(static_cast<std::size_t>(kind));
}

// A layer can ride on several joints (shoes on both feet), so every clip of its name follows,
// however deep in the figure it lies.
void forEachNamed(const DisplayObject& parent, std::string_view name,
                  const std::function<void(MovieClip&)>& apply) {
    for (const Ref<DisplayObject>& child : parent.children()) {
        if (child->name == name) {
            if (auto* layer = dynamic_cast<MovieClip*>(child.get())) {
                apply(*layer);
            }
        }
        // The search goes on below a match too, and a child of that name that is no MovieClip is
        // passed over.
        forEachNamed(*child, name, apply);
    }
}

} // namespace

void dress(const Sprite& figure, const Outfit& outfit) {
    auto wear = [&figure, &outfit](int kind) {
        // Slot 2 shows frame 3, and slot 0 shows frame 1, the layer without an item.
        const int frame = outfit.at(static_cast<std::size_t>(kind)) + 1;
        forEachNamed(figure, kindAt(kind).figure,
                     [frame](MovieClip& layer) { layer.gotoAndStop(frame); });
    };
    // The others follow once the gown is on its frame, so their layers are looked up in the figure
    // as the new gown leaves it.
    wear(dressKind);
    for (int kind = 0; kind < kindCount; ++kind) {
        if (kind != dressKind) {
            wear(kind);
        }
    }
}

mc_dressUp_216::mc_dressUp_216(const ClipSource& source) : MovieClip(source) {
    addFrameScript(1, this, &mc_dressUp_216::setUp);
}

Game_GWZ& mc_dressUp_216::game() const {
    return dynamic_cast<Game_GWZ&>(*parent());
}

MovieClip& mc_dressUp_216::tab(int number) const {
    return clip("_mainPannel" + std::to_string(number));
}

MovieClip& mc_dressUp_216::message() const {
    return clip("_msgNotSel");
}

void mc_dressUp_216::setUp() {
    stop();
    message().gotoAndStop(1);
    message().visible = false;
    for (int number = 1; number <= tabCount; ++number) {
        tab(number).child("_btnClick").on(event::click, this, [this, number] {
            openClosePannel(number);
        });
    }
    child("_selectLevel").on(event::click, this, &mc_dressUp_216::gotoSelectLevel);
    child("btn_done").on(event::click, this, &mc_dressUp_216::gameCompleted);
    MovieClip& error = clip("_errormsg");
    for (int frame = 2; frame <= errorFrames; ++frame) {
        // The close button is looked up anew on each message frame. Removing this object's click
        // listener first keeps a single one on the button, however often the frames are visited.
        error.addFrameScript(frame, this, [this, &error] {
            DisplayObject& close = error.child("_close");
            close.off(event::click, this);
            close.on(event::click, this, [&error] { error.gotoAndStop(1); });
        });
    }
    error.gotoAndStop(1);
    // From here the screen is brought in line with the outfit: the figure first, then tab 1 open,
    // then the ticks and the Done button.
    dress(*this, outfit_);
    tab(1).gotoAndStop(2);
    showProgress();
}

void mc_dressUp_216::showProgress() {
    for (int number = 1; number <= tabCount; ++number) {
        // Tab 1 belongs to kind 0, so the outfit is read one place lower than the tab's number.
        tab(number).child("_picked").visible = outfit_.at(static_cast<std::size_t>(number - 1)) > 0;
    }
    DisplayObject& done = child("btn_done");
    // No 0 left in the outfit means that every kind has a pick.
    if (std::ranges::find(outfit_, 0) == outfit_.end()) {
        done.glow = Glow{Color::rgb(0xffc857), doneGlow};
    } else {
        done.glow.reset();
    }
}

void mc_dressUp_216::closeBoxes() {
    for (int number = 1; number <= tabCount; ++number) {
        tab(number).gotoAndStop(1);
    }
}

void mc_dressUp_216::openClosePannel(int number) {
    // Closing all tabs first keeps at most one open. The tab just pressed is then opened, so
    // pressing an open tab doesn't leave it closed. Any message still on show is put away as well.
    closeBoxes();
    clip("_errormsg").gotoAndStop(1);
    message().gotoAndStop(1);
    message().visible = false;
    tab(number).gotoAndStop(2);
    showProgress();
}

void mc_dressUp_216::select(int kind, int slot) {
    // A new pick replaces the earlier one of the same kind and leaves the other five as they are.
    outfit_.at(static_cast<std::size_t>(kind)) = slot;
    dress(*this, outfit_);
    showProgress();
}

void mc_dressUp_216::gameCompleted() {
    const auto missing = std::ranges::find(outfit_, 0);
    if (missing == outfit_.end()) {
        // Handed over before the frame changes, so that the next frame can already use the outfit.
        game().outfit = outfit_;
        game().gotoAndStop("gameComplete");
        return;
    }
    // The position of the first 0 is the kind: an outfit of 1, 2, 0, 3, 0, 1 gives kind 2, so the
    // note is about the bag, and the later gap waits for the next press of Done.
    const int kind = static_cast<int>(missing - outfit_.begin());
    MovieClip& note = message();
    note.visible = true;
    note.gotoAndPlay(2);
    note.text("_notText").setText(kit::Hub::chapterTxt()[std::string(kindAt(kind).missing)]);
}

void mc_dressUp_216::gotoSelectLevel() {
    DocumentClass_GWZ::getInstance().orvLevelSelect();
}

gwzCategoryPanel::gwzCategoryPanel(const ClipSource& source) : MovieClip(source) {
    addFrameScript(1, this, &gwzCategoryPanel::setUp);
}

int gwzCategoryPanel::kind() const {
    // The clip's own id tells which panel this is, so one class serves all six kinds. An id that
    // isn't in the table gives 6, one past the last kind.
    const auto found = std::ranges::find(kinds, std::string_view(clipId()), &Kind::panel);
    return static_cast<int>(found - kinds.begin());
}

void gwzCategoryPanel::setUp() {
    auto* finale = ancestor<mc_dressUp_216>();
    // Outside the finale there is no outfit to change, so the panel is left as it is.
    if (finale == nullptr) {
        return;
    }
    const int row = kind();
    const auto& unlocked =
        dynamic_cast<Game_GWZ&>(*finale->parent()).assetArray.at(static_cast<std::size_t>(row));
    for (int slot = 1; slot <= slotCount; ++slot) {
        MovieClip& item = clip("_asset" + std::to_string(slot));
        item.handCursor = true;
        item.mouseChildren = false;
        // A value of 1 marks the prize as unlocked. Slots count from 1 but the list from 0, hence
        // the step down.
        if (unlocked.at(static_cast<std::size_t>(slot - 1)) == 1) {
            item.gotoAndStop(1);
            item.on(event::click, this, [this, finale, row, slot] {
                finale->select(row, slot);
                markChosen(slot);
            });
        } else {
            // A locked prize takes the tap and does nothing with it.
            item.gotoAndStop(2);
            item.on(event::click, this, [](Event& tap) { tap.stopPropagation(); });
        }
    }
    // Brings back the tick for a pick made before, as the outfit is kept by the finale and not by
    // the panel.
    markChosen(finale->outfit().at(static_cast<std::size_t>(row)));
}

void gwzCategoryPanel::markChosen(int slot) {
    MovieClip& tick = clip("_chosen");
    tick.visible = slot > 0;
    // Slot 0 has no item to move to, so the tick is only hidden.
    if (slot > 0) {
        const DisplayObject& item = child("_asset" + std::to_string(slot));
        tick.x = item.x;
        tick.y = item.y;
        tick.gotoAndPlay(1);
    }
}

} // namespace tv::gownglow
