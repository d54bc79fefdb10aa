#pragma once

#include "kit/timeline/ChapterDocument.hpp"
#include "runtime/net/ConnectivityMonitor.hpp"

namespace tv::dozelip {

class GameStage;

using GameObj_DZL = kit::GameObj;

// The module's root. After its loading frame it only ever holds the game clip, and now and then
// the level select above it.
class DocumentClass_DZL : public kit::ChapterDocument {
public:
    DocumentClass_DZL();

    static void bindClips(ClipLibrary& library);

    bool netConnectionAvailable() const { return monitor_.isAvailable(); }
    void onVipClick() { onAchievementsClick(); }

private:
    void onGameScreen();
    // Null while the module loads.
    GameStage* game_mc() const;

    void startLevel(int levelNum) override;
    void pauseGame() override;
    void resumeGame() override;
    Ref<kit::ORVLevelSelect> makeLevelSelect(const ClipSource& source) override;

    ConnectivityMonitor monitor_;
};

inline DocumentClass_DZL& document() {
    return kit::ChapterRoot::getInstance<DocumentClass_DZL>();
}

} // namespace tv::dozelip
