#pragma once

#include "runtime/timeline/MovieClip.hpp"

namespace tv::gownglow {

// The level-lost panel: counts the loss towards opening the next level, and shows which prizes
// of the level are still locked.
class gamelose_screen_95 : public MovieClip {
public:
    explicit gamelose_screen_95(const ClipSource& source);

private:
    void setUp();
    void placeButtons(bool withNext);
};

} // namespace tv::gownglow
