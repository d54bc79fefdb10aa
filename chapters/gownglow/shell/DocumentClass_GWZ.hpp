#pragma once

#include "kit/timeline/ChapterDocument.hpp"

namespace tv::gownglow {

class Game_GWZ;

// The module's root. It stands on its one frame for good and holds the game timeline, whose
// frames are the chapter's screens; the level select comes and goes above it.
class DocumentClass_GWZ : public kit::ChapterDocument {
public:
    DocumentClass_GWZ();

    static void bindClips(ClipLibrary& library);
    static DocumentClass_GWZ& getInstance() {
        return ChapterRoot::getInstance<DocumentClass_GWZ>();
    }

private:
    void startLevel(int levelNum) override;
    void skipLevel() override;
    void pauseGame() override;
    void resumeGame() override;
    Ref<kit::ORVLevelSelect> makeLevelSelect(const ClipSource& source) override;

    Game_GWZ& game_mc() const;
};

} // namespace tv::gownglow
