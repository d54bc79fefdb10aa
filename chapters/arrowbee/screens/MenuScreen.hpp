#pragma once

#include "runtime/timeline/MovieClip.hpp"

namespace tv::arrowbee {

// Shows the title, and afterwards holds one game screen at a time.
class AWB_MenuScreen : public MovieClip {
public:
    explicit AWB_MenuScreen(const ClipSource& source);

    void startLevel(int level);
    // After a win and after a loss alike.
    void playAgain();
    void skipLevel();

private:
    void onPlay();
    void replaceLevel();
    void removeLevel();
    void addLevel();

    int currentLevel_ = 1;
    Weak<MovieClip> gameintro_;
    Weak<MovieClip> gamescreen_;
};

} // namespace tv::arrowbee
