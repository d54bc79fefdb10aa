/*
 * Shows how a date ended, on a win or a lose screen that share a meter and buttons. Each screen's
 * constructor runs the meter's three steps in a fixed order: the sections' values are read from
 * Game, averaged into stars, and the stars stored if they beat the record. The bars then climb
 * tick by tick, and the stars appear once the last bar has stopped. Texts, events and the win's
 * progress wait until the screen is on the stage.
 */
#include "chapters/suppersway/end/EndScreens.hpp"

#include "chapters/suppersway/Rules.hpp"
#include "chapters/suppersway/shell/DocumentClass.hpp"
#include "chapters/suppersway/shell/Game.hpp"
#include "chapters/suppersway/shell/InGame.hpp"
#include "kit/Kit.hpp"

namespace tv::suppersway {
namespace {

// One index serves this list, the next one, section_ and perValue_, so all four must keep the
// order dressing, table, kitchen.
constexpr std::array<std::string_view, 3> meters{"dressMeter", "decoreMeter", "foodMeter"};
constexpr std::array<std::string_view, 3> percents{"dress_per", "decore_per", "food_per"};
constexpr int fullBar = 100;
constexpr int shareSlideEnd = 85;

std::string percent(int value) {
    return std::to_string(value) + "%";
}

// The texts lie in runs, one cell per level. For levels 1 to 6 the lose offset 93 covers cells 94
// to 99 and the win offset 99 covers 100 to 105, so the two runs meet without overlapping.
std::string levelText(int offset) {
    return kit::Hub::chapterTxt().cell(GameVarables::level + offset);
}

// The name brings its own space: "SPW - Win " on level 3 becomes "SPW - Win (3)".
std::string numbered(std::string_view name) {
    return std::string(name) + "(" + std::to_string(GameVarables::level) + ")";
}

} // namespace

ShareSlide::ShareSlide(const ClipSource& source) : MovieClip(source) {
    addFrameScript(shareSlideEnd, this, [this] {
        // The buttons sit two levels above this clip, so nesting it differently would break the
        // lookup.
        Sprite& buttons = *parent()->parent();
        buttons.child("MoreGamesBtn").visible = true;
        buttons.child("rateUsBtn").visible = true;
    });
}

MeterMc::MeterMc(const ClipSource& source) : MovieClip(source) {
    stop();
    for (std::string_view meter : meters) {
        clip(std::string(meter) + ".barMc").gotoAndStop(1);
    }
}

void MeterMc::initialize() {
    initMeter();
    calPerValue();
    giveStars();
}

void MeterMc::initMeter() {
    // A section is right only when all four of its flags are set.
    section_ = {Game::dress1 && Game::dress2 && Game::dress3 && Game::dress4,
                Game::decor1 && Game::decor2 && Game::decor3 && Game::decor4,
                Game::food1 && Game::food2 && Game::food3 && Game::food4};
    perValue_ = meterValues({Game::dressPoints, Game::tablePoints, Game::kitchenPoints}, section_);
    together_ = section_[0] && section_[1] && section_[2];
    for (std::size_t i = 0; i < meters.size(); ++i) {
        // A section with no points that is not right doesn't play: its bar stays on frame 1 and
        // its text is left alone. The others begin on frame 2 at "2%".
        barPlays_.at(i) = together_ || section_.at(i) || perValue_.at(i) != 0;
        if (barPlays_.at(i)) {
            clip(std::string(meters.at(i)) + ".barMc").gotoAndStop(2);
            text(percents.at(i)).setText(percent(2));
        }
    }
    on(event::enterFrame, this, &MeterMc::onBars);
}

// Each tick every playing bar takes a step; it stops at its value, or all at 100 together.
void MeterMc::onBars() {
    bool anyPlays = false;
    for (std::size_t i = 0; i < meters.size(); ++i) {
        if (!barPlays_.at(i)) {
            continue;
        }
        // The bar's frame number is the percentage it shows. It therefore needs a frame for each
        // percent up to 100; otherwise it would never reach its target and the stars would not
        // come.
        MovieClip& bar = clip(std::string(meters.at(i)) + ".barMc");
        // With all three sections right the bars run to 100 while perValue_ keeps the real points,
        // from which the stars are reckoned.
        const int target = together_ ? fullBar : static_cast<int>(perValue_.at(i));
        if (bar.currentFrame() < target) {
            bar.gotoAndStop(bar.currentFrame() + 1);
        }
        text(percents.at(i)).setText(percent(bar.currentFrame()));
        if (bar.currentFrame() >= target) {
            barPlays_.at(i) = false;
            // The text takes the target, not the frame, since the two can differ: a value of 1
            // starts on frame 2 and still reads "1%".
            text(percents.at(i)).setText(percent(target));
        } else {
            anyPlays = true;
        }
    }
    if (!anyPlays) {
        // Stopping the listener here lets the stars pop in just once.
        off(event::enterFrame, this, &MeterMc::onBars);
        MovieClip& stars = clip("starsMc");
        // The star ratings stand on odd frames: 0, 1, 2 and 3 stars go to frames 1, 3, 5 and 7.
        stars.gotoAndStop(stars_ * 2 + 1);
        stars.setScale(1.6);
        tween(stars, 0.4).scale(1.2).ease({Ease::Back, Ease::Out});
    }
}

// Needs perValue_ from initMeter, and leaves stars_ for giveStars and for the end of onBars.
void MeterMc::calPerValue() {
    calPer = averageOf(perValue_);
    stars_ = starsFor(calPer);
    const std::string name = "Chapter 2 - Date Boy " + std::to_string(Game::cur_level) + " ";
    if (stars_ <= 1) {
        kit::Hub::logUsageEvent(name + " - Lose");
    } else {
        kit::Hub::logUsageEvent(name + " - Win", {{"stars", std::to_string(stars_)}});
    }
}

void MeterMc::giveStars() {
    DocumentClass& document = DocumentClass::getInstance();
    // A reference into the record, so that set() below changes the record and not a copy.
    Value& best = document.gameObj()._stars;
    const int index = Game::cur_level - 1;
    // Only a better result is written, so a weaker replay never lowers the stars.
    if (best[index].asInt() < stars_) {
        best.set(index, stars_);
        // A raised star is kept at once, even on the lose screen, which flushes nothing else.
        document.flushSharedObjectData();
    }
}

EndScreen::EndScreen(const ClipSource& source) : MovieClip(source) {
    stop();
}

// eventFirst settles whether the YoYo is hidden before level select opens, as on the lose screen,
// or after it, as on the win screen. The handlers run after this function has returned: they refer
// to the document itself, and hold eventFirst by value.
void EndScreen::connectButtons(bool eventFirst) {
    DocumentClass& document = DocumentClass::getInstance();
    child("dateAgainBtn").on(event::click, this, [&document] {
        kit::Hub::logEvent(numbered("SPW - Replay "));
        document.orvGameOver(false);
        kit::Hub::hideYoYo();
    });
    child("levelSelectBtn").on(event::click, this, [&document, eventFirst] {
        if (eventFirst) {
            kit::Hub::hideYoYo();
        }
        document.orvLevelSelect();
        if (!eventFirst) {
            kit::Hub::hideYoYo();
        }
        document.game_mc().removeIngame();
    });
    kit::Hub::sendOnClick(child("rateUsBtn"), stageEvent::rateUs);
    kit::Hub::sendOnClick(child("MoreGamesBtn"), stageEvent::showMoreGames);
    child("shareBtn").on(event::click, this, [] {});
}

WinScreen::WinScreen(const ClipSource& source) : EndScreen(source) {
    clip("coupleMc").gotoAndStop(Game::cur_level);
    // A win ends the tutorial; the lose screen leaves the flag as it is.
    Game::isTutorial = false;
    meter().initialize();
    connectButtons(false);
    on(event::addedToStage, this, &WinScreen::onStage);
}

void WinScreen::onStage() {
    // Taken off at once, so a win is logged and rewarded a single time even if the screen is put
    // on the stage again.
    off(event::addedToStage, this, &WinScreen::onStage);
    constexpr int winText = 99;
    text("txt").setText(levelText(winText));
    kit::Hub::logEvent(numbered("SPW - Win "));
    kit::Hub::send({stageEvent::checkInterstitial, stageEvent::showYoYo});
    DocumentClass& document = DocumentClass::getInstance();
    kit::GameObj& record = document.gameObj();
    const int level = record.currentLevel;
    if (level < suitorCount) {
        // The list counts from 0, so index `level` is the entry of the next suitor: winning level
        // 2 sets the third. The last level has no such entry, hence the test.
        record._levelCompleted.set(level, true);
    }
    if (level == suitorCount) {
        kit::Hub::send(stageEvent::chapterCompleted);
    }
    if (level == 1) {
        kit::Hub::unlockAchievement("ACH_45");
    } else if (level == 3) {
        kit::Hub::unlockAchievement("ACH_46");
    } else if (level == suitorCount) {
        kit::Hub::unlockAchievement("ACH_47");
    }
    // One flush after all the changes to the record.
    document.flushSharedObjectData();
}

LoseScreen::LoseScreen(const ClipSource& source) : EndScreen(source) {
    clip("BoyMc").gotoAndStop(Game::cur_level);
    clip("GirlMc").gotoAndStop(Game::dressCode);
    meter().initialize();
    connectButtons(true);
    on(event::addedToStage, this, &LoseScreen::onStage);
}

// No level progress is written for a loss. The same two events go out as on a win, after the text
// is in place.
void LoseScreen::onStage() {
    off(event::addedToStage, this, &LoseScreen::onStage);
    kit::Hub::logEvent(numbered("SPW - Lose "));
    constexpr int loseText = 93;
    text("bubbleMc.txt").setText(levelText(loseText));
    kit::Hub::send({stageEvent::checkInterstitial, stageEvent::showYoYo});
}

} // namespace tv::suppersway
