// A chapter that tells the hub what state it finds its kit in, and then changes all of that state.
#include "kit/Kit.hpp"
#include "kit/timeline/ChapterDocument.hpp"
#include "runtime/modules/Module.hpp"

namespace tv::probe {

class Document : public kit::ChapterDocument {
public:
    Document()
        : ChapterDocument({
              .record = {._orvGameId = "7", ._levelCompleted = kit::firstUnlocked(3)},
              .sound = {.tellsHub = true},
          }) {
        on("report", this, &Document::report);
        on("meddle", this, &Document::meddle);
    }

private:
    void report() {
        logEvent(chapterTxt()["B"] + ", report " + std::to_string(++reports) +
                 (kit::sounds().muteStatus() ? ", muted" : "") +
                 (kit::sounds().isRegistered("rising") ? ", playing" : "") +
                 (gameObj().isUnlocked(2) ? ", unlocked" : "") +
                 (&getInstance<ChapterDocument>() == this ? "" : ", not the root"));
    }

    void meddle() {
        kit::sounds().playSound("rising");
        kit::sounds().muteAllMusic();
        gameObj().unlock(2);
    }

    static inline int reports = 0;
};

} // namespace tv::probe

TUVALYN_MODULE(tv::probe::Document)
