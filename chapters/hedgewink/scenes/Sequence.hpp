#pragma once

#include "runtime/time/Timer.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::hedgewink {

// The level: the couple kiss by their hedge while eight scenes interrupt them, one after another.
// Each scene waits for one right tap; the sequence steps on, one frame a scene, when its ending is
// over. The scene clips speak to it with cues: hideKiss, showKiss, waitTap, nextPicture; their
// popups with popupDone.
class Sequence : public MovieClip {
public:
    explicit Sequence(const ClipSource& source);

    void showKiss();
    void hideKiss();
    // Two seconds from now, the next scene.
    void nextPicture();

    static constexpr double stepMs = 2000;
    static constexpr double firstStepMs = 1000;
    static constexpr double hintTickMs = 1000;
    static constexpr int dadHintTicks = 3;
    static constexpr int manholeHintTicks = 5;
    static constexpr int newspaperHintTicks = 3;

private:
    void enterScene(int frame);
    void onWaitTap(Event& cue);
    void onPopupDone(Event& cue);
    void onRightTap(Event& tap);
    void followTapGlow();

    void startMouse();
    void onMouseTap();
    void onMouseGone();

    void startDad();
    void showDadHint();
    void onDadTap();

    void onManholeTap();
    void onOpenHole();
    void onNewspaperTap();

    static void enable(DisplayObject& button, bool enabled);
    static void showPopup(MovieClip& popup, std::string_view field, std::string_view key);

    bool stepPending_ = false;
    Ref<Timer> dadClock_;
    bool dadHintDone_ = false;
    Ref<Timer> manholeClock_;
    bool manholeHintDone_ = false;
    Ref<Timer> newspaperClock_;
    bool newspaperHintDone_ = false;
};

} // namespace tv::hedgewink
