#pragma once

#include "kit/timeline/ChapterDocument.hpp"

namespace tv::suppersway {

class Game;

// The module's root. It waits on its first frame until it is shown, then stands on "gameStart",
// whose game clip runs the whole chapter; the level select comes and goes above it.
class DocumentClass : public kit::ChapterDocument {
public:
    DocumentClass();

    static void bindClips(ClipLibrary& library);
    static DocumentClass& getInstance() { return ChapterRoot::getInstance<DocumentClass>(); }

    Game& game_mc() const;

private:
    void startLevel(int levelNum) override;
    void skipLevel() override;
    void playAgainWin() override;
    void playAgainLose() override;
    Ref<kit::ORVLevelSelect> makeLevelSelect(const ClipSource& source) override;
};

} // namespace tv::suppersway
