#pragma once

#include "runtime/timeline/MovieClip.hpp"

namespace tv::hub {

// A box that shows its prompt, or the chosen item, and unfolds its items below when it is tapped.
// A press anywhere else folds it again. It sends event::change for every choice.
class DropDownList : public Sprite {
public:
    DropDownList(const Rect& box, double rowHeight, const std::string& prompt,
                 std::vector<std::string> items);

    // Nothing until a choice has been made.
    std::optional<std::size_t> selectedIndex() const { return selected_; }
    const std::string& item(std::size_t index) const { return items_[index]; }

private:
    void unfold();
    void fold();
    void choose(std::size_t index);

    Variables measures_;
    std::vector<std::string> items_;
    std::optional<std::size_t> selected_;
    Ref<MovieClip> box_;
    Ref<MovieClip> menu_;
};

} // namespace tv::hub
