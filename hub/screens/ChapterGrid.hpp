#pragma once

#include "hub/store/ChapterRecord.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::hub {

class PackageClass;

// The pages of chapter tiles.
class ChapterGrid : public Object {
public:
    static constexpr int maxPages = 4;
    static constexpr int thumbnailsPerPage = 6;

    explicit ChapterGrid(PackageClass& hub) : hub_(hub) {}

    // Goes to the grid, on the page that was shown last.
    void show();
    // Draws the page anew from the store.
    void updatePage();
    // Uses spare time to get ready for the page that show() will show.
    void prepare() { preparePage(currentPage_); }
    void addButtonEvents();
    // Null unless it is on the screen.
    MovieClip* shownFeedbackForm() const { return FeedBackMc.live(); }

private:
    MovieClip& levelSelect() const;
    void preparePage(int page);
    void turnPage(int step);
    void addChapterTile(int slot, int position, const ChapterRecord& record);
    void showCrossPromotion();
    void onCrossPromotion(int index);
    void onSuggetionsClick();
    MovieClip& addTile(std::string_view clip, const std::string& picture, int number, Point place);

    PackageClass& hub_;
    int currentPage_ = 0;
    Weak<MovieClip> FeedBackMc;
};

} // namespace tv::hub
