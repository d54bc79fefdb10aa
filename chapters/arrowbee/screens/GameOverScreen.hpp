#pragma once

#include "kit/timeline/ORVGameOver.hpp"

namespace tv::arrowbee {

// The end screen of a won or a lost level. It records the result, too.
class AWB_GameOverScreen : public kit::ORVGameOver {
public:
    // The two types of init().
    static constexpr const char* won = "winComplete";
    static constexpr const char* lost = "gameOver";

    using ORVGameOver::ORVGameOver;

    void init(const std::string& type, bool skip, int level) override;

private:
    void recordWin(int level);
    void showLoss(int level);
    void showResult(std::string_view textKey);
};

} // namespace tv::arrowbee
