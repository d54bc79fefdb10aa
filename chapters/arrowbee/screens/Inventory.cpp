/*
 * Keeps three arrow boxes in step with the registry. Each frame refresh() rewrites the counts and
 * moves the selection off an empty box, while select() writes the chosen kind back for the level
 * to read.
 */
#include "chapters/arrowbee/screens/Inventory.hpp"

#include "runtime/Runtime.hpp"

namespace tv::arrowbee {
namespace {

constexpr double dimmed = 0.3;
constexpr double tintSeconds = 0.1;
// Where the selection goes from each box when that is empty: first choice, second choice.
constexpr int fallbacks[boxCount][2] = {{1, 2}, {0, 2}, {0, 1}};

bool isEmpty(int box) {
    return VarRegistry::boxNumber[box] == 0;
}

} // namespace

Inventory1::Inventory1(const BoxKinds& kinds) : MovieClip("Inventory1"), kinds_(kinds) {
    for (int box = 0; box < boxCount; ++box) {
        part("box", box).handCursor = true;
        part("box", box).on(event::click, this, [this, box] { select(box); });
    }
    configArrows();
    select(0);
    on(event::enterFrame, this, &Inventory1::refresh);
}

void Inventory1::destroy() {
    off(event::enterFrame, this, &Inventory1::refresh);
    setTouchable(false);
}

void Inventory1::refresh() {
    for (int box = 0; box < boxCount; ++box) {
        part<Sprite>("count", box).text("box_txt").setText(VarRegistry::boxNumber[box]);
        if (isEmpty(box)) {
            part("arrow", box).alpha = dimmed;
        }
    }
    leaveEmptyBox();
    // Reading the flag also clears it, so each shot sets the boxes up once.
    if (std::exchange(VarRegistry::isArrowShot, false)) {
        configArrows();
    }
}

void Inventory1::leaveEmptyBox() {
    for (int box = 0; box < boxCount; ++box) {
        if (selected_ == box && isEmpty(box)) {
            // With box 0 selected and counts of 0, 0 and 3, the first choice, box 1, is empty as
            // well, so the selection goes to box 2.
            const auto [first, second] = fallbacks[box];
            select(isEmpty(first) ? second : first);
        }
    }
}

void Inventory1::configArrows() {
    for (int box = 0; box < boxCount; ++box) {
        // A locked or empty box is dimmed and takes no clicks.
        const bool usable = kinds_[box] != lockedBox && !isEmpty(box);
        part("box", box).mouseEnabled = usable;
        auto& icon = part<MovieClip>("arrow", box);
        icon.alpha = usable ? 1 : dimmed;
        // The icon's frame number is the numeric value of the kind, so the order of ArrowKind must
        // match the clip's frames.
        icon.gotoAndStop(static_cast<int>(kinds_[box]));
    }
}

void Inventory1::select(int chosen) {
    arrSignal.dispatch("hide");
    selected_ = chosen;
    VarRegistry::currentArrowNumber = kinds_[chosen];
    for (int box = 0; box < boxCount; ++box) {
        VarRegistry::isBoxClicked[box] = box == chosen;
        part("marker", box).visible = box == chosen;
        tween(part("tint", box), tintSeconds).tintAmount(box == chosen ? 1 : 0);
    }
}

} // namespace tv::arrowbee
