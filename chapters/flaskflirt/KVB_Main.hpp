#pragma once

#include "kit/screens/ChapterMain.hpp"

namespace tv::flaskflirt {

// Flaskflirt: feelings ride between a boy and a girl, and the player catches the ones that four
// flasks want. Four levels, each against the clock.
class KVB_Main : public kit::ChapterMain {
private:
    void initMain() override;
};

} // namespace tv::flaskflirt
