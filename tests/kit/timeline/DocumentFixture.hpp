/*
 * Gives the timeline tests a chapter document whose hooks report to the hub, and the steps that
 * load and show it. The fixture itself plays the hub, so what a hook logs can be read back through
 * news().
 */
#pragma once

#include "KitFixture.hpp"
#include "kit/timeline/ChapterDocument.hpp"

namespace tv::kit {

// Tells the hub of every hook that is called.
class TestDocument : public ChapterDocument {
public:
    explicit TestDocument(DocumentOptions options) : ChapterDocument(std::move(options)) {}

private:
    void startLevel(int level) override { note("startLevel " + std::to_string(level)); }
    void skipLevel() override { note("skipLevel"); }
    void playAgainWin() override { note("playAgainWin"); }
    void playAgainLose() override { note("playAgainLose"); }
    void gameComplete() override { note("gameComplete"); }
    void pauseGame() override { logEvent("pauseGame"); }
    void resumeGame() override { logEvent("resumeGame"); }

    void note(const std::string& hook) {
        // An overlay should be gone before its hook runs. If one is still there the text gets a
        // suffix, and tests that expect the bare hook name fail.
        const bool covered =
            find("customLevelSelect") || find("customLevelWin") || find("customGameOver");
        logEvent(covered ? hook + " under an overlay" : hook);
    }
};

class DocumentFixture : public KitFixture {
protected:
    // As the loader and the hub do it.
    void load() {
        // The document gets its own copy of the options, so later changes to them do not reach it.
        root = make<TestDocument>(options);
        root->dispatchEvent(event::complete);
    }
    void show() {
        // The hub's record is handed over before the document joins the stage, so it is there when
        // the document is shown.
        root->setPackageVars(*this, record(R"(<Row A="Test" B="from the hub"/>)"));
        mainStage().addChild(root);
    }
    void open() {
        load();
        show();
    }

    // Three levels with only the first open, [true, false, false], and no scores. The id also
    // names the store file that the tests read.
    DocumentOptions options{.record = {._orvGameId = "42",
                                       ._levelCompleted = firstUnlocked(3),
                                       ._levelScore = Value::repeated(3, 0)}};
    Ref<TestDocument> root;
};

} // namespace tv::kit
