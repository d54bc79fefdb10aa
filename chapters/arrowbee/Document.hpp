#pragma once

#include "kit/timeline/ChapterDocument.hpp"

namespace tv::arrowbee {

class AWB_MenuScreen;

// The module's root. The kit's routes lead from it to the menu screen.
class AWB_DocumentClass : public kit::ChapterDocument {
public:
    AWB_DocumentClass();

    static void bindClips(ClipLibrary& library);
    static AWB_DocumentClass& getInstance() {
        return ChapterRoot::getInstance<AWB_DocumentClass>();
    }

private:
    void startLevel(int levelNum) override;
    void skipLevel() override;
    void playAgainWin() override;
    void playAgainLose() override;
    Ref<kit::ORVGameOver> makeGameOver(const ClipSource& source) override;

    AWB_MenuScreen& menu() const;
};

} // namespace tv::arrowbee
