/*
 * Plays a story as a chain of picture frames, most of them waiting for the player to tap the right
 * thing. Clips inside the pictures send named cues: waitTap opens the buttons and the popup,
 * popupDone lets a scene go on, and nextPicture moves to the next frame after a delay. Scenes that
 * follow one pattern are described in a table, while the mouse, the man and the gutter have
 * handlers of their own. Hint clocks run beside the taps, and flags shared between them decide
 * which came first. The last step sends the parent timeline to "gameComplete".
 */
#include "chapters/hedgewink/scenes/Sequence.hpp"

#include "chapters/hedgewink/shell/DocumentClass_HGW.hpp"
#include "chapters/hedgewink/shell/Game_mc_3.hpp"
#include "kit/Kit.hpp"
#include "runtime/text/TextField.hpp"

#include <algorithm>
#include <array>

namespace tv::hedgewink {
namespace {

// A scene that waits for its right tap and resumes at "done" when its popup has gone.
struct Scene {
    // Matched against the name of the clip that sent the cue or holds the tapped button.
    std::string_view clip;
    // An empty second name means that the scene has one button.
    std::array<std::string_view, 2> buttons;
    std::string_view popup;
    // A dotted path to the text field, starting from the popup.
    std::string_view field;
    std::string_view key;
    std::string_view event;
};

constexpr std::array<Scene, 5> plainScenes{{
    {"mcBicycle", {"dogBtn", ""}, "first_pop", "popup1.popup1Text", "F", "HGW - Tap Dog"},
    {"mcGirlRuns",
     {"showerBtn", "shower1Btn"},
     "second_pop",
     "popup2.popup2Text",
     "G",
     "HGW - Tap Hose"},
    {"mcCat", {"catBtn", ""}, "third_pop", "popup3.popup3Text", "I", "HGW - Tap Cat"},
    {"mcCar", {"alarmBtn", ""}, "fourth_pop", "popup4.popup4Text", "L", "HGW - Tap Garage"},
    {"mcBoyRuns", {"moverBtn", ""}, "fifth_pop", "popup5.popup5Text", "M", "HGW - Tap Lawn Mower"},
}};

// Paths from the sequence down to what can be tapped in all its pictures. A new button belongs
// here too, or it would be live before its cue.
constexpr std::array<std::string_view, 13> allButtons{"mcBicycle.dogBtn",
                                                      "mcGirlRuns.showerBtn",
                                                      "mcGirlRuns.shower1Btn",
                                                      "mcCat.catBtn",
                                                      "ratBtn",
                                                      "mcCar.alarmBtn",
                                                      "mcBoyRuns.moverBtn",
                                                      "hintBtn",
                                                      "dadMc.dadBtn",
                                                      "mcGutter.manholeBtn",
                                                      "mcGutter.hint1Btn",
                                                      "mcGutter.hint2Btn",
                                                      "mcGutter.newspaperBtn"};

// Frames that need more on entry than having their buttons switched off. The others wait for cues
// from their clips.
constexpr int catFrame = 4;
constexpr int firstPauseFrame = 5;
constexpr int mouseFrame = 6;
constexpr int secondPauseFrame = 7;
constexpr int dadFrame = 10;

// Null, both for a null clip and for one outside the table, is how callers tell the special scenes
// from the plain ones. The pointer is into the constant table, so it stays valid.
const Scene* sceneOf(const DisplayObject* clip) {
    for (const Scene& scene : plainScenes) {
        if (clip != nullptr && clip->name == scene.clip) {
            return &scene;
        }
    }
    return nullptr;
}

std::string textOf(std::string_view key) {
    return kit::Hub::chapterTxt()[key];
}

} // namespace

Sequence::Sequence(const ClipSource& source) : MovieClip(source) {
    addFrameScript(1, this, [this] {
        stop();
        child("tab_glow").visible = false;
        showKiss();
        // Marks a step as under way, so a nextPicture cue during the opening can't add a second
        // one.
        stepPending_ = true;
        setTimeout(firstStepMs, this, [this] {
            // Cleared first, because nextPicture refuses to act while the flag is set. It then
            // waits stepMs itself, so the opening lasts firstStepMs plus stepMs.
            stepPending_ = false;
            nextPicture();
        });
    });
    for (int frame = 2; frame < totalFrames(); ++frame) {
        // The frame number is copied into the script, since the loop variable is gone by the time
        // it runs.
        addFrameScript(frame, this, [this, frame] { enterScene(frame); });
    }
    addFrameScript(12, this, [this] {
        stop();
        if (auto* game = dynamic_cast<MovieClip*>(parent())) {
            game->gotoAndStop("gameComplete");
        }
    });
    on("hideKiss", this, &Sequence::hideKiss);
    on("showKiss", this, &Sequence::showKiss);
    on("nextPicture", this, &Sequence::nextPicture);
    on("waitTap", this, &Sequence::onWaitTap);
    on("popupDone", this, &Sequence::onPopupDone);
    on("ratGone", this, &Sequence::onMouseGone);
    on("openHole", this, &Sequence::onOpenHole);
    on("tabGlow", this, [this] {
        MovieClip& glow = clip("tab_glow");
        glow.visible = true;
        glow.gotoAndPlay(2);
    });
    on(event::enterFrame, this, &Sequence::followTapGlow);
    on("paperShown", this, [this] { child("mcGutter.paper_glow").visible = true; });
    // One listener takes the clicks for the whole sequence; onRightTap works out which button was
    // meant.
    on(event::click, this, &Sequence::onRightTap);
}

// Every tap waits for its scene's cue; the pauses between scenes step on by themselves.
void Sequence::enterScene(int frame) {
    // Comes before the switch, because startMouse and startDad turn their own buttons on and would
    // otherwise be undone. Buttons that are not in the current picture are not found and are
    // skipped.
    for (std::string_view name : allButtons) {
        if (auto* button = find(name)) {
            enable(*button, false);
        }
    }
    switch (frame) {
    case catFrame:
        clip("mcCat").gotoAndPlay(2);
        break;
    case firstPauseFrame:
    case secondPauseFrame:
        nextPicture();
        break;
    case mouseFrame:
        startMouse();
        break;
    case dadFrame:
        startDad();
        break;
    default:
        break;
    }
}

// The first two scenes teach the game: the glow stays on what is to be tapped, the dog as he runs
// and then the hose with its tap, until the hose is turned on.
void Sequence::followTapGlow() {
    DisplayObject& glow = child("tab_glow");
    if (!glow.visible) {
        return;
    }
    Rect target;
    for (std::string_view name :
         {"mcBicycle.dogBtn", "mcGirlRuns.showerBtn", "mcGirlRuns.shower1Btn"}) {
        if (const DisplayObject* button = find(name)) {
            const Rect box = button->boundsIn(*this);
            // The first box is taken as it is and later ones widen it. Two hose buttons spanning
            // 100 to 140 and 160 to 200 put the glow at 150, between them.
            target = target.isEmpty() ? box : target.united(box);
        }
    }
    if (!target.isEmpty()) {
        glow.moveTo(target.center());
    }
}

void Sequence::showKiss() {
    clip("mcGirl").gotoAndStop(2);
    clip("mcBoy").gotoAndStop(2);
}

void Sequence::hideKiss() {
    clip("mcGirl").gotoAndStop(1);
    clip("mcBoy").gotoAndStop(1);
}

// A step already on its way is the only one: a scene calls it once, at its end.
void Sequence::nextPicture() {
    // Repeated calls within the delay make one step, and the last frame has no successor.
    if (stepPending_ || currentFrame() >= totalFrames()) {
        return;
    }
    stepPending_ = true;
    setTimeout(stepMs, this, [this] {
        // Cleared before the move: a pause frame calls nextPicture on entry, and that call would
        // be refused if the flag were still set.
        stepPending_ = false;
        gotoAndStop(currentFrame() + 1);
    });
}

// mouseEnabled is more than a display setting here, as onRightTap reads it to decide whether a
// button counts.
void Sequence::enable(DisplayObject& button, bool enabled) {
    button.mouseEnabled = enabled;
    button.handCursor = enabled;
}

void Sequence::showPopup(MovieClip& popup, std::string_view field, std::string_view key) {
    popup.visible = true;
    popup.text(field).setText(textOf(key));
    popup.gotoAndPlay(2);
}

// The clip that sent the cue says which scene is ready. Plain scenes are handled from the table;
// the man and the gutter follow by name.
void Sequence::onWaitTap(Event& cue) {
    auto* scene = dynamic_cast<MovieClip*>(cue.target);
    if (scene == nullptr) {
        return;
    }
    if (const Scene* rule = sceneOf(scene)) {
        for (std::string_view button : rule->buttons) {
            if (!button.empty()) {
                enable(scene->child(button), true);
            }
        }
        showPopup(scene->clip(rule->popup), rule->field, rule->key);
    } else if (scene->name == "dadMc") {
        // If the hint has already opened the button, or the man has been tapped, a late cue must
        // not open it again.
        if (!dadHintDone_) {
            enable(scene->child("dadBtn"), true);
        }
        // This popup hangs on the sequence and not on the man's clip, so it is looked up from
        // here.
        if (auto* popup = find<MovieClip>("sixth_pop")) {
            showPopup(*popup, "popup6.popup6Text", "N");
        }
    } else if (scene->name == "mcGutter") {
        enable(scene->child("manholeBtn"), true);
        enable(scene->child("hint1Btn"), true);
        showPopup(scene->clip("seventh_pop"), "popup7.popup7Text", "O");
        manholeClock_ = make<Timer>(hintTickMs, manholeHintTicks);
        manholeClock_->on(event::timerComplete, this, [this] {
            // The exchange reads the flag and sets it in one go. A tap sets the same flag without
            // stopping the clock, so a clock that runs out afterwards does nothing.
            if (!std::exchange(manholeHintDone_, true)) {
                child("mcGutter.hint1Btn").visible = false;
                if (auto* glow = find<MovieClip>("mcGutter.manhole_glow")) {
                    glow->gotoAndPlay("glow");
                }
            }
        });
        manholeClock_->start();
    }
}

// The popup is the sender and its parent the scene to resume. The man and the mouse don't go on
// from here: onDadTap and onMouseGone move them along.
void Sequence::onPopupDone(Event& cue) {
    auto* popup = dynamic_cast<DisplayObject*>(cue.target);
    auto* scene = popup != nullptr ? dynamic_cast<MovieClip*>(popup->parent()) : nullptr;
    if (scene == nullptr) {
        return;
    }
    if (sceneOf(scene) != nullptr) {
        scene->gotoAndPlay("done");
    } else if (scene->name == "mcGutter") {
        scene->gotoAndPlay("newspapermove");
    }
}

void Sequence::onRightTap(Event& tap) {
    auto* button = dynamic_cast<DisplayObject*>(tap.target);
    // The tap may land on a piece of art inside a button, so the search climbs through the parents
    // until it meets a button it knows or reaches the sequence. Objects that are switched off are
    // passed over, which is why a listed button does nothing before its cue.
    for (; button != nullptr && button != this; button = button->parent()) {
        if (!button->mouseEnabled) {
            continue;
        }
        auto* scene = dynamic_cast<MovieClip*>(button->parent());
        if (const Scene* rule = sceneOf(scene)) {
            if (std::ranges::find(rule->buttons, button->name) == rule->buttons.end()) {
                continue;
            }
            kit::Hub::logEvent(std::string(rule->event));
            // Either hose takes only the first tap of the two.
            for (std::string_view each : rule->buttons) {
                if (!each.empty()) {
                    enable(scene->child(each), false);
                }
            }
            // Only the popup is sent off here. The scene itself waits for popupDone and then plays
            // from "done".
            scene->clip(rule->popup).gotoAndPlay("hide");
            // The second button's name marks the hose scene, the last one that the glow helps
            // with.
            if (rule->buttons[1] == "shower1Btn") {
                clip("tab_glow").gotoAndStop(1);
            }
            return;
        }
        if (button->name == "ratBtn") {
            onMouseTap();
        } else if (button->name == "hintBtn") {
            showDadHint();
        } else if (button->name == "dadBtn") {
            onDadTap();
        } else if (button->name == "manholeBtn") {
            onManholeTap();
        } else if (button->name == "hint1Btn") {
            button->visible = false;
            manholeHintDone_ = true;
        } else if (button->name == "newspaperBtn") {
            onNewspaperTap();
        } else {
            continue;
        }
        return;
    }
}

// The mouse needs no waitTap cue: its button and popup are ready as soon as the picture opens.
void Sequence::startMouse() {
    DisplayObject& ratBtn = child("ratBtn");
    enable(ratBtn, true);
    showPopup(clip("ratpop_mc"), "popup1.popupText", "J");
}

void Sequence::onMouseTap() {
    kit::Hub::logEvent("HGW - Tap Mouse");
    clip("ratpop_mc").gotoAndPlay("hide");
    // The door scene is held while the mouse runs off; the ratGone cue starts it again at "done"
    // through onMouseGone.
    clip("mcMomDoor").stop();
    clip("mcRat").gotoAndPlay(2);
    enable(child("ratBtn"), false);
}

void Sequence::onMouseGone() {
    clip("mcMomDoor").gotoAndPlay("done");
}

void Sequence::startDad() {
    DisplayObject& hintBtn = child("hintBtn");
    hintBtn.visible = true;
    enable(hintBtn, true);
    enable(child("dadMc.dadBtn"), false);
    dadClock_ = make<Timer>(hintTickMs, dadHintTicks);
    // The clock and a tap on hintBtn lead to the same method, and whichever comes second finds the
    // flag set and returns.
    dadClock_->on(event::timerComplete, this, &Sequence::showDadHint);
    dadClock_->start();
}

// The hint skips what is left of the man's entrance, so it does all that the entrance would.
void Sequence::showDadHint() {
    if (std::exchange(dadHintDone_, true)) {
        return;
    }
    child("hintBtn").visible = false;
    hideKiss();
    MovieClip& dad = clip("dadMc");
    dad.gotoAndStop("glow");
    enable(dad.child("dadBtn"), true);
    if (auto* glow = dad.find<MovieClip>("glowMc")) {
        glow->gotoAndPlay(1);
    }
}

void Sequence::onDadTap() {
    kit::Hub::logEvent("HGW - Tap Man");
    // The clock may still be running. Without this flag it would later send the clip back to
    // "glow" in the middle of its ending.
    dadHintDone_ = true;
    MovieClip& dad = clip("dadMc");
    enable(dad.child("dadBtn"), false);
    if (auto* popup = find<MovieClip>("sixth_pop")) {
        popup->gotoAndPlay("hide");
    }
    child("hintBtn").visible = false;
    dad.gotoAndPlay("done");
}

void Sequence::onManholeTap() {
    kit::Hub::logEvent("HGW - Tap Gutter");
    MovieClip& gutter = clip("mcGutter");
    gutter.child("hint1Btn").visible = false;
    // Keeps the running manhole clock from starting the glow once the cover has been tapped.
    manholeHintDone_ = true;
    enable(gutter.child("manholeBtn"), false);
    gutter.gotoAndPlay("openhole");
}

// The newspaper can be tapped only from this cue on. Its hint clock starts here too, so the time
// spent on the manhole doesn't count against it.
void Sequence::onOpenHole() {
    MovieClip& gutter = clip("mcGutter");
    enable(gutter.child("newspaperBtn"), true);
    gutter.child("hint2Btn").visible = false;
    newspaperClock_ = make<Timer>(hintTickMs, newspaperHintTicks);
    newspaperClock_->on(event::timerComplete, this, [this] {
        if (!std::exchange(newspaperHintDone_, true)) {
            if (auto* glow = find<MovieClip>("mcGutter.paper_glow")) {
                glow->gotoAndPlay("glow");
            }
        }
    });
    newspaperClock_->start();
}

void Sequence::onNewspaperTap() {
    // Set first, so the newspaper clock finds its hint already settled.
    newspaperHintDone_ = true;
    kit::Hub::logEvent("HGW - Tap Newspaper");
    MovieClip& gutter = clip("mcGutter");
    // The popup has stayed up since the gutter's waitTap cue. Its popupDone sends the gutter on to
    // "newspapermove".
    gutter.clip("seventh_pop").gotoAndPlay("hide");
    // The game clip may be absent, in which case there is no timer to end and the scene still goes
    // on.
    if (auto* game = DocumentClass_HGW::getInstance().game_mc()) {
        game->endGameTimer();
    }
    enable(gutter.child("newspaperBtn"), false);
}

} // namespace tv::hedgewink
