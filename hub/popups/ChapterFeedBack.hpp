#pragma once

#include "contract/ChapterText.hpp"
#include "hub/popups/DropDownList.hpp"

namespace tv::hub {

// The form in which the player writes to us, and the page that thanks them once the message has
// arrived. It starts when it joins the stage, and takes itself off when it is done.
class ChapterFeedBack : public MovieClip {
public:
    explicit ChapterFeedBack(ChapterText packageText);

private:
    void init();
    DropDownList& addList(const Rect& box, std::initializer_list<const char*> attributes);
    TextField& message() const { return text("feedBack_txt"); }
    bool hasMessage() const;
    bool canSend() const;
    void refresh();
    void onFocusIn();
    void onFocusOut();
    void onSubmit();
    void onSent();
    void onLost();
    void onLater();

    ChapterText packageText_;
    std::string placeholder_;
    Weak<DropDownList> gender_;
    Weak<DropDownList> age_;
    bool sending_ = false;
};

} // namespace tv::hub
