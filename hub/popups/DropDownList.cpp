/*
 * Builds a box and, on demand, a menu whose size and row count come from the same measures_. menu_
 * doubles as the state: it is set while the list is unfolded and null while it is folded. A choice
 * is stored, shown in the box and then announced.
 */
#include "hub/popups/DropDownList.hpp"

#include "runtime/text/TextField.hpp"

namespace tv::hub {

DropDownList::DropDownList(const Rect& box, double rowHeight, const std::string& prompt,
                           std::vector<std::string> items)
    : measures_{{"listWidth", std::to_string(box.width)},
                {"listHeight", std::to_string(box.height)},
                {"rowHeight", std::to_string(rowHeight)},
                {"rows", std::to_string(items.size())}},
      items_(std::move(items)), box_(makeClip("dropDownBox", measures_)) {
    moveTo({box.x, box.y});
    addChild(box_).name = "box";
    box_->handCursor = true;
    // Clicks on the text inside then count as clicks on the box itself.
    box_->mouseChildren = false;
    box_->text("txt").setText(prompt);
    box_->on(event::click, this, [this] { menu_ ? fold() : unfold(); });
}

void DropDownList::unfold() {
    menu_ = makeClip("dropDownMenu", measures_);
    // Index 0 puts the menu beneath the box, which stays on top and can still be clicked.
    addChildAt(*menu_, 0);
    box_->gotoAndStop("unfolded");
    menu_->child("outside").on(event::press, this, &DropDownList::fold);
    for (std::size_t index = 0; index < items_.size(); ++index) {
        MovieClip& row = menu_->clip("item_" + std::to_string(index));
        row.text("txt").setText(items_[index]);
        // An empty selected_ equals no index, so no row is ticked before the first choice.
        row.child("tick").visible = index == selected_;
        row.on(event::rollOver, this, [&row] { row.gotoAndStop("lit"); });
        row.on(event::rollOut, this, [&row] { row.gotoAndStop("plain"); });
        row.on(event::click, this, [this, index] { choose(index); });
    }
}

void DropDownList::fold() {
    // Needs an unfolded menu: menu_ is dereferenced without a test.
    std::exchange(menu_, nullptr)->removeFromParent();
    box_->gotoAndStop("folded");
}

void DropDownList::choose(std::size_t index) {
    selected_ = index;
    box_->text("txt").setText(items_[index]);
    fold();
    // Sent last, so that listeners already find the new index and a folded list.
    dispatchEvent(event::change);
}

} // namespace tv::hub
