#pragma once

#include "chapters/snoopetta/Levels.hpp"
#include "runtime/input/Drag.hpp"
#include "runtime/timeline/MovieClip.hpp"

#include <functional>
#include <vector>

namespace tv::snoopetta {

// The play area of the photo phase: the scene, the viewfinder, the marker and the gallery. The
// scene opens four shot windows; each tap of the shutter takes a shot, scored by how near the
// photo point lies to the marker.
class PhotoPhase : public MovieClip {
public:
    explicit PhotoPhase(const ClipSource& source) : MovieClip(source) {}

    // True while level 1's guided first shot is awaited.
    static inline bool Tutorialtrance = false;

    void start(int level);

    // The state that the rules keep, for the tests.
    bool bclickPhoto = false;
    int nclickPhoto = -1;
    int count = 0;
    int TotalScore = 0;
    int ImageScore = 0;
    int curImg = 1;
    std::vector<int> arrTotalScore;

    bool windowIsOpen() const { return bclickPhoto && nclickPhoto != -1; }
    Point photoPoint() const;
    MovieClip& scene() const;

private:
    void onTick();
    void readScene();
    void readSceneFrame(int frame);
    void closeWindow();
    void keepInBounds();
    void onPress();
    void onDropped();
    void onShutter(Event& tap);
    void takeShot();
    void showEvidence();
    void checkTutorialAim();
    void onTutorialNext();
    void finish();

    MovieClip& viewfinder() const { return clip("mask_mc"); }
    MovieClip& marker() const { return clip("Click"); }
    const Level& rules() const { return levelAt(level_); }

    int level_ = 1;
    int lastSceneFrame_ = 0;
    std::vector<std::function<void()>> dueNextTick_;
    std::array<int, shotsPerPlay> popFrames_{};
    bool ended_ = false;
    bool tutorialShown_ = false;
    Drag drag_;
};

} // namespace tv::snoopetta
