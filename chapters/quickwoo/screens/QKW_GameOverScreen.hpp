#pragma once

#include "chapters/quickwoo/screens/EndScreen.hpp"

namespace tv::quickwoo {

// The date has walked out.
class QKW_GameOverScreen : public EndScreen {
private:
    void initialize() override;
};

} // namespace tv::quickwoo
