#pragma once

#include "chapters/dozelip/play/KissLoop.hpp"

namespace tv::dozelip {

// One life, no meter and no event. The clock counts up, and only while the couple kisses.
class EndlessRun : public KissLoop {
public:
    explicit EndlessRun(GameStage& game);

private:
    void gameFn() override;
    void notifier() override;
    void gameOverAction(const Watcher& catcher);
    void delayTime();

    int seconds_ = 0;
    bool caught_ = false;
};

} // namespace tv::dozelip
