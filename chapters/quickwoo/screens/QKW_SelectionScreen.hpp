#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::quickwoo {

// The five dates of one list, and the way to the other list.
class QKW_SelectionScreen : public kit::BaseScreen {
private:
    void initialize() override;
    void showList();
    void onToggle();
    void startDate(int level);
};

} // namespace tv::quickwoo
