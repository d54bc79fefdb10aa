#pragma once

#include "hub/store/ChapterRecord.hpp"
#include "runtime/modules/Loader.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::hub {

class PackageClass;

// Turns a tap on the grid into a running chapter, and back. It holds one module at most.
class ChapterHost : public Object {
public:
    // Between the hub's own things and the edges of the screen.
    static constexpr double edgeGap = 5;

    explicit ChapterHost(PackageClass& hub) : hub_(hub) { homePopup_->name = "HomePopup"; }

    // Opens the chapter at a grid position, unless it is locked or has yet to be downloaded.
    void loadGame(int position);
    // Pauses the chapter and asks whether to leave it.
    void closeGame();

    // The grid position of the chapter opened last; -1 before the first.
    int levelNum() const { return levelNum_; }

    void onGameScreen();
    void onBackground();
    void onForeground();

private:
    void open(const ChapterRecord& record);
    void open(const ChapterRecord& record, std::optional<std::string> downloaded);
    void placeButtons(const ChapterRecord& record);
    void addChapter();
    void showFailure();
    void stay();
    void leave();
    void dismissQuestion();
    void unload();
    // Reaches only a module that has finished loading.
    void tell(std::string_view lifeCycleEvent);

    PackageClass& hub_;
    int levelNum_ = -1;
    Ref<Loader> loader_;
    // Counts the openings, so that a check that ends late opens nothing.
    int openings_ = 0;
    Ref<MovieClip> homePopup_ = makeClip("home_screen");
    // From the pause until the leave question is answered.
    bool closing_ = false;
};

} // namespace tv::hub
