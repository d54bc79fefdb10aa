/*
 * Runs one park level from its setup to the result it hands to the root. start picks the rules,
 * pairs each man with his girl and begins the tick loop; onTick advances the clock, the win bar
 * and the dog, then the people, then the old man's meter. The people report back through caught,
 * coupleLeaves and the depth and bench calls. loopRuns_ gates the clock and lustRuns_ the meter,
 * so one can run while the other is held. The quota, the clock, the lives and the meter can each
 * end the level, and all of them pass through route, which lets one result through.
 */
#include "chapters/splitsy/level/Level_SPX.hpp"

#include "chapters/splitsy/shell/DocumentClass_SPX.hpp"
#include "kit/bridge/Hub.hpp"
#include "kit/sound/SoundManager.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/text/TextField.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace tv::splitsy {
namespace {

constexpr int ticksPerSecond = 25;
// The old man's meter is full above this. At level 1's rate of 0.0007 a tick it gets there in
// about 1,415 ticks, some 57 seconds, if the dog is never sent.
constexpr double full = 0.99;
// The dog brings the old man down this much a tick, but never below `calm`.
constexpr double dogCalms = 0.01;
constexpr double calm = 0.01;
constexpr int glowFrom = 80;
// Level 1 shows its result after this wait.
constexpr double resultWaitMs = 1500;
// How long the main girl's two reactions last.
constexpr int throwsChocolates = 83;
// The frame of her throw, from 1, on which the chocolates leave her hand.
constexpr int tossesAt = 75;
constexpr int changesPosition = 82;
// Where the tutorial's popup stands, on the stage and off it.
constexpr double popupShown = 512;
constexpr double popupHidden = -900;

// The girlfriends of couples 1 to 3: yellow, blue and green.
constexpr std::array<WatchCycle, 3> cycles{{
    {.watching = 41, .turnLabel = "lookherethr", .testsFrom = 14, .testsTo = 14, .lingers = true},
    {.watching = 50,
     .turnLabel = "kiss",
     .testsFrom = 11,
     .testsTo = 40,
     .watchesThroughTutorial = true,
     .emptiesMeter = true},
    {.watching = 0, .turnLabel = "kiss", .testsFrom = 20, .testsTo = 20, .holdsForTutorial = true},
}};

int roundHalfUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

void Level_SPX::start(int level) {
    level_ = level;
    rules_ = &rulesOf(level);
    DocumentClass_SPX& root = DocumentClass_SPX::getInstance();
    root.isPause = false;
    // The tutorial is for a first level that is played before any other.
    if (level != 1) {
        DocumentClass_SPX::tutorial = false;
    }
    child<TextField>("hud_mc.txtTime").setText(kit::Hub::chapterTxt()["T"]);
    child<TextField>("hud_mc.clockTxt").setText(rules_->seconds);
    child("hud_mc.levelBar_mc.barFill_mc").scaleX = 0;
    child("lustMeter_mc.lustFill_mc").scaleY = 0;
    child("lustMeter_mc.glowMc").visible = false;
    for (int bench = 1; bench <= 3; ++bench) {
        child("exclamation" + std::to_string(bench) + "_mc").visible = false;
    }
    for (int couple = 1; couple <= 3; ++couple) {
        auto* man = find<Man_SPX>("boy" + std::to_string(couple) + "_mc");
        auto* girl = find<Girl_SPX>("girl" + std::to_string(couple) + "_mc");
        // A park need not hold all three couples; one whose man or girl is not found is passed
        // over. Couple numbers therefore need not match positions in couples_.
        if (man == nullptr || girl == nullptr) {
            continue;
        }
        man->couple = couple;
        man->con = couple;
        man->girl = girl;
        man->empty();
        man->child("bar_mc").visible = false;
        girl->cycle = &cycles.at(couple - 1);
        girl->man = man;
        girl->child("exclamation_mc").visible = false;
        couples_.push_back({man, girl});
    }
    pos = rules_->benchTaken;
    assignCount = rules_->assignCount;
    on(event::enterFrame, this, &Level_SPX::onTick);
    if (level == 1 && DocumentClass_SPX::tutorial) {
        startGame();
        return;
    }
    oldManMeter();
    loopRuns_ = true;
    lustRuns_ = true;
}

// The tutorial holds the clock and the old man until its last page.
void Level_SPX::startGame() {
    setTimeout(1000, this, &Level_SPX::sixthPopupClick);
}

MovieClip& Level_SPX::popup() const {
    return DocumentClass_SPX::getInstance().child<MovieClip>("popupMc");
}

void Level_SPX::showPage(std::string_view page, const std::string& key) {
    popup().gotoAndStop(std::string(page));
    if (!key.empty()) {
        popup().child<TextField>("pop1.txt").setText(kit::Hub::chapterTxt()[key]);
    }
}

void Level_SPX::sixthPopupClick() {
    // The level may have left the stage while the delay ran.
    if (stage() == nullptr) {
        return;
    }
    popup().x = popupShown;
    popup().setTouchable(false);
    showPage("two", "V");
}

// Reached from the third man's heart. The once-only flag is touched only during the tutorial, so
// presses in ordinary play do not set it. The girls all look away together, and the old man's
// meter runs until the green girl's mark brings up showMarkPage, which stops it again.
void Level_SPX::creamPressed() {
    if (!DocumentClass_SPX::tutorial || std::exchange(notAgainOne, true)) {
        return;
    }
    showPage("blank", "");
    for (const Couple& couple : couples_) {
        couple.girl->lookAway();
    }
    lustRuns_ = true;
}

void Level_SPX::showMarkPage() {
    showPage("three", "D");
    popup().setTouchable(true);
    popup().child("nextBtn2").on(event::click, this, &Level_SPX::callFourthPopup);
    lustRuns_ = false;
}

void Level_SPX::callFourthPopup() {
    showPage("five", "F");
    popup().mouseEnabled = false;
    // playOn frees the girl who was stopped for the mark page. oldManMeter then wires the dark
    // heart, whose first press ends the tutorial.
    for (const Couple& couple : couples_) {
        couple.girl->playOn();
    }
    oldManMeter();
}

void Level_SPX::fifthPopupClick() {
    lustRuns_ = true;
    showPage("blank", "");
    popup().x = popupHidden;
    DocumentClass_SPX::tutorial = false;
    loopRuns_ = true;
}

void Level_SPX::onTick() {
    if (stage() == nullptr) {
        return;
    }
    if (loopRuns_) {
        // The clock is asked before the bar, so time that has run out decides the level first.
        // removeEvents clears loopRuns_, which keeps this branch from running again on the next
        // tick.
        if (!gameTimer()) {
            removeEvents();
            route(false);
            return;
        }
        if (!hudBar()) {
            lvlComplete();
        }
        // The dog outpaces the filling: on level 1, 0.01 off against 0.0007 on lowers the meter by
        // 0.0093 a tick.
        if (oldMeter && lust > calm) {
            lust -= dogCalms;
        }
    }
    stepPeople();
    // The old man's meter goes on filling while a won level waits, but a win stands.
    if (lustRuns_ && !lustFillRate()) {
        lustRuns_ = false;
        if (!won_) {
            removeEvents();
            loseByLust = true;
            route(false);
        }
    }
}

void Level_SPX::stepPeople() {
    for (const Couple& couple : couples_) {
        couple.man->tick(*this);
        couple.girl->tick();
    }
    // The countdown starts at 83, and frame n of the throw goes with 83 - n + 1, so frame 75 is
    // met at 9. Letting go of the heart before that puts her on frame 3, and no chocolates fly.
    if (mainGirlFrame_ == 2 && mainGirlTicks_ == throwsChocolates - tossesAt + 1) {
        tossChocolates();
    }
    if (mainGirlTicks_ > 0 && --mainGirlTicks_ == 0) {
        mainGirlFrame_ = 1;
        child<MovieClip>("mainGirl_mc").gotoAndStop(1);
    }
}

// False once the time is out.
bool Level_SPX::gameTimer() {
    if (intialTime > rules_->tickLimit) {
        return false;
    }
    ++intialTime;
    // After 12 ticks, 0.48 rounds to 0 and a clock of 120 still shows 120; after 13, 0.52 rounds
    // to 1 and it shows 119.
    const int shown = rules_->seconds - roundHalfUp(double(intialTime) / ticksPerSecond);
    child<TextField>("hud_mc.clockTxt").setText(shown);
    return true;
}

// False on the tick after the bar has filled.
bool Level_SPX::hudBar() {
    if (percent > 99) {
        return false;
    }
    // Each parted couple adds its share of the quota, rounded up: with a quota of 3 the bar reads
    // 34, 67 and 100. The test above meets the 100 only on the next call, so the bar is set to
    // full a tick before the win.
    const int quota = noOfBoys.at(rules_->quotaIndex);
    percent = static_cast<int>(std::ceil(double(couples) / quota * 100));
    child("hud_mc.levelBar_mc.barFill_mc").scaleX = percent / 100.0;
    return true;
}

void Level_SPX::lvlComplete() {
    loopRuns_ = false;
    won_ = true;
    route(true);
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
    // Frames count from 1, so an empty meter stands on frame 1 and one at 0.8 on frame 81, where
    // the glow is on as well.
    child<MovieClip>("lustMeter_mc.meterMc").gotoAndStop(scaleYNew + 1);
    child("lustMeter_mc.glowMc").visible = scaleYNew >= glowFrom;
    return true;
}

void Level_SPX::caught() {
    --myLife;
    life();
}

void Level_SPX::life() {
    // The first catch leaves 2 lives and marks life3_mc; the third leaves 0, marks life1_mc and
    // loses the level. Catches during level 1's wait take the count below 0, where they neither
    // mark a life nor route again.
    if (myLife >= 0 && myLife < 3) {
        child<MovieClip>("hud_mc.life" + std::to_string(myLife + 1) + "_mc").gotoAndStop(2);
    }
    if (level_ == 1) {
        kit::sounds().playSound("crack_SPX", false);
    }
    if (myLife == 0) {
        loopRuns_ = false;
        route(false);
    }
}

// Level 1 waits before it shows the result; a later result of the wait does nothing.
void Level_SPX::route(bool won) {
    // This may run after a wait, so it checks again that the level is on the stage and that no
    // other result came first. For example, the old man's meter can fill during the wait that
    // follows a third catch; that loss goes through at once, and the waiting one then does
    // nothing.
    const auto go = [this, won] {
        if (stage() == nullptr || routed_) {
            return;
        }
        routed_ = true;
        removeEvents();
        DocumentClass_SPX::getInstance().endLevel(won);
    };
    if (level_ == 1 && (won || !loseByLust) && intialTime <= rules_->tickLimit) {
        setTimeout(resultWaitMs, this, go);
    } else {
        go();
    }
}

void Level_SPX::coupleLeaves(int couple) {
    for (const Couple& each : couples_) {
        if (each.man->couple == couple) {
            each.girl->go();
        }
    }
}

Level_SPX::Couple& Level_SPX::coupleOf(const Man_SPX& man) {
    const auto found = std::ranges::find(couples_, &man, &Couple::man);
    if (found == couples_.end()) {
        throw std::logic_error("a man of another level");
    }
    return *found;
}

void Level_SPX::changeDepth(Man_SPX& man, Girl_SPX& girl) {
    coupleOf(man).moving = true;
    DisplayObject& above = child("empty_mc");
    addChildAt(girl, childIndex(above));
    addChildAt(man, childIndex(above));
}

void Level_SPX::backToMyDepth(Man_SPX& man, Girl_SPX& /*girl*/) {
    coupleOf(man).moving = false;
    layCouples();
}

// The seated couples, by bench, just beneath the lower placeholder.
void Level_SPX::layCouples() {
    std::vector<Couple*> seated;
    for (Couple& couple : couples_) {
        if (!couple.moving) {
            seated.push_back(&couple);
        }
    }
    // Each person goes in just beneath the marker, over those placed before. Bench 3 is therefore
    // in front, and within a couple the man is in front of the girl.
    std::ranges::sort(seated, {}, [](const Couple* couple) { return couple->man->con; });
    for (const Couple* couple : seated) {
        for (DisplayObject* person : {static_cast<DisplayObject*>(couple->girl),
                                      static_cast<DisplayObject*>(couple->man)}) {
            const int below = childIndex(child("empty1_mc"));
            // Taking out a person who is below the marker lowers the marker by one. With the
            // marker at 10 and the person at 4, index 9 is the place just beneath it; a person at
            // 12 takes index 10 and pushes the marker up.
            addChildAt(*person, childIndex(*person) < below ? below - 1 : below);
        }
    }
}

namespace {

struct BenchMove {
    int to;
    double dx;
    double dy;
};

// From each bench, the benches to try in turn.
constexpr std::array<std::array<BenchMove, 2>, 3> benchMoves{{
    {{{2, 150, 30}, {3, 310, 70}}},
    {{{1, -150, -30}, {3, 150, 30}}},
    {{{1, -310, -70}, {2, -150, -30}}},
}};

// The size of the people on each bench of the last park, where the benches draw nearer.
constexpr std::array<double, 3> manSize{0.694, 0.731, 0.81};
constexpr std::array<double, 3> girlSize{0.65, 0.694, 0.769};

// Positions between the benches, 300 to 330 and 450 to 500, belong to none and give 0, on which
// couplePosition changes nothing.
int benchAt(double x) {
    if (x > 500) {
        return 3;
    }
    if (x < 300) {
        return 1;
    }
    return x > 330 && x < 450 ? 2 : 0;
}

} // namespace

void Level_SPX::couplePosition(Man_SPX& man, Girl_SPX& girl) {
    const int from = benchAt(man.x);
    if (from == 0) {
        return;
    }
    // The couple's own bench is freed first, then the others are tried in the table's order; if
    // both are taken, it takes its own back. On level 1, where bench 1 starts free, a first couple
    // leaving bench 2 moves to bench 1 by -150 and -30, and bench 2 becomes the free one.
    pos.at(from - 1) = false;
    for (const BenchMove& move : benchMoves.at(from - 1)) {
        if (pos.at(move.to - 1)) {
            continue;
        }
        pos.at(move.to - 1) = true;
        man.con = move.to;
        man.x += move.dx;
        girl.x += move.dx;
        // The second park's nearest bench stands a little lower.
        const bool lower = level_ == 2 && move.to == 3;
        man.y += lower ? move.dy - 5 : move.dy;
        girl.y += move.dy;
        if (level_ == 3) {
            man.scaleX = man.scaleY = manSize.at(move.to - 1);
            girl.scaleX = girl.scaleY = girlSize.at(move.to - 1);
        }
        if (level_ == 2 || (level_ == 1 && from != 2)) {
            eyePos(man, move.to);
        }
        return;
    }
    pos.at(from - 1) = true;
    man.con = from;
}

void Level_SPX::eyePos(const Man_SPX& man, int bench) {
    struct Offset {
        double dx;
        double dy;
    };
    std::optional<Offset> offset;
    if (man.couple == 3 && level_ == 1) {
        offset = Offset{-5, -140};
    } else if (man.couple == 2 && level_ <= 2) {
        offset = Offset{-10, -135};
    } else if (man.couple == 1 && level_ == 2) {
        offset = Offset{-5, -135};
    }
    // A couple with no offset for this level leaves the bench's contact clip where it is.
    if (offset) {
        DisplayObject& contact = child("contact" + std::to_string(bench) + "_mc");
        contact.x = man.x + offset->dx;
        contact.y = man.y + offset->dy;
    }
}

void Level_SPX::showContact(int bench, int frame) {
    child<MovieClip>("contact" + std::to_string(bench) + "_mc").gotoAndStop(std::max(frame, 1));
}

// Only the first park has chocolates to toss.
void Level_SPX::tossChocolates() {
    for (int bench = 1; bench <= 3; ++bench) {
        if (auto* chocolate = find<MovieClip>("choclateBoy" + std::to_string(bench) + "_mc")) {
            chocolate->gotoAndPlay(2);
        }
    }
}

void Level_SPX::mainGirlLooks(int frame) {
    // A reaction already under way is not restarted. This matters for the look, since a man's
    // meter can read the same whole number on two ticks running.
    if (frame == mainGirlFrame_) {
        return;
    }
    mainGirlFrame_ = frame;
    mainGirlTicks_ = frame == 2 ? throwsChocolates : changesPosition;
    child<MovieClip>("mainGirl_mc").gotoAndStop(frame);
}

void Level_SPX::oldManMeter() {
    if (std::exchange(darkHeartWired_, true)) {
        return;
    }
    Sprite& heart = child<Sprite>("lustMeter_mc.heartMc");
    heart.handCursor = true;
    heart.on(event::press, this, &Level_SPX::onDarkHeartPress);
    // Release is listened for on the stage, as the pointer may have left the heart by then.
    mainStage().on(event::release, this, &Level_SPX::onDarkHeartRelease);
}

void Level_SPX::onDarkHeartPress() {
    if (lust > calm) {
        oldMeter = true;
        child<MovieClip>("doggy_mc").gotoAndStop(2);
    }
    child<MovieClip>("lustMeter_mc.heartMc").gotoAndStop(2);
    if (DocumentClass_SPX::tutorial) {
        fifthPopupClick();
    }
}

void Level_SPX::onDarkHeartRelease() {
    if (stage() == nullptr) {
        return;
    }
    oldMeter = false;
    child<MovieClip>("doggy_mc").gotoAndStop(1);
    child<MovieClip>("lustMeter_mc.heartMc").gotoAndStop(1);
    mainGirlLooks(3);
}

// Stops the clock and the dark heart's input, but leaves the tick listener and lustRuns_ alone, so
// the people can still move while level 1 waits to show its result.
void Level_SPX::removeEvents() {
    loopRuns_ = false;
    child("lustMeter_mc.heartMc").off(event::press, this);
    mainStage().off(event::release, this);
}

} // namespace tv::splitsy
