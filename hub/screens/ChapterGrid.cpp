/*
 * Draws the chapter tiles of one page at a time from the store and handles the clicks on them.
 * Paging changes currentPage_ and then has updatePage() rebuild the whole page, so no tile
 * outlives a change in the store's state once the page is redrawn. The last page shares its space
 * with cross promotion, while the other pages prepare the figures of the page after them in idle
 * time.
 */
#include "hub/screens/ChapterGrid.hpp"

#include "hub/PackageClass.hpp"
#include "hub/ads/ORVAdHelper.hpp"
#include "hub/popups/ChapterFeedBack.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Stage.hpp"

#include <algorithm>

namespace tv::hub {
namespace {

constexpr Point thumbPos[] = {{142, 120}, {400, 120}, {674, 120},
                              {142, 380}, {400, 380}, {674, 380}};
// The same places as the lower row of thumbPos, which the chapters leave free on the last page.
// With alsoPlayDrop the first one lands at 142, 405.
constexpr Point alsoPlayPos[] = {{142, 380}, {400, 380}, {674, 380}};
constexpr Point alsoPlayDrop{0, 25};
constexpr Point newTagPos{-20, 90};
constexpr double tileScale = 0.95;
// From the edges of the screen.
constexpr double arrowInset = 30;

// The name comes from the store, and must not bring just any clip of the library to life.
std::string thumbnailOf(const ChapterRecord& record) {
    // Any other name gives an empty one. Both users of the result ask the clip library before they
    // make a clip from it.
    return record.thumb().starts_with("Thumb_") ? record.thumb() : "";
}

} // namespace

void ChapterGrid::show() {
    // The screen changes first, since updatePage() works on the children of levelSelect.
    hub_.show(Screen::Grid);
    updatePage();
}

void ChapterGrid::addButtonEvents() {
    DisplayObject& right = levelSelect().child("right_btn");
    DisplayObject& left = levelSelect().child("left_btn");
    // The arrows are placed once, from the appRect of this moment; a later change of the edges
    // does not move them.
    right.x = hub_.appRect.right() - arrowInset;
    left.x = hub_.appRect.left() + arrowInset;
    right.on(event::click, this, [this] { turnPage(1); });
    left.on(event::click, this, [this] { turnPage(-1); });
    levelSelect().child("suggetions_btn").on(event::click, this, &ChapterGrid::onSuggetionsClick);
    levelSelect()
        .child("gameCenter_btn")
        .on(event::click, &hub_.requests, &StageRequests::onAchievement);
}

void ChapterGrid::updatePage() {
    MovieClip& grid = levelSelect();
    const bool isLastPage = currentPage_ == maxPages - 1;
    grid.child("right_btn").visible = !isLastPage;
    grid.child("left_btn").visible = currentPage_ != 0;
    grid.child("also_label").visible = isLastPage;
    grid.child("lowerGarland").visible = !isLastPage;
    grid.child<Sprite>("thumbnail_holder").removeAllChildren();
    // Pages count from 0 and frames from 1, so page 0 stops at frame 1.
    grid.clip("page_nav").gotoAndStop(currentPage_ + 1);
    hub_.ratePopup.hidePopup();

    for (int slot = 0; slot < thumbnailsPerPage; ++slot) {
        const int position = currentPage_ * thumbnailsPerPage + slot;
        const std::optional<ChapterRecord> record = hub_.store.at(position);
        // Page 3 covers positions 18 to 23. With a chapterCount of 21, only 18 to 20 become
        // chapter tiles, and slots 3 to 5 stay free for the promotion even if the store holds more
        // records.
        if (position < chapterCount && record) {
            addChapterTile(slot, position, *record);
        }
    }
    if (isLastPage) {
        showCrossPromotion();
    } else {
        preparePage(currentPage_ + 1);
    }
}

// A page is some fifteen figures, too many to draw for the first time within one frame.
void ChapterGrid::preparePage(int page) {
    for (int slot = 0; slot < thumbnailsPerPage; ++slot) {
        // The position is captured by value because the loop has moved on when the task runs. The
        // record is looked up only then, so it is the store's current one, and a position without
        // a record is skipped.
        context().whenIdle({this, [this, position = page * thumbnailsPerPage + slot] {
                                const std::optional<ChapterRecord> record = hub_.store.at(position);
                                if (record && clipLibrary().has(thumbnailOf(*record))) {
                                    // The scale is the one addTile() uses, so the figure is
                                    // prepared at the size in which it will be shown.
                                    prepareToShow(*makeClip(thumbnailOf(*record)), tileScale);
                                }
                            }});
    }
}

MovieClip& ChapterGrid::levelSelect() const {
    return hub_.clip("levelSelect");
}

void ChapterGrid::turnPage(int step) {
    // A step past either end stays on the page: 3 + 1 is clamped to 3.
    currentPage_ = std::clamp(currentPage_ + step, 0, maxPages - 1);
    updatePage();
}

void ChapterGrid::addChapterTile(int slot, int position, const ChapterRecord& record) {
    MovieClip& tile = addTile("ThumbMc", thumbnailOf(record), position, thumbPos[slot]);
    tile.on(event::click, this, [this, position] { hub_.host.loadGame(position); });
    tile.child("lock_mc").visible = hub_.store.isLocked(record);
    tile.child("heart_mc").visible = record.completed();
    if (record.newtag()) {
        MovieClip& badge = tile.addChild(makeClip("newtag"));
        badge.name = "newtag";
        badge.moveTo(newTagPos);
    }
}

void ChapterGrid::showCrossPromotion() {
    for (int i = 0; i < std::ssize(alsoPlayPos); ++i) {
        const PromotionEntry* entry = ORVAdHelper::getInstance().getAlsoPlay(i);
        // Without an entry or a connection the tile falls back on a picture from the library,
        // "AlsoPlay_0" to "AlsoPlay_2".
        const bool isRemote = entry != nullptr && hub_.connectivity.netConnectionAvailable();
        MovieClip& tile = addTile("framedTile", isRemote ? "" : "AlsoPlay_" + std::to_string(i), i,
                                  alsoPlayPos[i] + alsoPlayDrop);
        tile.on(event::click, this, [this, i] { onCrossPromotion(i); });
        if (isRemote) {
            tile.child<Sprite>("picture").addChild(entry->loader);
        }
    }
}

void ChapterGrid::onCrossPromotion(int index) {
    // The entry is fetched again at the click, so it may differ from the one drawn, or be there
    // although the tile shows the library's picture. Without an entry nothing opens.
    const PromotionEntry* entry = ORVAdHelper::getInstance().getAlsoPlay(index);
    if (hub_.connectivity.requireOnline() && entry != nullptr) {
        openUrl(entry->click_url);
        hub_.logEvent("Also Play " + std::to_string(index + 1), {{"Property", entry->image_url}});
    }
}

void ChapterGrid::onSuggetionsClick() {
    if (hub_.connectivity.requireOnline()) {
        const Ref<MovieClip> form = make<ChapterFeedBack>(hub_.texts.packageText());
        form->name = "FeedBackMc";
        // The local reference ends here and FeedBackMc is weak, so this class does not keep the
        // form alive once it has left the stage.
        FeedBackMc = mainStage().addChild(form);
    }
}

MovieClip& ChapterGrid::addTile(std::string_view clip, const std::string& picture, int number,
                                Point place) {
    const Ref<MovieClip> tile = makeClip(clip);
    // Numbers do not clash within a page: on the last one chapters have 18 to 20 and promotions 0
    // to 2.
    tile->name = "name_" + std::to_string(number);
    tile->setScale(tileScale);
    tile->moveTo(place);
    // A picture that the library lacks leaves the frame empty. For a remote promotion the caller
    // fills it afterwards.
    if (clipLibrary().has(picture)) {
        tile->child<Sprite>("picture").addChild(makeClip(picture));
    }
    return levelSelect().child<Sprite>("thumbnail_holder").addChild(tile);
}

} // namespace tv::hub
