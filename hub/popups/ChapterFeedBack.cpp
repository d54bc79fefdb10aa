/*
 * Runs the feedback form from its first appearance to the thanks page. Changes of text, focus or
 * choice lead to refresh(), which redraws the button, the placeholder and the sending sign from
 * the present state. canSend() is the one rule for both the button's look and onSubmit(). A
 * successful request ends on the thanks page, while a failed one gives the form back with its text
 * for another try.
 */
#include "hub/popups/ChapterFeedBack.hpp"

#include "hub/PackageClass.hpp"
#include "runtime/text/TextField.hpp"

namespace tv::hub {
namespace {

constexpr Rect genderBox{440, 420, 320, 60};
constexpr Rect ageBox{510, 420, 370, 60};
constexpr double rowHeight = 50;
// What the back end is told for each item.
constexpr const char* genderValues[] = {"F", "M"};
// Matched to the list's items by index, so the order here has to follow the attributes passed to
// addList(). Index 2, the item of "V", is sent as "17-20".
constexpr const char* ageValues[] = {"Below13", "13-16", "17-20", "Above21"};
constexpr double placeholderAlpha = 0.55;

std::string valueOf(const DropDownList& list, std::span<const char* const> values,
                    const char* none) {
    // An index is used only after a choice has been made; otherwise `none` goes to the back end.
    return list.selectedIndex() ? values[*list.selectedIndex()] : none;
}

} // namespace

// packageText_ is declared before placeholder_ and so is initialised first, which lets
// placeholder_ be read from it. Swapping the two fields would read an unbuilt text.
ChapterFeedBack::ChapterFeedBack(ChapterText packageText)
    : MovieClip("ChapterFeedBack"), packageText_(std::move(packageText)),
      placeholder_(packageText_["P"]) {
    on(event::addedToStage, this, &ChapterFeedBack::init);
}

void ChapterFeedBack::init() {
    // The form may join the stage more than once, but its lists and listeners are to be made only
    // once.
    off(event::addedToStage, this, &ChapterFeedBack::init);
    PackageClass::getInstance().logEvent("Open Feedback");
    gender_ = addList(genderBox, {"R", "S"});
    gender_->name = "gender";
    age_ = addList(ageBox, {"T", "U", "V", "W"});
    age_->name = "age";
    age_->visible = false;
    // Fills an empty field with the placeholder and sets the first look of the button. It follows
    // both lists, because canSend() may look at gender_.
    onFocusOut();

    message().on(event::focusIn, this, &ChapterFeedBack::onFocusIn);
    message().on(event::focusOut, this, &ChapterFeedBack::onFocusOut);
    message().on(event::change, this, &ChapterFeedBack::refresh);
    child("submitBtn").on(event::click, this, &ChapterFeedBack::onSubmit);
    child("laterBtn").on(event::click, this, &ChapterFeedBack::onLater);
}

DropDownList& ChapterFeedBack::addList(const Rect& box,
                                       std::initializer_list<const char*> attributes) {
    std::vector<std::string> items;
    for (const char* attribute : attributes) {
        items.push_back(packageText_[attribute]);
    }
    DropDownList& list = child<Sprite>("lists").addChild(
        make<DropDownList>(box, rowHeight, packageText_["Q"], std::move(items)));
    list.on(event::change, this, &ChapterFeedBack::refresh);
    return list;
}

bool ChapterFeedBack::hasMessage() const {
    // The placeholder is real text in the field, so it has to be told apart from what the player
    // wrote.
    return !message().text().empty() && message().text() != placeholder_;
}

bool ChapterFeedBack::canSend() const {
    // A gender is required, an age is not. sending_ blocks a second request while the first is
    // under way.
    return !sending_ && hasMessage() && gender_->selectedIndex();
}

void ChapterFeedBack::refresh() {
    MovieClip& button = clip("submitBtn");
    button.gotoAndStop(canSend() ? "enabled" : "disabled");
    button.handCursor = button.dipsUnderPress = canSend();
    // Without a placeholder text, an empty field would equal it; the second test keeps such a
    // field at full alpha.
    message().alpha =
        message().text() == placeholder_ && !placeholder_.empty() ? placeholderAlpha : 1;
    child("sending").visible = sending_;
}

void ChapterFeedBack::onFocusIn() {
    if (!hasMessage()) {
        message().setText("");
    }
    refresh();
}

void ChapterFeedBack::onFocusOut() {
    if (message().text().empty()) {
        message().setText(placeholder_);
    }
    refresh();
}

void ChapterFeedBack::onSubmit() {
    // The click listener stays on while the button looks disabled. This test also makes sure that
    // a gender is chosen before its index is dereferenced below.
    if (!canSend()) {
        return;
    }
    PackageClass& hub = PackageClass::getInstance();
    const PackageConstants& settings = hub.settings();
    // The event carries the item's text as the player sees it, whereas the form sends the fixed
    // "F" or "M".
    hub.logEvent("Feedback - Submit", {{"Gender", gender_->item(*gender_->selectedIndex())}});
    const Ref<HttpRequest> request =
        HttpRequest::postForm(settings.backEndHost + "/feedback/submit",
                              {{"feedback", message().text()},
                               {"game_id", settings.GAME_ID},
                               {"age_group", valueOf(*age_, ageValues, "NONE")},
                               {"gender", valueOf(*gender_, genderValues, "X")},
                               {"email_id", "-"},
                               {"device", hub.MODEL},
                               {"osv", settings.PLATFORM},
                               {"v", settings._gameVersion}});
    request->on(event::complete, this, &ChapterFeedBack::onSent);
    request->on(event::failure, this, &ChapterFeedBack::onLost);
    sending_ = true;
    refresh();
}

void ChapterFeedBack::onSent() {
    // Changing the page may take the focus from the field, and onFocusOut() would then refresh
    // controls of the page being left.
    message().off(event::focusOut, this);
    gotoAndStop("thanks");
    child("cool_btn").on(event::click, this, [this] { removeFromParent(); });
}

void ChapterFeedBack::onLost() {
    // Cleared before refresh(), which would otherwise keep the button disabled and the sending
    // sign visible.
    sending_ = false;
    refresh();
    PackageClass::getInstance().alerts.showNetConnectionAlert();
}

void ChapterFeedBack::onLater() {
    removeFromParent();
    PackageClass::getInstance().logEvent("Feedback - Later");
}

} // namespace tv::hub
