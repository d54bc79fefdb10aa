#pragma once

#include "chapters/quickwoo/dialogue/Dialogues.hpp"
#include "chapters/quickwoo/game/QKW_MultipleChoice.hpp"
#include "kit/screens/BaseScreen.hpp"
#include "runtime/time/Timer.hpp"

namespace tv::quickwoo {

// One attempt at the current date: walks its questions state by state, against the clock.
class QKW_GameScreen : public kit::BaseScreen {
private:
    void initialize() override;

    void setQue();
    void setState();
    void offerChoices(const State& state);
    void sayReply(const State& state);
    void placeBubble(QKW_MultipleChoice::Side side);
    void onSelect(Event& event);

    void onGameTimer();
    void onTimeOut();
    void sayTimeOut(const std::string& text, void (QKW_GameScreen::*then)());
    void giveBonusTime();
    void loseByTimeOut() { lose("Time out"); }
    void lose(const std::string& reason);

    const State& currentState() const;

    Ref<QKW_MultipleChoice> bubble_;
    Timer answerTimer_{1000};
    int question_ = 0;
    int state_ = 0;
    std::string lastAnswer_;
    int strikes_ = 0;
    // Seconds for each choice of this question.
    int answerTime_ = 0;
};

} // namespace tv::quickwoo
