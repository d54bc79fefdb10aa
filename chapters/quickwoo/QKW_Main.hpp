#pragma once

#include "chapters/quickwoo/dialogue/Dialogues.hpp"
#include "kit/screens/ChapterMain.hpp"

namespace tv::quickwoo {

// Quickwoo: ten timed conversations, each won by listening to what the date has said.
class QKW_Main : public kit::ChapterMain {
public:
    void setPackageVars(PackageObject& package, const ChapterText& text) override;

    // In the player's language; empty until the hand-over.
    const Dialogues& dailogueData() const { return dialogues_; }

private:
    void initMain() override;

    Dialogues dialogues_;
};

} // namespace tv::quickwoo
