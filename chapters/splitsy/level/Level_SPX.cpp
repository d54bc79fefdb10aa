#include "chapters/splitsy/level/Level_SPX.hpp"

#include "chapters/splitsy/shell/DocumentClass_SPX.hpp"
#include "kit/bridge/Hub.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/text/TextField.hpp"

#include <cmath>

namespace tv::splitsy {
namespace {

constexpr int ticksPerSecond = 25;
constexpr double full = 0.99;
// The dog brings the old man down this much a tick, but never below `calm`.
constexpr double dogCalms = 0.01;
constexpr double calm = 0.01;
constexpr int glowFrom = 80;

int roundHalfUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

void Level_SPX::start(int level) {
    rules_ = &rulesOf(level);
    DocumentClass_SPX::getInstance().isPause = false;
    child<TextField>("hud_mc.txtTime").setText(kit::Hub::chapterTxt()["T"]);
    child<TextField>("hud_mc.clockTxt").setText(rules_->seconds);
    child("hud_mc.levelBar_mc.barFill_mc").scaleX = 0;
    child("lustMeter_mc.lustFill_mc").scaleY = 0;
    child("lustMeter_mc.glowMc").visible = false;
    oldManMeter();
    on(event::enterFrame, this, &Level_SPX::onTick);
}

void Level_SPX::onTick() {
    if (stage() == nullptr) {
        return;
    }
    if (!gameTimer()) {
        removeEvents();
        DocumentClass_SPX::getInstance().endLevel(false);
        return;
    }
    if (oldMeter && lust > calm) {
        lust -= dogCalms;
    }
    if (!lustFillRate()) {
        removeEvents();
        loseByLust = true;
        DocumentClass_SPX::getInstance().endLevel(false);
    }
}

// False once the time is out.
bool Level_SPX::gameTimer() {
    if (intialTime > rules_->tickLimit) {
        return false;
    }
    ++intialTime;
    const int shown = rules_->seconds - roundHalfUp(double(intialTime) / ticksPerSecond);
    child<TextField>("hud_mc.clockTxt").setText(shown);
    return true;
}

// False once the old man's meter is full.
bool Level_SPX::lustFillRate() {
    if (DocumentClass_SPX::getInstance().isPause) {
        return true;
    }
    if (lust > full) {
        return false;
    }
    lust += rules_->lustFillRate;
    scaleYNew = roundHalfUp(lust * 100);
    child("lustMeter_mc.lustFill_mc").scaleY = lust;
    child<MovieClip>("lustMeter_mc.meterMc").gotoAndStop(scaleYNew + 1);
    child("lustMeter_mc.glowMc").visible = scaleYNew >= glowFrom;
    return true;
}

void Level_SPX::oldManMeter() {
    Sprite& heart = child<Sprite>("lustMeter_mc.heartMc");
    heart.handCursor = true;
    heart.on(event::press, this, &Level_SPX::onDarkHeartPress);
    mainStage().on(event::release, this, &Level_SPX::onDarkHeartRelease);
}

void Level_SPX::onDarkHeartPress() {
    if (lust > calm) {
        oldMeter = true;
        child<MovieClip>("doggy_mc").gotoAndStop(2);
    }
    child<MovieClip>("lustMeter_mc.heartMc").gotoAndStop(2);
}

void Level_SPX::onDarkHeartRelease() {
    if (stage() == nullptr) {
        return;
    }
    oldMeter = false;
    child<MovieClip>("doggy_mc").gotoAndStop(1);
    child<MovieClip>("lustMeter_mc.heartMc").gotoAndStop(1);
}

void Level_SPX::removeEvents() {
    off(event::enterFrame, this);
    child("lustMeter_mc.heartMc").off(event::press, this);
    mainStage().off(event::release, this);
}

} // namespace tv::splitsy
