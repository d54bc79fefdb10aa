#pragma once

#include "chapters/globesmack/GBS_GameConstants.hpp"
#include "kit/screens/BaseScreen.hpp"
#include "runtime/time/Timer.hpp"
#include "runtime/time/Tween.hpp"

#include <optional>

namespace tv::globesmack {

struct CityLook;

// One level: heart bubbles grow on fixed spots until they are burst or burst by themselves.
class GBS_GameScreen : public kit::BaseScreen {
public:
    // Why a bubble bursts.
    enum class Cause { Expired, Tapped };

private:
    struct Bubble {
        Ref<MovieClip> clip;
        double size;
        int spot;
        double bornAt;
        double phase;
    };

    void initialize() override;
    void startGame();
    void onPinkTimer();
    void onPowerBubbleTimer();
    void addBubble(std::string_view kind);
    // Where a spot of the rules stands on the stage, how wide a heart is drawn, and where it has
    // swayed to.
    const CityLook& look() const;
    Point stagePoint(Point spot) const;
    void showSize(const Bubble& bubble) const;
    void sway(const Bubble& bubble) const;
    int getNewBubblePos() const;
    bool isOccupied(int spot) const;
    int numBubbles(std::string_view kind) const;
    void update();
    void onBubbleTap(const MovieClip* clip);
    void burstBubble(const MovieClip* clip, Cause cause);
    void applyBurst(std::string_view kind, Cause cause);
    void startPower(std::string_view bar);
    void resetPowers();
    void onCoupleTimer();
    void showBlackPopup();
    void hideBlackPopup();
    void showBurst(const Bubble& bubble, const std::string& kind);
    void updateHUD();
    void endGame(std::string_view result);
    void addEndScreen(const std::string& result);

    const LevelRules& rules() const { return GBS_GameConstants::level(level_); }
    MovieClip& couple();

    int level_ = 0;
    int numLives_ = GBS_GameConstants::START_LIVES;
    int targetScore_ = 0;
    int currentScore_ = 0;
    int maxBubbleCount_ = 0;
    std::vector<Bubble> bubbles_;
    int blackCount_ = 0;
    int blacky_ = GBS_GameConstants::BLACK_SPACING;
    bool blackPopupShown_ = false;
    int bonusScore_ = 1;
    double bonusGrowth_ = 0;
    double lastUpdate_ = 0;
    std::optional<int> latestPosition_;
    int powerTicks_ = 0;
    bool ended_ = false;

    Ref<MovieClip> backdrop_;
    Ref<Sprite> bubbleHolder_;
    Ref<MovieClip> hud_;
    // The bars' runs: the later one is the tracked one, and either one's end ends both powers.
    Weak<Tween> redRun_;
    Weak<Tween> purpleRun_;

    Timer updateTimer_{GBS_GameConstants::UPDATE_MS};
    Timer pinkBubbleTimer_{1000};
    Timer powerBubbleTimer_{1000};
    Timer coupleTimer_{GBS_GameConstants::COUPLE_MS, 1};
};

} // namespace tv::globesmack
