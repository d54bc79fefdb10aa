#pragma once

#include "kit/progress/LossUnlock.hpp"
#include "kit/timeline/ChapterDocument.hpp"

namespace tv::taxiroo {

class TaxiRide;

// The chapter's root: the title on frame 1, then the game clip on "lblgame" for good, with the
// level select laid over it now and then.
class DocumentClass_KVB : public kit::ChapterDocument {
public:
    DocumentClass_KVB();

    static void bindClips(ClipLibrary& library);
    static DocumentClass_KVB& getInstance() {
        return ChapterRoot::getInstance<DocumentClass_KVB>();
    }

    // These last for one visit.
    static inline int gameLevel = 1;
    static inline bool tutorial = true; // The first ride's lessons are still to finish.
    static inline kit::LossUnlock levelLoseTime{4, kit::LossUnlock::LastLevel::NotCounted};

    bool isOpen(int level);
    void open(int level);
    // Null until the first ride.
    TaxiRide* game() const;

private:
    void startLevel(int level) override;
    void pauseGame() override;
    void resumeGame() override;

    void showTitle();
    void gameStart();
};

} // namespace tv::taxiroo
