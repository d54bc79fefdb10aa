#pragma once

#include "chapters/quickwoo/game/QKW_OptionMc.hpp"

namespace tv::quickwoo {

// A kit::ResultEvent on the bubble, with the id of the line.
constexpr std::string_view OPTION_SELECTED = "optionSelected";

// The speech bubble: a column of lines, and a tail towards whoever speaks.
class QKW_MultipleChoice : public kit::BaseObject {
public:
    enum class Side { Left, Right };

    // A line that a tap selects or, with `autoRemove`, that selects itself when it has been read.
    void addOption(int id, const std::string& text, bool autoRemove = false);
    // A line that is never selected.
    void addRemark(const std::string& text);
    void removeAllOptions();
    // Left is the date's side, right the player's.
    void setSide(Side side);

    double bottom() const;

private:
    void initialize() override;
    QKW_OptionMc& append(int id, const std::string& text, bool isChoice);
    void fitBackground();
    double backgroundHeight() const;

    std::vector<Ref<QKW_OptionMc>> options_;
};

} // namespace tv::quickwoo
