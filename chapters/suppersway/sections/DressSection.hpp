#pragma once

#include "runtime/timeline/MovieClip.hpp"

namespace tv::suppersway {

class Popup;

// The first section of a date: an outfit of six styles, then earrings, lips and eyes, scored
// against the suitor's style and against colours drawn for this date.
class DressSection : public MovieClip {
public:
    explicit DressSection(const ClipSource& source);

    // Arms the outfit arrows and the style on show; the make-up's back button calls it again.
    void DressInit();
    void ringOpen();
    void lipsOpen();
    void maskaraOpen();

private:
    Popup& popup() const;
    MovieClip& panel() const;
    MovieClip& list() const;

    void armPictureHint();
    void onTutorialIntro();
    void onArrow(int step);
    void onOutfit();
    void onPictureHint();
    void onPictureHintClosed();
    void onMakeUp();
    void onMakeUpHint();
    void onMakeUpHintClosed();
    void onBack();
    void onDone();
    void onTab(int tab);
    void openTab(int tab);
    void armColours(int tab);
    void onShape(int shape);
    void onEarring(int colour);
    void onLips(int colour);
    void onEyes(int colour);
    void logMakeUpStart();
    void dressCloseUp();
    void onPopupTap();

    int valuePlus = 1;
    int ringSecNo = 1;
    int ringColorNo = 0;
    // The shape of the earrings worn, which a shape pick alone does not change.
    int earShape_ = 1;
    // The close-up's earring and eye layers, hidden on each entry to the make-up.
    bool earringsWorn_ = false;
    bool eyesWorn_ = false;
    int lipColorNo = 0;
    int eyeColorNo = 0;
    int dressPoints = 0;
    int ringPoints = 0;
    int lipPoints = 0;
    int maskaraPoints = 0;
    bool click1 = false;
    bool click2 = false;
    bool click3 = false;
    bool show1 = false;
    bool show4 = false;
    bool _show8 = false;
    bool show5 = false;
    bool show2 = false;
    bool isStartLogged = false;
    bool makeUpLeadsOn_ = false;
    bool backReacts_ = false;
    bool doneReacts_ = true;
    bool popupHidesOnTap_ = false;
};

} // namespace tv::suppersway
