#pragma once

#include "chapters/dozelip/Screen.hpp"

namespace tv::dozelip {

// Shown once a visit: no route leads back to it.
class TitleScreen : public Screen {
public:
    explicit TitleScreen(GameStage& game);

private:
    void onPlayBtnClick();
};

// Comes before every level and every endless run, and already has its music.
class Briefing : public Screen {
public:
    explicit Briefing(GameStage& game);

private:
    void onStartBtnClick();
};

} // namespace tv::dozelip
