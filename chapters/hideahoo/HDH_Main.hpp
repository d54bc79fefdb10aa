#pragma once

#include "kit/screens/ChapterMain.hpp"

namespace tv::hideahoo {

// Hideahoo: a sweetheart hides in one of a ring of look-alike boxes, which then change places.
// Four levels, each won by tapping the right box once the shuffle is over.
class HDH_Main : public kit::ChapterMain {
public:
    HDH_Main();

private:
    void initMain() override;
};

} // namespace tv::hideahoo
