#pragma once

#include "chapters/flaskflirt/KVB_GameConstants.hpp"
#include "chapters/flaskflirt/game/KVB_Emoticon.hpp"
#include "kit/screens/BaseScreen.hpp"
#include "runtime/time/Timer.hpp"

namespace tv::flaskflirt {

// One level: the couple think of two feelings, which ride towards each other and merge where
// they meet; tapping what a flask wants fills it. Four full flasks win, the clock running out
// loses. The first level walks the player through five prompts.
class KVB_GameScreen : public kit::BaseScreen {
public:
    // The prompt counter of a level without prompts.
    static constexpr int noPrompts = 10;

private:
    void initialize() override;
    void startGame();
    void showThinkBubble();
    void addEmoticons();
    void onBubbleMet();
    void playEmoticonPath();
    void onPathEnd();
    void resetEmoticonPath();
    void onEmoticon(KVB_Emoticon& emoticon);
    void resetChars();
    bool isWin() const;
    void updateHud();
    void onGameTime();
    void onGameTimeComplete();
    void showHint();
    void hideHint();
    void showTask();
    void hideTask(bool byButton);
    void pauseGame();
    void resumeGame();
    void enableTap();
    void disableTap();

    MovieClip& path() const;
    bool rideUnderWay() const { return !currentEmoticons.empty(); }
    // Fills the first flask that wants the type; -1 if none does.
    int fill(int type);

    const KVB_Level* level_ = &KVB_GameConstants::level(0);
    std::array<int, 4> fillAmount{};
    KVB_Combo cuurentCombo{};
    int _lastEmoticon = -1;
    std::vector<Ref<KVB_Emoticon>> currentEmoticons;
    Ref<Timer> gameTimer;
    int _taskCount = noPrompts;
    Weak<MovieClip> _taskMc;
    // Counts the rides, so that a continuation due in one that has ended does nothing.
    int ride_ = 0;
    bool pathWasPlaying_ = false;
    bool paused_ = false;
};

} // namespace tv::flaskflirt
