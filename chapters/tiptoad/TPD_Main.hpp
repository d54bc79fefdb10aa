#pragma once

#include "kit/screens/ChapterMain.hpp"

namespace tv::tiptoad {

// Tiptoad: a couple tiptoes along a path through a room, and freezes whenever somebody looks.
class TPD_Main : public kit::ChapterMain {
public:
    static void bindClips(ClipLibrary& library);

private:
    void initMain() override;
};

} // namespace tv::tiptoad
