/*
 * Runs one photo play, from the scene's start to the report of a win or loss. Each tick first runs
 * the actions queued by the tick before, then bounds the viewfinder, places the marker if a shot
 * window is open, and reads the scene's new frames, which queue further actions. The shutter works
 * between ticks: it scores the shot against the marker, fills the gallery and closes the window.
 * Several events can end the play, and they all meet in finish.
 */
#include "chapters/snoopetta/photo/PhotoPhase.hpp"

#include "chapters/snoopetta/photo/Score.hpp"
#include "chapters/snoopetta/shell/Snoopetta2_SNP.hpp"
#include "kit/sound/SoundManager.hpp"
#include "runtime/Engine.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/text/TextField.hpp"

#include <algorithm>
#include <numeric>

namespace tv::snoopetta {
namespace {

constexpr Point viewfinderHome{446, 140};
constexpr Point photoOffset{70, 44};
constexpr double lowestTap = 380;
constexpr Point farAway{100000, 100000};
constexpr int summaryEnd = 20;
constexpr int tutorialPlaysOn = tutorialFrame + 1;
constexpr double popHigh = 155;
constexpr double popLow = 345;
constexpr double aimHigh = 170;
constexpr double picturePixels = 2; // A unit of the play area shows larger than a pixel.

// The meter and text of each level's progress.
int meterOf(int level) {
    // Levels 1 and 2, which both need two pieces of evidence, share meter 1; level 3 has meter 2
    // and level 4 meter 3.
    return level <= 2 ? 1 : level - 1;
}

} // namespace

// Leaves the shot counters, ended_ and the frame records alone, so it counts on a newly made clip
// with their initial values.
void PhotoPhase::start(int level) {
    level_ = level;
    // Static, so a value left by an earlier play would still be there.
    Tutorialtrance = false;
    kit::sounds().removeAllSounds();
    kit::sounds().playSound("Level" + std::to_string(level) + "Sound_SNP");
    for (int i = 1; i <= 3; ++i) {
        const bool mine = i == meterOf(level);
        clip("progress_meter" + std::to_string(i)).visible = mine;
        text("progress_text" + std::to_string(i)).visible = mine;
        if (mine) {
            clip("progress_meter" + std::to_string(i)).gotoAndStop(1);
            text("progress_text" + std::to_string(i))
                .setText("0/" + std::to_string(rules().evidenceNeeded));
        }
    }
    viewfinder().child("Photo_mc").visible = false;
    marker().visible = false;
    viewfinder().child("center_glow").visible = level != 1;
    viewfinder().moveTo(viewfinderHome);
    clip("BG_MC").gotoAndStop(level + 1);
    if (level == 1) {
        // Until the tutorial asks for it, the viewfinder stays where it is.
        viewfinder().setTouchable(false);
    }

    clip("BG_MC").on(event::enterFrame, this, &PhotoPhase::onTick);
    viewfinder().on(event::press, this, &PhotoPhase::onPress);
    drag_.endedSignal.add(this, &PhotoPhase::onDropped);
    DisplayObject& shutter = viewfinder().child("clickBtn");
    // The shutter sits inside the viewfinder, so a press let through would also reach onPress and
    // start a drag.
    shutter.on(event::press, this, [](Event& press) { press.stopPropagation(); });
    shutter.on(event::click, this, &PhotoPhase::onShutter);

    for (int i = 1; i <= shotsPerPlay; ++i) {
        MovieClip& pop = clip("Display_mc.Score" + std::to_string(i));
        pop.text("Score.Score_txt").setText("0");
        pop.visible = false;
    }
    text("Display_mc.TotalScore.Score_txt").setText("0");
}

MovieClip& PhotoPhase::scene() const {
    return clip("BG_MC.BG");
}

Point PhotoPhase::photoPoint() const {
    // Shots are scored from this point and pictures centred on it. With the viewfinder at home, it
    // is (516, 184).
    return {viewfinder().x + photoOffset.x, viewfinder().y + photoOffset.y};
}

// What a scene asks for on one frame takes effect on the next tick.
void PhotoPhase::onTick() {
    std::vector<std::function<void()>> due;
    // Swapped out before running, so that whatever an action queues waits for the next tick and
    // the loop's list does not change under it.
    due.swap(dueNextTick_);
    for (const auto& action : due) {
        action();
        // Once an action has ended the play, the rest of the list and of the tick are dropped.
        if (ended_) {
            return;
        }
    }
    keepInBounds();
    // Hidden and placed again on every tick, which also brings it back from where the last scored
    // shot sent it.
    marker().visible = false;
    if (windowIsOpen()) {
        const Spot spot = rules().markers.at(static_cast<std::size_t>(nclickPhoto));
        marker().moveTo({static_cast<double>(spot.x), static_cast<double>(spot.y)});
        marker().visible = true;
    }
    readScene();
}

void PhotoPhase::readScene() {
    const int frame = scene().currentFrame();
    // Every frame that the scene has passed since the last tick, in case it jumped ahead.
    const int first = frame > lastSceneFrame_ ? lastSceneFrame_ + 1 : frame;
    if (frame != lastSceneFrame_) {
        for (int passed = first; passed <= frame; ++passed) {
            readSceneFrame(passed);
        }
        lastSceneFrame_ = frame;
    }
    if (count < shotsPerPlay) {
        return;
    }
    MovieClip& summary = clip("Display_mc.mcscore");
    if (summary.currentFrame() == summaryEnd) {
        summary.gotoAndStop(1);
        dueNextTick_.emplace_back([this] { finish(); });
    }
    for (int i = 0; i < shotsPerPlay; ++i) {
        const int popFrame = clip("Display_mc.Score" + std::to_string(i + 1)).currentFrame();
        // A pop that was past frame 1 and is back on it has played out, which ends the play just
        // as the summary's last frame does. Frames are recorded only after the fourth shot, so
        // pops that finished earlier do not count.
        if (popFrame == 1 && popFrames_.at(static_cast<std::size_t>(i)) > 1) {
            dueNextTick_.emplace_back([this] { finish(); });
        }
        popFrames_.at(static_cast<std::size_t>(i)) = popFrame;
    }
}

void PhotoPhase::readSceneFrame(int frame) {
    MovieClip& bg = scene();
    // Holds the scene on frame 100 once. Level 1's first window opens on that same frame, so the
    // marker appears on the next tick while the scene waits.
    if (level_ == 1 && frame == tutorialFrame && !std::exchange(tutorialShown_, true)) {
        bg.stop();
        Tutorialtrance = true;
        bg.child("tutorial_pop1").visible = true;
        bg.child("tutorial_pop2").visible = false;
        bg.child("tutorial_pop3").visible = false;
        bg.child("tutorial_pop1.Next_btn").on(event::click, this, &PhotoPhase::onTutorialNext);
    }
    if (level_ == 1 && frame == tutorialPlaysOn) {
        Tutorialtrance = false;
    }
    for (int i = 0; i < shotsPerPlay; ++i) {
        const Window& window = rules().windows.at(static_cast<std::size_t>(i));
        if (frame == window.opens) {
            dueNextTick_.emplace_back([this, i] {
                bclickPhoto = true;
                nclickPhoto = i;
            });
        }
        if (frame == window.closes) {
            dueNextTick_.emplace_back([this] { closeWindow(); });
        }
    }
    // Frames count from 1, so a level with 0 here never matches.
    if (frame == rules().closesIdle) {
        dueNextTick_.emplace_back([this] { closeWindow(); });
    }
    // Ends the play even if shots are left.
    if (frame == rules().lastFrame) {
        bg.stop();
        dueNextTick_.emplace_back([this] { finish(); });
    }
}

void PhotoPhase::closeWindow() {
    bclickPhoto = false;
    nclickPhoto = -1;
}

// Past an edge, the drag ends and the viewfinder is set back a little inside.
void PhotoPhase::keepInBounds() {
    MovieClip& finder = viewfinder();
    // Ending the drag keeps a pointer still held outside from pulling the viewfinder back over the
    // edge. An x of 475 becomes 460 and one of 4 becomes 30; at the bottom, y is set to the limit
    // itself.
    auto setBack = [this](double& coordinate, double to) {
        coordinate = to;
        drag_.stop();
    };
    if (finder.y > 320) {
        setBack(finder.y, 320);
    }
    if (finder.x > 470) {
        setBack(finder.x, 460);
    }
    if (finder.x < 10) {
        setBack(finder.x, 30);
    }
    if (finder.y < 5) {
        setBack(finder.y, 15);
    }
}

void PhotoPhase::onPress() {
    viewfinder().child("center_glow").visible = false;
    if (Tutorialtrance) {
        viewfinder().child("Glowmc").visible = false;
    }
    drag_.start(viewfinder());
}

void PhotoPhase::onDropped() {
    const DisplayObject* pop2 = scene().find("tutorial_pop2");
    // A drop matters to the tutorial only while its second popup, the request to aim, is showing.
    if (level_ == 1 && Tutorialtrance && pop2 != nullptr && pop2->visible) {
        checkTutorialAim();
    }
}

void PhotoPhase::onTutorialNext() {
    MovieClip& bg = scene();
    bg.child("tutorial_pop1").visible = false;
    bg.child("tutorial_pop2").visible = true;
    viewfinder().child("Glowmc").visible = true;
    // Lifts the lock that start put on the viewfinder, but keeps the shutter off until a drop
    // lands on the marker.
    viewfinder().setTouchable(true);
    viewfinder().child("clickBtn").mouseEnabled = false;
}

// The shutter takes taps only while the photo frame lies over the marker.
void PhotoPhase::checkTutorialAim() {
    MovieClip& bg = scene();
    DisplayObject& pop2 = bg.child("tutorial_pop2");
    const bool onTarget =
        viewfinder().child("Photo_mc.hit_mc").hitTestBox(marker().child("hit_mc"));
    viewfinder().child("clickBtn").mouseEnabled = onTarget;
    bg.child("tutorial_pop3").visible = onTarget;
    pop2.visible = !onTarget;
    if (!onTarget) {
        viewfinder().child("Glowmc").visible = true;
    }
    bg.child("tutorial_pop2.arrow_mc").visible = false;
    // The popup keeps clear of the viewfinder: with the viewfinder at y 140 it goes down to 345,
    // at y 200 up to 155.
    pop2.y = viewfinder().y < aimHigh ? popLow : popHigh;
}

void PhotoPhase::onShutter(Event& tap) {
    tap.stopPropagation();
    kit::sounds().playSound("camera_SNP", false);
    if (Tutorialtrance) {
        // Hidden before the shot, because the picture is drawn from the scene that holds this
        // popup.
        scene().child("tutorial_pop3").visible = false;
        scene().gotoAndPlay(tutorialPlaysOn);
    }
    // The tap is measured in the scene's own coordinates, and one at 380 or lower down takes no
    // shot.
    if (count < shotsPerPlay && clip("BG_MC").stageToLocal(tap.stagePoint).y < lowestTap) {
        takeShot();
    }
}

void PhotoPhase::takeShot() {
    // Keeps the next tick from placing the marker again, so a window gives at most one scoring
    // shot. The marker itself stays visible until it has been scored below.
    closeWindow();
    int score = 0;
    const Point aim = photoPoint();
    if (marker().visible) {
        // An offset of 12 and 16 is a distance of 20 and scores 60; 21 and 28 make 35 and score
        // 30, just enough for evidence. With no marker showing, the shot scores 0 but is still
        // used up.
        score = shotScore(aim.x - marker().x, aim.y - marker().y);
        marker().visible = false;
        marker().moveTo(farAway);
    }

    const DisplayObject& frame = viewfinder().child("Photo_mc");
    const Rect area{aim.x - frame.width() / 2, aim.y - frame.height() / 2, frame.width(),
                    frame.height()};
    auto picture = make<Bitmap>(drawToImage(clip("BG_MC"), area, picturePixels), picturePixels);
    // The number is count + 1 here, count after the increment below, and curImg for the result
    // box. The three agree as long as each shot raises both counters once.
    const std::string slot = "Display_mc.snap" + std::to_string(count + 1) + "_mc";
    clip(slot + ".snap_mc").addChild(picture);

    ++count;
    arrTotalScore.push_back(score);
    MovieClip& pop = clip("Display_mc.Score" + std::to_string(count));
    pop.visible = true;
    pop.text("Score.Score_txt").setText(score);
    pop.gotoAndPlay(2);
    TotalScore = std::accumulate(arrTotalScore.begin(), arrTotalScore.end(), 0);
    text("Display_mc.TotalScore.Score_txt").setText(TotalScore);
    viewfinder().child("Photo_mc").visible = false;

    MovieClip& result = clip("Display_mc.snap" + std::to_string(curImg) + "_mc.result_box");
    if (score < evidenceScore) {
        result.gotoAndStop(3);
    } else {
        showEvidence();
        result.gotoAndStop(2);
    }
    ++curImg;
    if (count == shotsPerPlay) {
        scene().stop();
        clip("Display_mc.mcscore").gotoAndPlay(2);
    }
}

void PhotoPhase::showEvidence() {
    const int need = rules().evidenceNeeded;
    // Capped at the need: a third good shot on level 1 still reads 2/2. The meter's frame is one
    // higher than the count, as frame 1 stands for none.
    ImageScore = std::min(ImageScore + 1, need);
    const std::string meter = std::to_string(meterOf(level_));
    text("progress_text" + meter).setText(std::to_string(ImageScore) + "/" + std::to_string(need));
    clip("progress_meter" + meter).gotoAndStop(ImageScore + 1);
}

// Whatever ends the phase first ends it; the rest find it ended.
void PhotoPhase::finish() {
    // More than one ending can be queued, such as a pop and the summary, but the result must be
    // reported once.
    if (std::exchange(ended_, true)) {
        return;
    }
    clip("BG_MC").off(event::enterFrame, this);
    // Taken before ImageScore is cleared below.
    const bool won = ImageScore >= rules().evidenceNeeded;
    curImg = 1;
    ImageScore = 0;
    Snoopetta2_SNP* game = ancestor<Snoopetta2_SNP>();
    // Deferred, so that the game does not move on in the middle of this clip's tick. The lambda
    // holds the game and the result, not this clip.
    callBeforeRender(game, [game, won] { game->Done(won); });
}

} // namespace tv::snoopetta
