#pragma once

#include "kit/timeline/ChapterDocument.hpp"

namespace tv::snoopetta {

class Snoopetta2_SNP;

// The module's root: the mute button, then the game clip, with the level select now and then
// above it.
class DocumentClass_SNP : public kit::ChapterDocument {
public:
    DocumentClass_SNP();

    static void bindClips(ClipLibrary& library);
    static DocumentClass_SNP& getInstance() {
        return ChapterRoot::getInstance<DocumentClass_SNP>();
    }

    static void updateRate() {}
    void onFeedClick() { onAchievementsClick(); }

    // The next level's flag; false past the last level.
    bool isOpen(int level) {
        return level <= gameObj().levelCount() && gameObj().isUnlocked(level);
    }
    void open(int level);

private:
    void startLevel(int levelNum) override;
    Ref<kit::ORVLevelSelect> makeLevelSelect(const ClipSource& source) override;
    Snoopetta2_SNP& game_mc() const;
};

} // namespace tv::snoopetta
