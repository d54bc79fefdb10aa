/*
 * Runs a level from its start delay to the switch to an end screen, driven by timers. Two spawn
 * timers feed addBubble, one for pink and black bubbles and one for the level's power-ups, while
 * the update timer grows, sways and expires what is in bubbles_. Taps and expiries both go through
 * burstBubble, which drops the bubble from that list, settles lives, score and powers, and leaves
 * a burst animation behind. Winning and losing are judged only in update, after the expiries of
 * that tick. endGame sets ended_, which turns later updates and taps into no-ops.
 */
#include "chapters/globesmack/game/GBS_GameScreen.hpp"

#include "chapters/globesmack/GBS_GameVariables.hpp"
#include "chapters/globesmack/screens/GBS_GameOverScreen.hpp"
#include "chapters/globesmack/screens/GBS_GameWinScreen.hpp"
#include "kit/Kit.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tv::globesmack {

// How each city lays its hearts out and draws them. The rules' spots are spread out about the
// couple, so that grown hearts overlap little, and a heart is drawn a little smaller than its size
// in the rules. From city to city the hearts stand wider apart and are drawn smaller, and from the
// second city on they sway about their spots as far as a small heart's pad reaches, so that a
// finger that comes late misses more often.
struct CityLook {
    double spreadX;
    double spreadY;
    double drawnScale;
    // How far a heart sways to either side, in stage units.
    double swayUnits;
};

namespace {

using kit::Hub;
using kit::sounds;
using C = GBS_GameConstants;

constexpr std::array<CityLook, GBS_GameConstants::MAX_LEVELS> cityLooks{{
    {1.2, 1.12, 0.9, 10},
    {1.22, 1.14, 0.87, 21},
    {1.25, 1.16, 0.85, 20.5},
    {1.25, 1.16, 0.82, 20},
    {1.25, 1.16, 0.8, 20},
}};
constexpr Point spreadCentre{522, 330};
// One figure of eight of the sway.
constexpr double swayMs = 4500;
// The bubble's art is this wide at scale 1.
constexpr double artWidth = 100;
// No heart takes touches on less than this width, however small it is drawn.
constexpr double touchWidth = 56;

constexpr std::string_view win = "win";
constexpr std::string_view lose = "lose";

// The cause goes before the kind: a bubble that ran out has one sound whatever its kind. Purple is
// the fallback of the chain.
std::string_view popSound(std::string_view kind, GBS_GameScreen::Cause cause) {
    if (cause == GBS_GameScreen::Cause::Expired) {
        return sound::expired;
    }
    return kind == kind::pink     ? sound::pinkPop
           : kind == kind::black  ? sound::blackPop
           : kind == kind::yellow ? sound::yellowPop
           : kind == kind::red    ? sound::redPop
                                  : sound::purplePop;
}

} // namespace

const CityLook& GBS_GameScreen::look() const {
    return cityLooks.at(static_cast<std::size_t>(level_));
}

// Scales the spot's distance from the centre, which itself stays put. In the first city {280, 480}
// becomes 522 - 242 * 1.2 = 231.6 across and 330 + 150 * 1.12 = 498 down.
Point GBS_GameScreen::stagePoint(Point spot) const {
    return {spreadCentre.x + (spot.x - spreadCentre.x) * look().spreadX,
            spreadCentre.y + (spot.y - spreadCentre.y) * look().spreadY};
}

void GBS_GameScreen::initialize() {
    Hub::send(stageEvent::hideYoYo);
    Hub::logEvent("Start Screen");
    Hub::send(stageEvent::showTopMiniBanner);

    level_ = GBS_GameVariables::currentLevel;
    numLives_ = C::START_LIVES;
    targetScore_ = rules().target;
    maxBubbleCount_ = rules().maxBubbles;
    currentScore_ = 0;
    blackCount_ = 0;
    blacky_ = C::BLACK_SPACING;
    bubbles_.clear();

    backdrop_ = makeClip("GBS_LevelUI_" + std::to_string(level_));
    addChild(backdrop_);
    bubbleHolder_ = make<Sprite>();
    bubbleHolder_->name = "_bubbleHodler";
    addChild(bubbleHolder_);
    sounds().playSound(std::string(sound::levelPrefix) + std::to_string(level_));
    hud_ = Ref<MovieClip>(&setUI("GBS_GameScreenUI"));
    hud_->child("pop_mc").visible = false;
    updateHUD();

    bonusScore_ = 1;
    bonusGrowth_ = 0;
    setTimeout(C::START_DELAY_MS, this, &GBS_GameScreen::startGame);
}

MovieClip& GBS_GameScreen::couple() {
    return backdrop_->clip("couple_mc");
}

void GBS_GameScreen::startGame() {
    addListener(updateTimer_, event::timer, &GBS_GameScreen::update);
    pinkBubbleTimer_.setPeriod(rules().bubbleTime * 1000);
    addListener(pinkBubbleTimer_, event::timer, &GBS_GameScreen::onPinkTimer);
    powerBubbleTimer_.setPeriod(rules().specialTime * 1000);
    addListener(powerBubbleTimer_, event::timer, &GBS_GameScreen::onPowerBubbleTimer);
    updateTimer_.start();
    pinkBubbleTimer_.start();
    powerBubbleTimer_.start();
    // Growth is counted from here; left at 0, the first update would take the whole clock reading
    // as growing time.
    lastUpdate_ = now();
    addListener(coupleTimer_, event::timer, &GBS_GameScreen::onCoupleTimer);
    coupleTimer_.stop();
    addBubble(kind::pink);
}

void GBS_GameScreen::onPinkTimer() {
    // Every kind counts towards the limit, but only this timer obeys it; power-ups come even when
    // the screen is full.
    if (static_cast<int>(bubbles_.size()) >= maxBubbleCount_) {
        return;
    }
    // Besides the luck of the draw, a black bubble needs no other black on screen, the visit's cap
    // not yet reached, and four other bubbles since the last one or since the start.
    const bool black = randomUnit() < C::BLACK_CHANCE && numBubbles(kind::black) == 0 &&
                       blackCount_ < rules().blackCap && blacky_ <= 0;
    addBubble(black ? kind::black : kind::pink);
}

// powerTicks_ is the place in the pattern. With two entries the ticks add entry 0 and entry 1, and
// the second tick raises the count to 2 and stops the timer.
void GBS_GameScreen::onPowerBubbleTimer() {
    const auto pattern = rules().pattern;
    if (powerTicks_ < static_cast<int>(pattern.size())) {
        addBubble(pattern[static_cast<std::size_t>(powerTicks_)]);
    }
    if (++powerTicks_ >= static_cast<int>(pattern.size())) {
        powerBubbleTimer_.stop();
    }
}

void GBS_GameScreen::addBubble(std::string_view kind) {
    if (kind == kind::black) {
        if (level_ == 0 && !blackPopupShown_) {
            showBlackPopup();
        }
        ++blackCount_;
        blacky_ = C::BLACK_SPACING;
    } else {
        --blacky_;
    }
    Ref<MovieClip> clip = makeClip("GBS_LiveBubble");
    clip->gotoAndStop(kind);
    clip->name = "bubble_" + std::string(kind);
    const int spot = getNewBubblePos();
    latestPosition_ = spot;
    clip->moveTo(stagePoint(C::POSITIONS.at(static_cast<std::size_t>(spot))));
    bubbleHolder_->addChild(clip);
    bubbles_.push_back({clip, C::BUBBLE_MIN, spot, now(), randomUnit() * 2 * std::numbers::pi});
    // The size must be shown first, as sway divides by the scale that showSize sets.
    showSize(bubbles_.back());
    sway(bubbles_.back());
    // The pointer only identifies the bubble; burstBubble looks it up in the list and ignores one
    // already gone.
    const MovieClip* tapped = clip.get();
    addListener(*clip, event::press, [this, tapped] { onBubbleTap(tapped); });
}

// A heart sways about its spot on a lazy figure of eight, the pad under it.
void GBS_GameScreen::sway(const Bubble& bubble) const {
    const double turn = 2 * std::numbers::pi * (now() - bubble.bornAt) / swayMs + bubble.phase;
    // The heart lies inside the scaled clip, so dividing by the scale keeps its reach constant on
    // the stage: a newborn in the first city has scale 0.45, and 10 / 0.45 = 22.2 inside the clip
    // is 10 outside.
    const double reach = look().swayUnits / bubble.clip->scaleX;
    const Point offset{reach * std::sin(turn), reach * 0.5 * std::sin(2 * turn)};
    bubble.clip->child("heart").moveTo(offset);
    bubble.clip->child("touchPad").moveTo(offset);
}

void GBS_GameScreen::showSize(const Bubble& bubble) const {
    const double drawn = bubble.size * look().drawnScale;
    bubble.clip->scaleX = bubble.clip->scaleY = drawn / artWidth;
    // The pad keeps its stage width at the touch minimum until the heart outgrows it.
    DisplayObject& pad = bubble.clip->child("touchPad");
    // A newborn in the first city is drawn 45 wide, so its pad is scaled by 56 / 45 = 1.24; from a
    // drawn width of 56 on, the factor is 1.
    pad.scaleX = pad.scaleY = std::max(1.0, touchWidth / drawn);
}

int GBS_GameScreen::getNewBubblePos() const {
    const int last = static_cast<int>(C::POSITIONS.size()) - 1;
    // Draws again until the spot is free and is not the one used last. The loop can end because
    // spots outnumber bubbles: level 5 holds at most 9 under the limit plus 5 power-ups, against
    // 18 spots.
    int spot = randomInt(0, last);
    while (isOccupied(spot) || spot == latestPosition_) {
        spot = randomInt(0, last);
    }
    return spot;
}

bool GBS_GameScreen::isOccupied(int spot) const {
    return std::ranges::any_of(bubbles_,
                               [spot](const Bubble& bubble) { return bubble.spot == spot; });
}

int GBS_GameScreen::numBubbles(std::string_view kind) const {
    return static_cast<int>(std::ranges::count_if(
        bubbles_, [kind](const Bubble& bubble) { return bubble.clip->currentLabel() == kind; }));
}

void GBS_GameScreen::update() {
    if (ended_) {
        return;
    }
    // Only whole steps are taken and the rest of the time is kept: after 100 ms there are 2 steps,
    // lastUpdate_ moves on by 80, and 20 ms wait for the next call. At 1 pixel a step, growing
    // from 50 to 120 takes 2.8 seconds; purple's 0.7 stretches that to about 4.
    const double steps = std::floor((now() - lastUpdate_) / C::GROWTH_STEP_MS);
    lastUpdate_ += C::GROWTH_STEP_MS * steps;
    const double growth = (C::BUBBLE_DEFAULT_GROWTH + bonusGrowth_) * steps;
    std::vector<const MovieClip*> expired;
    for (Bubble& bubble : bubbles_) {
        bubble.size += growth;
        showSize(bubble);
        sway(bubble);
        if (bubble.size >= C::BUBBLE_MAX) {
            expired.push_back(bubble.clip.get());
        }
    }
    // Burst after the loop, because burstBubble erases from the vector walked above.
    for (const MovieClip* clip : expired) {
        burstBubble(clip, Cause::Expired);
    }
    updateHUD();
    // The score is checked first, so reaching the target on the tick that takes the last life
    // still wins, with 0 stars. Yellow bubbles can raise the lives above 3, hence the clamp.
    if (currentScore_ >= targetScore_) {
        GBS_GameVariables::currentLevelStars = std::clamp(numLives_, 0, 3);
        endGame(win);
    } else if (numLives_ <= 0) {
        endGame(lose);
    }
}

void GBS_GameScreen::onBubbleTap(const MovieClip* clip) {
    if (!ended_) {
        burstBubble(clip, Cause::Tapped);
    }
}

void GBS_GameScreen::burstBubble(const MovieClip* clip, Cause cause) {
    const auto found = std::ranges::find_if(
        bubbles_, [clip](const Bubble& bubble) { return bubble.clip.get() == clip; });
    if (found == bubbles_.end()) {
        return;
    }
    // The copy holds a reference to the clip, which showBurst still needs once the list entry is
    // erased and the clip is off its parent.
    const Bubble bubble = *found;
    bubbles_.erase(found);
    const std::string kind(bubble.clip->currentLabel());
    // endGame clears the screen through here too, and those bursts must neither cost lives nor
    // make a sound.
    if (!ended_) {
        applyBurst(kind, cause);
        sounds().playSound(popSound(kind, cause), false);
    }
    bubble.clip->mouseEnabled = false;
    bubble.clip->removeFromParent();
    showBurst(bubble, kind);
}

void GBS_GameScreen::applyBurst(std::string_view kind, Cause cause) {
    if (cause == Cause::Expired) {
        // Only a pink bubble costs a life when it runs out; black and power bubbles go free.
        if (kind == kind::pink) {
            --numLives_;
        }
        return;
    }
    if (kind == kind::pink) {
        // 8 points, or 16 under red: the first level's 150 takes 19 plain bursts.
        currentScore_ += C::PINK_POINTS * bonusScore_;
        couple().gotoAndStop(2);
        // Started afresh, so the couple goes back to frame 1 only 1.5 seconds after the latest
        // pink burst.
        coupleTimer_.reset();
        coupleTimer_.start();
    } else if (kind == kind::red) {
        bonusScore_ = 2;
        startPower("power_red");
    } else if (kind == kind::purple) {
        bonusGrowth_ = C::BUBBLE_SPECIAL_GROWTH;
        startPower("power_purple");
    } else if (kind == kind::yellow) {
        ++numLives_;
    } else if (kind == kind::black) {
        --numLives_;
    }
}

// A bar runs down at an even pace; the first run to reach its end ends both powers.
void GBS_GameScreen::startPower(std::string_view bar) {
    MovieClip& clip = hud_->clip(bar);
    clip.gotoAndStop(1);
    // Red taken at 0 s and purple at 5 s both end at 8 s, when red's bar runs out.
    Tween& run = tween(clip, C::POWER_SECONDS)
                     .frame(clip.totalFrames())
                     .ease({})
                     .ownedBy(*this)
                     .onComplete(this, &GBS_GameScreen::resetPowers);
    (bar == "power_red" ? redRun_ : purpleRun_) = &run;
}

void GBS_GameScreen::resetPowers() {
    for (Weak<Tween>* run : {&redRun_, &purpleRun_}) {
        if (Tween* running = run->get()) {
            running->kill();
        }
        *run = nullptr;
    }
    hud_->clip("power_red").gotoAndStop(1);
    hud_->clip("power_purple").gotoAndStop(1);
    bonusScore_ = 1;
    bonusGrowth_ = 0;
}

void GBS_GameScreen::onCoupleTimer() {
    couple().gotoAndStop(1);
}

void GBS_GameScreen::showBlackPopup() {
    blackPopupShown_ = true;
    MovieClip& popup = hud_->clip("pop_mc");
    popup.text("txt").setText(Hub::chapterTxt()["U"]);
    popup.visible = true;
    popup.alpha = 0;
    popup.gotoAndPlay(1);
    tween(popup, C::POPUP_FADE_SECONDS).alpha(1).ownedBy(*this);
    setTimeout(C::POPUP_MS, this, &GBS_GameScreen::hideBlackPopup);
}

void GBS_GameScreen::hideBlackPopup() {
    hud_->child("pop_mc").visible = false;
}

void GBS_GameScreen::showBurst(const Bubble& bubble, const std::string& kind) {
    Ref<MovieClip> burst = makeClip("GBS_Burst");
    burst->mouseEnabled = false;
    burst->gotoAndStop(kind);
    // The burst starts where the heart had swayed to. The offset is in the clip's own units, so it
    // is multiplied by the clip's scale.
    const Point swayed = bubble.clip->child("heart").position();
    burst->moveTo({bubble.clip->x + swayed.x * bubble.clip->scaleX,
                   bubble.clip->y + swayed.y * bubble.clip->scaleY});
    burst->scaleX = burst->scaleY = bubble.clip->scaleX;
    bubbleHolder_->addChild(burst);
    // The kind's section ends where the next label begins.
    int last = burst->totalFrames();
    // Only labels after the current frame count, and the nearest one wins: with sections starting
    // at 1, 11 and 21, a burst from 11 would end at 20. The last section runs to the final frame.
    for (const std::string_view other :
         {kind::pink, kind::red, kind::purple, kind::yellow, kind::black}) {
        const int start = burst->frameNumber(other);
        if (start > burst->currentFrame()) {
            last = std::min(last, start - 1);
        }
    }
    MovieClip* shown = burst.get();
    tween(*burst, C::BURST_SECONDS).frame(last).ease({}).onComplete(this, [shown] {
        shown->removeFromParent();
    });
}

void GBS_GameScreen::updateHUD() {
    hud_->text("txt_life").setText(std::to_string(numLives_));
    MovieClip& bar = hud_->clip("_timerBar");
    // Rounded up, so that 8 points of 150, or 5.3 percent, give frame 6. The clamp turns 0 into
    // frame 1 and holds a score past the target at the last frame.
    const int percent = static_cast<int>(std::ceil(currentScore_ * 100.0 / targetScore_));
    bar.gotoAndStop(std::clamp(percent, 1, bar.totalFrames()));
}

void GBS_GameScreen::endGame(std::string_view result) {
    // Set before the bubbles are cleared below, as burstBubble reads it; a second call leaves at
    // once.
    if (std::exchange(ended_, true)) {
        return;
    }
    resetPowers();
    removeListener(pinkBubbleTimer_, event::timer, &GBS_GameScreen::onPinkTimer);
    removeListener(updateTimer_, event::timer, &GBS_GameScreen::update);
    removeListener(powerBubbleTimer_, event::timer, &GBS_GameScreen::onPowerBubbleTimer);
    removeListener(coupleTimer_, event::timer, &GBS_GameScreen::onCoupleTimer);
    // Each call erases the front entry, so the loop ends with an empty list.
    while (!bubbles_.empty()) {
        burstBubble(bubbles_.front().clip.get(), Cause::Expired);
    }
    // The closure owns a copy of the result, as it runs 2 seconds after this call has returned.
    setTimeout(C::END_DELAY_MS, this, [this, next = std::string(result)] { addEndScreen(next); });
}

void GBS_GameScreen::addEndScreen(const std::string& result) {
    if (result == win) {
        switchTo<GBS_GameWinScreen>();
    } else {
        switchTo<GBS_GameOverScreen>();
    }
}

} // namespace tv::globesmack
