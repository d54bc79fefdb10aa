/*
 * Runs the dressing part of a date on two screens of one clip: one where a style is browsed and
 * worn, and one where earrings, lips and eyes are coloured over a close-up. The constructor draws
 * the wanted colours and earring shape into Game, and each make-up pick is compared with them at
 * once to set a Game flag and this section's points. DressInit has to run before the outfits
 * react, an outfit pick opens the way to the make-up, and onDone moves on to the table only after
 * all three make-up picks. The tutorial steers the same handlers through one-time flags and the
 * pop-up's frame.
 */
#include "chapters/suppersway/sections/DressSection.hpp"

#include "chapters/suppersway/sections/Popup.hpp"
#include "chapters/suppersway/sections/Section.hpp"
#include "chapters/suppersway/sections/TableSection.hpp"
#include "chapters/suppersway/shell/InGame.hpp"

namespace tv::suppersway {
namespace {

// Frames of the pop-up, which double as the tutorial's state. Played in order it goes from 1 to 13
// on a tap, to 2 once the picture hint is closed, to 3 on the first arrow, to 10 on entering the
// make-up and to 12 on a tap there; 15 to 21 are warnings, which a tap hides.
constexpr int introFrame = 1;
constexpr int browseFrame = 2;
constexpr int tryOnFrame = 3;
constexpr int makeUpFrame = 10;
constexpr int stuckFrame = 12;
constexpr int pictureFrame = 13;
constexpr int firstWarningFrame = 15;
constexpr int lastWarningFrame = 21;

} // namespace

DressSection::DressSection(const ClipSource& source) : MovieClip(source) {
    stop();
    Game::dressCode = 0;
    Game::dress1 = Game::dress2 = Game::dress3 = false;
    // Drawn anew whenever the section is made and left alone by onBack, so a return to the outfits
    // keeps the same wishes.
    Game::takeColorSec1 = Game::randRange(1, colourCount);
    Game::takeColorSec2 = Game::randRange(1, colourCount);
    Game::takeColorSec3 = Game::randRange(1, colourCount);
    Game::takeShape = Game::randRange(1, earringShapeCount);
    child("makeupScreen").visible = false;
    child("outfitScreen.MakeUpBtn").visible = false;
    child("outfitScreen.frameInside").x = Popup::outOfView;
    child("makeupScreen.hintShow").x = Popup::outOfView;
    popup().placeAt(Popup::home);
    popup().on(event::click, this, &DressSection::onPopupTap);
    list().gotoAndStop(1);
    if (Game::isTutorial) {
        popup().present(introFrame);
        if (Game::charNo == 1) {
            list().gotoAndStop(2);
        }
    } else {
        // Without the tutorial only the picture hint reacts at this point; arrows and outfits wait
        // for a call to DressInit.
        armPictureHint();
    }
}

Popup& DressSection::popup() const {
    return child<Popup>("popupMc");
}

MovieClip& DressSection::panel() const {
    return clip("makeupScreen.MakeUpMc");
}

MovieClip& DressSection::list() const {
    return clip("outfitScreen.DressBgPanel.ListDressMc");
}

void DressSection::DressInit() {
    MovieClip& bg = clip("outfitScreen.DressBgPanel");
    for (const auto& [name, step] : {std::pair{"arrowLeftMc", -1}, std::pair{"arrowRightMc", 1}}) {
        DisplayObject& arrow = bg.child(name);
        // DressInit runs again after onBack, so the old handler goes first; otherwise one release
        // would step two styles.
        arrow.off(event::release, this);
        arrow.handCursor = true;
        // The init capture copies the step, since a C++17 lambda cannot capture a structured
        // binding by name.
        arrow.on(event::release, this, [this, step = step] { onArrow(step); });
    }
    arm(list(), this, [this] { onOutfit(); });
    clip("outfitScreen.frameMc.frame.CharFace").gotoAndStop(Game::cur_level);
}

void DressSection::armPictureHint() {
    auto& outfit = child<Sprite>("outfitScreen");
    arm(outfit.child("frameMc"), this, [this] { onPictureHint(); });
    arm(outfit.child("frameInside.patchMc"), this, [this] { onPictureHintClosed(); });
    arm(outfit.child("frameInside.closeBtn"), this, [this] { onPictureHintClosed(); });
}

// The frame on show decides what a tap means. The picture, browse and stuck frames match no
// branch, so those steps end only when the player does something else on the screen.
void DressSection::onPopupTap() {
    const int frame = popup().currentFrame();
    if (frame == introFrame && Game::isTutorial) {
        onTutorialIntro();
    } else if (frame == makeUpFrame) {
        popup().showFrame(stuckFrame);
        popup().catchTaps(false);
    } else if (frame == tryOnFrame || (frame >= firstWarningFrame && frame <= lastWarningFrame)) {
        popup().hide();
    }
}

void DressSection::onTutorialIntro() {
    popup().showFrame(pictureFrame);
    popup().bringIntoView();
    popup().catchTaps(false);
    armPictureHint();
    DressInit();
}

void DressSection::onArrow(int step) {
    // The tutorial's first arrow release jumps to the style that matches the suitor, whatever the
    // direction, and spends show1 so that later ones step.
    if (Game::isTutorial && !show1) {
        show1 = true;
        popup().showFrame(tryOnFrame);
        popup().bringIntoView();
        list().gotoAndStop(Game::charNo);
        armPictureHint();
        return;
    }
    // Wraps at both ends: from style 1 a step of -1 gives 0 and lands on styleCount, and from
    // styleCount a step of 1 lands on 1.
    valuePlus += step;
    if (valuePlus > styleCount) {
        valuePlus = 1;
    } else if (valuePlus < 1) {
        valuePlus = styleCount;
    }
    list().gotoAndStop(valuePlus);
}

void DressSection::onOutfit() {
    if (Game::isTutorial) {
        popup().hide();
    }
    logDate("Chapter 2 - Boy", "Select Dress - Start");
    const int style = list().currentFrame();
    Game::dressCode = style;
    // MainChar's frames run one ahead of the styles, so style 3 is worn on frame 4.
    clip("outfitScreen.MainChar").gotoAndStop(style + 1);
    dressPoints = outfitPoints(Game::charNo, style);
    Game::dress1 = style == Game::charNo;
    DisplayObject& makeUp = child("outfitScreen.MakeUpBtn");
    makeUp.visible = true;
    // Each outfit pick allows one passage to the make-up. onMakeUp takes it back, so after onBack
    // a style must be picked again.
    makeUpLeadsOn_ = true;
    arm(makeUp, this, [this] { onMakeUp(); });
}

void DressSection::onPictureHint() {
    logDate("Chapter 2 Boy", "Select Dress - Tap on Hint");
    MovieClip& hint = clip("outfitScreen.frameInside");
    hint.x = 0;
    hint.gotoAndPlay(1);
    hint.clip("charHintMc.charDisplay").gotoAndStop(Game::charNo);
    hint.clip("charHintMc.styleMc").gotoAndStop(Game::charNo);
    if (Game::isTutorial && !show4) {
        show4 = true;
        popup().hide();
    }
}

void DressSection::onPictureHintClosed() {
    MovieClip& hint = clip("outfitScreen.frameInside");
    hint.x = Popup::outOfView;
    hint.gotoAndStop(1);
    // The first close in the tutorial moves on to the browse step; opening the hint hid the
    // pop-up, so it gets its new frame before it is shown again.
    if (Game::isTutorial && !_show8) {
        _show8 = true;
        popup().showFrame(browseFrame);
        popup().show();
    }
}

void DressSection::onMakeUp() {
    if (!makeUpLeadsOn_) {
        return;
    }
    logDate("Chapter 2 - Boy", "Select Dress - Complete");
    makeUpLeadsOn_ = false;
    child("outfitScreen").visible = false;
    child("makeupScreen").visible = true;
    auto& screen = child<Sprite>("makeupScreen");
    screen.clip("HintBtn.frame.CharFace").gotoAndStop(Game::cur_level);
    // The style worn, with the lips as they were and without earrings or eye make-up.
    earringsWorn_ = eyesWorn_ = false;
    dressCloseUp();
    if (Game::isTutorial && !show5) {
        show5 = true;
        popup().present(makeUpFrame);
    }
    arm(screen.child("HintBtn"), this, [this] { onMakeUpHint(); });
    arm(screen.child("Done_Btn"), this, [this] { onDone(); });
    // Each entry reopens the guards of the done and back buttons, as leaving by either one closes
    // its own.
    doneReacts_ = true;
    arm(screen.child("hintShow.patchMc"), this, [this] { onMakeUpHintClosed(); });
    arm(screen.child("hintShow.close_btn"), this, [this] { onMakeUpHintClosed(); });
    backReacts_ = true;
    arm(screen.child("DressUp"), this, [this] { onBack(); });
    MovieClip& makeUp = panel();
    for (int tab = 1; tab <= 3; ++tab) {
        makeUp.child("arrow" + std::to_string(tab)).visible = false;
        arm(makeUp.child("tab" + std::to_string(tab)), this, [this, tab] { onTab(tab); });
    }
    // Set before openTab, which draws the shape row from it and resets it only for the other two
    // tabs.
    ringSecNo = 1;
    openTab(1);
}

void DressSection::onTab(int tab) {
    if (tab == 2 && Game::isTutorial) {
        popup().moveOutOfView();
    }
    openTab(tab);
}

void DressSection::ringOpen() {
    openTab(1);
}

void DressSection::lipsOpen() {
    openTab(2);
}

void DressSection::maskaraOpen() {
    openTab(3);
}

// Puts the panel on the tab's frame and arms what it holds. Tabs 2 and 3 return the shape on offer
// to 1 while the earrings worn keep earShape_, so coming back to tab 1 offers shape 1 even if
// another is worn. Tapping tab 1 while it is open keeps the chosen shape.
void DressSection::openTab(int tab) {
    MovieClip& makeUp = panel();
    makeUp.gotoAndStop(tab);
    // Opening a tab ends any tab's attention look.
    lookSelected(makeUp, "tab", 3, tab);
    if (tab != 1) {
        ringSecNo = 1;
    }
    if (tab == 1) {
        for (int shape = 1; shape <= earringShapeCount; ++shape) {
            MovieClip& button = makeUp.clip("ear" + std::to_string(shape));
            button.gotoAndStop(shape == ringSecNo ? 2 : 1);
            arm(button, this, [this, shape] { onShape(shape); });
        }
        makeUp.clip("makeUpSection1").gotoAndStop(ringSecNo);
    }
    armColours(tab);
}

// The four colours of a tab; the earrings' row shows the current shape.
void DressSection::armColours(int tab) {
    // Both arrays are indexed by tab minus one: tab 2 with colour 3 arms lips3 in makeUpSection2.
    // A tab outside 1 to 3 makes at throw.
    const std::array<std::string, 3> sections{"makeUpSection1", "makeUpSection2", "makeUpSection3"};
    const std::array<std::string, 3> items{"Ring", "lips", "Maskara"};
    MovieClip& section = panel().clip(sections.at(static_cast<std::size_t>(tab - 1)));
    for (int c = 1; c <= colourCount; ++c) {
        MovieClip& item =
            section.clip(items.at(static_cast<std::size_t>(tab - 1)) + std::to_string(c));
        // Resting each item on frame 1 clears the selected look, so after a change of tab or shape
        // no colour is marked until one is picked.
        item.gotoAndStop(1);
        arm(item, this, [this, tab, c] {
            if (tab == 1) {
                onEarring(c);
            } else if (tab == 2) {
                onLips(c);
            } else {
                onEyes(c);
            }
        });
    }
}

// Changes the shape on offer; earShape_ and the close-up follow when a colour is picked. The
// colours are armed again because the section has moved to another frame.
void DressSection::onShape(int shape) {
    MovieClip& makeUp = panel();
    makeUp.clip("makeUpSection1").gotoAndStop(shape);
    ringSecNo = shape;
    Game::dress3 = ringColorNo == Game::takeColorSec1 && ringSecNo == Game::takeShape;
    lookSelected(makeUp, "ear", earringShapeCount, shape);
    armColours(1);
}

void DressSection::logMakeUpStart() {
    if (!isStartLogged) {
        isStartLogged = true;
        logDate("Chapter 2 -  Boy", "Makeup - Start");
    }
}

void DressSection::onEarring(int colour) {
    logMakeUpStart();
    MovieClip& makeUp = panel();
    makeUp.child("arrow1").visible = true;
    click1 = true;
    earShape_ = ringSecNo;
    earringsWorn_ = true;
    ringColorNo = colour;
    // Earrings must match in both colour and shape: if colour 2 in shape 3 is wanted, colour 2 in
    // shape 1 earns 20, not 40. Lips and eyes earn 30 or 10 each, so the three together run from
    // 40 to 100 before dressingScore.
    Game::dress3 = colour == Game::takeColorSec1 && ringSecNo == Game::takeShape;
    ringPoints = Game::dress3 ? 40 : 20;
    dressCloseUp();
    lookSelected(makeUp.child<Sprite>("makeUpSection1"), "Ring", colourCount, colour);
    // Frame 3 is the attention look. It points to the next tab while that tab has had no pick, and
    // openTab puts the tabs back on frames 1 and 2.
    if (Game::isTutorial && !click3) {
        makeUp.clip("tab2").gotoAndStop(3);
    }
}

void DressSection::onLips(int colour) {
    logMakeUpStart();
    MovieClip& makeUp = panel();
    makeUp.child("arrow2").visible = true;
    // click3 marks the lips and click2 the eyes, against the tab order, so onDone passes
    // dressingRefusal its flags as earrings, eyes, lips.
    click3 = true;
    lipColorNo = colour;
    Game::dress2 = colour == Game::takeColorSec2;
    lipPoints = Game::dress2 ? 30 : 10;
    dressCloseUp();
    lookSelected(makeUp.child<Sprite>("makeUpSection2"), "lips", colourCount, colour);
    if (Game::isTutorial && !click2) {
        makeUp.clip("tab3").gotoAndStop(3);
    }
}

void DressSection::onEyes(int colour) {
    logMakeUpStart();
    MovieClip& makeUp = panel();
    makeUp.child("arrow3").visible = true;
    click2 = true;
    eyeColorNo = colour;
    eyesWorn_ = true;
    Game::dress4 = colour == Game::takeColorSec3;
    maskaraPoints = Game::dress4 ? 30 : 10;
    dressCloseUp();
    lookSelected(makeUp.child<Sprite>("makeUpSection3"), "Maskara", colourCount, colour);
}

// The close-up is one drawing of the cast, so each pick makes it anew.
void DressSection::dressCloseUp() {
    MovieClip& zoom = clip("makeupScreen.zoomMakeUp");
    zoom.removeAllChildren();
    // The looks name the colours, which the items and the hint draw from the same looks.
    const int eyes = eyesWorn_ ? eyeColorNo : 0;
    // Style 3 with lip colour 2, no eye colour and ring colour 4 gives "spwGirl3 spwLip2
    // spwShadow0 spwGem4". Eyes count as 0 until picked on this visit, even if eyeColorNo holds an
    // earlier pick; unworn earrings are left out through onHead, whatever their colour number.
    const std::string look = "spwGirl" + std::to_string(Game::dressCode) + " spwLip" +
                             std::to_string(lipColorNo) + " spwShadow" + std::to_string(eyes) +
                             " spwGem" + std::to_string(ringColorNo);
    const Variables variables{{"look", look},
                              {"onHead", earringsWorn_ ? "spwEarringWorn" : "none"},
                              {"onFace", eyes == 0 ? "none" : "spwLidsWorn"},
                              {"earShape", std::to_string(earShape_)}};
    Ref<MovieClip> face = makeClip("spwCloseUp", variables);
    face->name = "face";
    zoom.addChild(face);
}

void DressSection::onMakeUpHint() {
    logDate("Chapter 2 Boy", "Makeup - Tap on Hint");
    showHint(clip("makeupScreen.hintShow"), {{"colorSection1", Game::takeColorSec1},
                                             {"colorSection2", Game::takeColorSec2},
                                             {"colorSection3", Game::takeColorSec3},
                                             {"shapeMc", Game::takeShape}});
    // Only the stuck step ends here; on any other frame the pop-up stays as it is.
    if (Game::isTutorial && popup().currentFrame() == stuckFrame) {
        popup().hide();
    }
}

void DressSection::onMakeUpHintClosed() {
    clip("makeupScreen.hintShow").x = Popup::outOfView;
    if (Game::isTutorial && !show2) {
        show2 = true;
        // Leaves the pop-up's visible flag alone, so a later present brings it back and pops it
        // in.
        popup().moveOutOfView();
    }
}

void DressSection::onBack() {
    if (!backReacts_) {
        return;
    }
    popup().moveOutOfView();
    backReacts_ = false;
    child("makeupScreen").visible = false;
    child("outfitScreen").visible = true;
    DressInit();
    // Done counts these flags, so all three picks are due again on the next visit, though the
    // colour numbers and points stay until replaced.
    click1 = click2 = click3 = false;
    armPictureHint();
    valuePlus = 1;
    ringSecNo = 1;
}

void DressSection::onDone() {
    if (!doneReacts_) {
        return;
    }
    if (click1 && click2 && click3) {
        logDate("Chapter 2 Boy", "Makeup - Complete");
        // Closed before the section is replaced; nothing of this section is used after that call.
        doneReacts_ = false;
        Game::dressPoints = dressingScore(dressPoints, ringPoints, lipPoints, maskaraPoints);
        Game::addInGame->replaceSection<TableSection>(*this, "TableSection");
        return;
    }
    // Done keeps working after a refusal, which gives both the warning frame to show and the tab
    // to put before the player.
    const Refusal refusal = dressingRefusal(click1, click2, click3);
    popup().present(refusal.frame);
    openTab(refusal.tab);
}

} // namespace tv::suppersway
