#pragma once

#include "chapters/dorkbolt/Levels.hpp"
#include "chapters/dorkbolt/games/LoveBubble.hpp"
#include "runtime/time/Timer.hpp"

namespace tv::dorkbolt {

// The date that decides a level: every bubble tapped is a kiss, and the kisses must fill the meter
// before the time is up.
class KissGame : public MovieClip {
public:
    explicit KissGame(const ClipSource& source);

    // `level` counts from 0; the run's bumps come off the score.
    void init(int level, int bumps);
    // Once the scene is all in view: the first bubble and the clock, unless the lesson comes first.
    void begin();

private:
    const KissRules& rules() const { return levels.at(level_).kiss; }
    MovieClip& meter() const { return clip("kissmeter_mc.hunk_Bar"); }

    void unlessPaused(Timer& timer, void (KissGame::*step)());
    void onHeartClick(Event& click);
    void followTutorial(MovieClip& card, std::string_view tapped);
    void playHeartAnim();

    void randomHeart();
    void endAnim();
    void removeHeart();
    void checkLevel();
    void nextLevel();

    int level_ = 0;
    int bumps_ = 0;
    int kisses_ = 0;
    int secondsLeft_ = 0;
    Ref<LoveBubble> bubble_;

    // All of them repeat, so a step that falls in a hub pause comes one period later.
    Timer countdown_{1000};
    Timer bubbleLife_{2400};
    Timer bubbleRemoval_{1000};
    Timer levelEnd_{100};
};

} // namespace tv::dorkbolt
