#pragma once

#include "chapters/quickwoo/screens/EndScreen.hpp"

namespace tv::quickwoo {

// The date is won: opens the next one, or completes the chapter.
class QKW_GameWinScreen : public EndScreen {
private:
    void initialize() override;
    void grantAchievements();
    void onNext();
};

} // namespace tv::quickwoo
