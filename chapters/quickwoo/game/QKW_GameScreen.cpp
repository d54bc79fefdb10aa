/*
 * Runs a date as a loop between the bubble and the dialogue data. setState shows the current
 * state, either as a shuffled choice against the clock or as a reply that selects itself, and both
 * come back through onSelect. There the line's mark decides: a pass opens the next question or
 * wins the date, a second strike loses it, and otherwise the question moves one state on. The
 * timer runs only during a choice; a time-out either loses or shows the same state again with
 * fewer seconds.
 */
#include "chapters/quickwoo/game/QKW_GameScreen.hpp"

#include "chapters/quickwoo/QKW_Main.hpp"
#include "chapters/quickwoo/game/DateFigure.hpp"
#include "chapters/quickwoo/screens/QKW_GameOverScreen.hpp"
#include "chapters/quickwoo/screens/QKW_GameWinScreen.hpp"
#include "kit/Kit.hpp"
#include "kit/screens/ResultEvent.hpp"

namespace tv::quickwoo {
namespace {

using kit::Hub;
using kit::sounds;
using Side = QKW_MultipleChoice::Side;

constexpr double lowestBubbleBottom = 760;
constexpr double timeOutLineMs = 2500;
// The clock ticks aloud from here down.
constexpr int hurrySeconds = 4;

std::string_view soundOf(Line::Mark mark) {
    return mark == Line::Mark::Pass     ? sound::pleased
           : mark == Line::Mark::Strike ? sound::annoyed
                                        : sound::speak;
}

} // namespace

void QKW_GameScreen::initialize() {
    sounds().playSound(sound::inGame);
    Hub::send({stageEvent::hideYoYo, stageEvent::showTopBanner});
    addListener(answerTimer_, event::timer, &QKW_GameScreen::onGameTimer);

    setUI("QKW_GameScreenUI");
    UI().text("clock.timer_txt").setText(Hub::chapterTxt().cell(cell::timerLabel) + " :");
    bubble_ = make<QKW_MultipleChoice>();
    bubble_->name = "bubble";
    addChild(bubble_);
    addListener(*bubble_, OPTION_SELECTED, &QKW_GameScreen::onSelect);

    setQue();
    Hub::logEvent(QKW_GameVariables::dateEvent("Start"));
}

const State& QKW_GameScreen::currentState() const {
    const Dialogues& dialogues = container<QKW_Main>()->dailogueData();
    const auto& dates = dialogues.at(QKW_GameVariables::gender());
    return dates.at(QKW_GameVariables::currentLevel).at(question_).at(state_);
}

void QKW_GameScreen::setQue() {
    state_ = 0;
    strikes_ = 0;
    // Also ends a bonus time left from the question before, so that each question can forgive its
    // own time-out.
    answerTime_ = QKW_GameConstants::QUESTION_TIME;
    lastAnswer_ = openingAnswer;
    setState();
}

void QKW_GameScreen::setState() {
    const State& state = currentState();
    bubble_->removeAllOptions();
    UI().text("clock.time_txt").setText(answerTime_);
    UI().child("clock").visible = state.isChoice;
    if (state.isChoice) {
        offerChoices(state);
    } else {
        sayReply(state);
    }
}

void QKW_GameScreen::offerChoices(const State& state) {
    // The count has to go back to 0, or the seconds left would carry on from the previous choice.
    answerTimer_.reset();
    answerTimer_.start();
    // The shuffled ids still point into state.lines, so onSelect finds the right line whatever
    // order is shown.
    std::vector<int> order = state.linesAfter(lastAnswer_);
    shuffle(order);
    for (const int id : order) {
        bubble_->addOption(id, state.lines[id].spokenTo(QKW_GameVariables::name()));
    }
    placeBubble(Side::Right);
    showDate(UI(), Pose::Listening);
}

void QKW_GameScreen::sayReply(const State& state) {
    // checkPaths has already made sure that a reply state has one match for each answer that can
    // lead to it.
    const int id = state.linesAfter(lastAnswer_).at(0);
    const Line& line = state.lines[id];
    bubble_->addOption(id, line.spokenTo(QKW_GameVariables::name()), true);
    placeBubble(Side::Left);
    showDate(UI(), line.mark == Line::Mark::Strike ? Pose::Annoyed : Pose::Pleased);
    sounds().playSound(soundOf(line.mark), false);
}

void QKW_GameScreen::placeBubble(Side side) {
    bubble_->setSide(side);
    bubble_->moveTo({QKW_GameVariables::MC_X, QKW_GameVariables::MC_Y});
    // Comes after the lines are added and the bubble is back at its base position, since bottom()
    // depends on both. From y 320, a bubble 480 high ends at 800 and moves up by 40, while one 400
    // high ends at 720 and stays.
    bubble_->y -= std::max(0.0, bubble_->bottom() - lowestBubbleBottom);
}

void QKW_GameScreen::onSelect(Event& event) {
    const State& state = currentState();
    const Line& line = state.lines.at(kit::ResultEvent::resultOf(event));
    // The next reply is looked up by this value.
    lastAnswer_ = line.value;
    // Otherwise the clock would run on while the date replies.
    answerTimer_.stop();
    if (state.isChoice) {
        sounds().playSound(sound::tap, false);
    }

    if (line.mark == Line::Mark::Pass) {
        // The sixth pass makes question_ 6, which equals questionsPerDate, and the date is won.
        if (++question_ < questionsPerDate) {
            setQue();
        } else {
            switchTo<QKW_GameWinScreen>();
        }
    } else if (line.mark == Line::Mark::Strike && ++strikes_ == strikesToLose) {
        // Misspelt as the analytics reports know it.
        lose("Incorrect Reponse");
    } else {
        ++state_;
        setState();
    }
}

void QKW_GameScreen::onGameTimer() {
    // The timer ticks once a second: 11 ticks into 15 seconds leave 4, and the hurry clip and
    // sound begin. With the bonus time of 5, the first tick already starts them.
    const int secondsLeft = answerTime_ - answerTimer_.currentCount();
    UI().text("clock.time_txt").setText(secondsLeft);
    if (secondsLeft == 0) {
        onTimeOut();
    } else if (secondsLeft <= hurrySeconds) {
        UI().clip("clock").gotoAndPlay("hurry");
        sounds().playSound(sound::tick, false);
    }
}

// One time-out is forgiven in each question, as long as that question has no strike.
void QKW_GameScreen::onTimeOut() {
    answerTimer_.stop();
    const ChapterText& texts = Hub::chapterTxt();
    // The bonus time doubles as the sign that a time-out has been forgiven, so QUESTION_TIME and
    // BONUS_TIME must stay different.
    if (answerTime_ == QKW_GameConstants::BONUS_TIME) {
        sayTimeOut("Bonus Time up", &QKW_GameScreen::loseByTimeOut);
    } else if (strikes_ > 0) {
        sayTimeOut(texts.cell(cell::timeOutAfterStrike), &QKW_GameScreen::loseByTimeOut);
    } else {
        sayTimeOut(texts.cell(cell::forgivenTimeOut), &QKW_GameScreen::giveBonusTime);
    }
}

void QKW_GameScreen::sayTimeOut(const std::string& text, void (QKW_GameScreen::*then)()) {
    UI().child("clock").visible = false;
    // Takes the choices away, so that a late tap cannot answer while the remark stands.
    bubble_->removeAllOptions();
    bubble_->addRemark(text);
    placeBubble(Side::Left);
    sounds().playSound(sound::timeUp, false);
    setTimeout(timeOutLineMs, this, then);
}

void QKW_GameScreen::giveBonusTime() {
    // Stays in force for the rest of the question. state_ is unchanged, so setState offers the
    // same lines again with a fresh clock.
    answerTime_ = QKW_GameConstants::BONUS_TIME;
    setState();
}

void QKW_GameScreen::lose(const std::string& reason) {
    QKW_GameVariables::loseReason = reason;
    switchTo<QKW_GameOverScreen>();
}

} // namespace tv::quickwoo
