#pragma once

#include "runtime/timeline/MovieClip.hpp"

#include <array>

namespace tv::suppersway {

// Three bars of the date's scores, and the stars of their average.
class MeterMc : public MovieClip {
public:
    explicit MeterMc(const ClipSource& source);

    void initialize();
    void init(int /*level*/, int /*stars*/) {}

    int stars() const { return stars_; }
    double average() const { return calPer; }

private:
    void initMeter();
    void calPerValue();
    void giveStars();
    void onBars();

    std::array<double, 3> perValue_{};
    std::array<bool, 3> section_{};
    std::array<bool, 3> barPlays_{};
    bool together_ = false;
    double calPer = 0;
    int stars_ = 0;
};

// A share slide that waits on its first frame; played through, it shows the end screen's more-games
// and rate-us buttons, which its grandparent holds. Nothing plays it yet.
class ShareSlide : public MovieClip {
public:
    explicit ShareSlide(const ClipSource& source);
};

// What the two end screens share: the meter and the four buttons.
class EndScreen : public MovieClip {
public:
    explicit EndScreen(const ClipSource& source);

protected:
    void connectButtons(bool eventFirst);
    MeterMc& meter() const { return child<MeterMc>("meter"); }
};

class WinScreen : public EndScreen {
public:
    explicit WinScreen(const ClipSource& source);

private:
    void onStage();
};

class LoseScreen : public EndScreen {
public:
    explicit LoseScreen(const ClipSource& source);

private:
    void onStage();
};

} // namespace tv::suppersway
