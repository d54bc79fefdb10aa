#pragma once

#include "chapters/splitsy/Levels.hpp"
#include "chapters/splitsy/level/People.hpp"
#include "runtime/timeline/MovieClip.hpp"

#include <array>

namespace tv::splitsy {

// A park level: the clock, the HUD and the old man's lust meter with the dog that calms him.
// It is made afresh each time the root enters a level frame, and dropped when it leaves.
class Level_SPX : public MovieClip {
public:
    explicit Level_SPX(const ClipSource& source) : MovieClip(source) {}

    void start(int level);

    int intialTime = 0;
    double lust = 0;
    int scaleYNew = 0;
    // The dark heart is held, and the dog has gone to the old man.
    bool oldMeter = false;
    bool loseByLust = false;
    int couples = 0;
    int countCouple = 0;
    int assignCount = 0;
    int myLife = 3;
    int percent = 0;

    // From the girlfriends and the men.
    void caught();
    void coupleLeaves(int couple);
    // 2 when a man's look reaches her, 3 when the heart is let go.
    void mainGirlLooks(int frame);
    // The contact clip over a man's bench.
    void showContact(int bench, int frame);
    // A couple that enters or leaves is drawn over the seated ones, at the depth of the two
    // placeholders; seated, it is drawn by its bench, the nearer in front.
    void changeDepth(Man_SPX& man, Girl_SPX& girl);
    void backToMyDepth(Man_SPX& man, Girl_SPX& girl);
    // When a departed couple has walked off: it moves to a free bench, or keeps its own.
    void couplePosition(Man_SPX& man, Girl_SPX& girl);
    // Puts a bench's contact clip over a man who has moved to it.
    void eyePos(const Man_SPX& man, int bench);
    std::array<bool, 3> pos{};
    // The first level's tutorial.
    void creamPressed();
    void showMarkPage();
    bool notAgainOne = false;

private:
    void onTick();
    bool gameTimer();
    bool lustFillRate();
    void oldManMeter();
    void onDarkHeartPress();
    void onDarkHeartRelease();
    void removeEvents();
    void stepPeople();
    void tossChocolates();
    bool hudBar();
    void lvlComplete();
    void life();
    void route(bool won);
    void startGame();
    void sixthPopupClick();
    void callFourthPopup();
    void fifthPopupClick();
    void showPage(std::string_view page, const std::string& key);
    MovieClip& popup() const;

    struct Couple {
        Man_SPX* man;
        Girl_SPX* girl;
        bool moving = true;
    };
    Couple& coupleOf(const Man_SPX& man);
    void layCouples();
    std::vector<Couple> couples_;
    int level_ = 1;
    bool loopRuns_ = false;
    bool lustRuns_ = false;
    bool darkHeartWired_ = false;
    bool won_ = false;
    bool routed_ = false;
    int mainGirlFrame_ = 1;
    int mainGirlTicks_ = 0;

    const LevelRules* rules_ = nullptr;
};

} // namespace tv::splitsy
