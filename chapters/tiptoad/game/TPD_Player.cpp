/*
 * Walks the couple with a single tween over the path's progress, which is played, reversed, paused
 * or rewound while the path places the clip. Each update of the tween picks the frame and scale
 * for the point reached. setPath must come before the other calls, as they use the path and the
 * tween that it stores.
 */
#include "chapters/tiptoad/game/TPD_Player.hpp"

#include "chapters/tiptoad/game/Facing.hpp"

namespace tv::tiptoad {
namespace {

constexpr double glowSeconds = 1;
const Glow caughtGlow{Color::rgb(0xff2030), 24};

// A walk cycle is made of clips within clips: they stop and go together.
void setPlaying(DisplayObject& object, bool playing) {
    if (MovieClip* clip = object.asClip()) {
        playing ? clip->play() : clip->stop();
    }
    for (const Ref<DisplayObject>& child : object.children()) {
        setPlaying(*child, playing);
    }
}

} // namespace

TPD_Player::TPD_Player(const ClipSource& source) : MovieClip(source) {
    stop();
}

void TPD_Player::setPath(const Ref<MotionPath>& path, std::vector<double> scales, double seconds) {
    path_ = path;
    scales_ = std::move(scales);
    path_->setProgress(0);
    path_->follow(*this);
    walk_ = &tween(*path_, seconds).along(*path_, 1).ease({}).onUpdate(this, [this] {
        updateFacing();
    });
    // Held at 0, so nothing moves until the first press.
    walk_->ownedBy(*this).pause(0);
    updateFacing();
    playWalk(false);
    setScale(scales_.front());
}

void TPD_Player::move(bool reverse) {
    state_ = STATE_MOVE;
    reverse ? walk_->reverse() : walk_->play();
    // The stance depends on the tween's direction, which may just have changed, so the couple turn
    // at once and not at the next update.
    updateFacing();
    playWalk(true);
}

void TPD_Player::pause() {
    state_ = STATE_STOP;
    walk_->pause();
    playWalk(false);
}

void TPD_Player::onCaught() {
    pause();
    glow = caughtGlow;
    // They stand glowing where they were caught until this call rewinds the tween.
    delayedCall(glowSeconds, this, &TPD_Player::returnToStart);
}

void TPD_Player::returnToStart() {
    glow.reset();
    walk_->seek(0).pause();
    setScale(scales_.front());
    updateFacing();
}

void TPD_Player::updateFacing() {
    const Stance stance = stanceAt(*path_, scales_, walk_->isReversed());
    setScale(stance.scale);
    gotoAndStop(stance.facing);
    // A change of frame can bring in another "mc", so playing or stopping is applied to it afresh.
    playWalk(state_ == STATE_MOVE);
}

void TPD_Player::playWalk(bool playing) {
    // A frame without an "mc" is left as it is.
    if (DisplayObject* walking = find<DisplayObject>("mc")) {
        setPlaying(*walking, playing);
    }
}

} // namespace tv::tiptoad
