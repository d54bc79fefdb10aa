#pragma once

#include "runtime/time/MotionPath.hpp"
#include "runtime/time/Tween.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::tiptoad {

// The couple on their path. Pressing walks them on or back at an even pace, letting go stops
// them, and a catch sends them back to the path's start. One tween does all three.
class TPD_Player : public MovieClip {
public:
    static constexpr std::string_view DIR_RIGHT = "right";
    static constexpr std::string_view DIR_DOWN = "down";
    static constexpr std::string_view DIR_LEFT = "left";
    static constexpr std::string_view DIR_UP = "up";
    static constexpr std::string_view STATE_MOVE = "move";
    static constexpr std::string_view STATE_STOP = "stop";

    explicit TPD_Player(const ClipSource& source);

    // Stands them at the path's start, facing on, still. `seconds` walk the whole path.
    void setPath(const Ref<MotionPath>& path, std::vector<double> scales, double seconds);
    void move(bool reverse);
    void pause();
    // A red glow for a second, then back to the start.
    void onCaught();

    std::string_view state() const { return state_; }
    double progress() const { return path_->progress(); }
    const Tween& walk() const { return *walk_; }

private:
    void updateFacing();
    void returnToStart();
    void playWalk(bool playing);

    Ref<MotionPath> path_;
    std::vector<double> scales_;
    Ref<Tween> walk_;
    std::string_view state_ = STATE_STOP;
};

} // namespace tv::tiptoad
