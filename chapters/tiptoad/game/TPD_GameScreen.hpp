#pragma once

#include "chapters/tiptoad/game/TPD_Character.hpp"
#include "chapters/tiptoad/game/TPD_Player.hpp"
#include "kit/screens/BaseScreen.hpp"
#include "runtime/time/Timer.hpp"

namespace tv::tiptoad {

// One run through a room: hold to walk, let go to stand, and keep out of every radar until the
// path's end, within the clock and the lives.
class TPD_GameScreen : public kit::BaseScreen {
public:
    // `freeHit`: the first room's catches bring up the pop-up that explains them.
    explicit TPD_GameScreen(bool freeHit = true) : freeHit(freeHit) {}

private:
    void initialize() override;
    void buildPath();
    TPD_Character& watcher(int id) const;

    void onPress();
    void onRelease();
    void onFrame();
    void layerPatroller();
    void onCaught(TPD_Character& watcher);
    void showPopup();
    void onClock();
    void showHud();

    bool freeHit;
    int level_ = 0;
    Ref<MotionPath> path_;
    std::vector<Point> points_;
    std::vector<double> scales_;
    Ref<TPD_Player> player_;
    Ref<MovieClip> hud_;
    Ref<Timer> clock_;
    Timer soundTimer_{5000};
    int lives_ = 0;
    bool _isHit = false;
};

} // namespace tv::tiptoad
