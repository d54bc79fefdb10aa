#pragma once

#include "kit/timeline/ORVGameOver.hpp"
#include "kit/timeline/ORVLevelSelect.hpp"
#include "kit/timeline/ORVLevelWin.hpp"

namespace tv::dorkbolt {

class DKB_ORVLevelSelect : public kit::ORVLevelSelect {
public:
    using ORVLevelSelect::ORVLevelSelect;

private:
    void dressTile(const kit::LevelData& tile) override;
};

// Also completes the chapter after its last level.
class DKB_ORVLevelWin : public kit::ORVLevelWin {
public:
    using ORVLevelWin::ORVLevelWin;

    void init(double score, int level) override;

private:
    void levelBtnListener(std::string_view button) override;
};

// Opens the next level to a player who has lost three times without a win.
class DKB_ORVGameOver : public kit::ORVGameOver {
public:
    using ORVGameOver::ORVGameOver;

    void init(const std::string& type, bool skip, int level) override;

private:
    void levelBtnListener(std::string_view button) override;
};

} // namespace tv::dorkbolt
