#pragma once

#include "kit/screens/BaseObject.hpp"

namespace tv::quickwoo {

// One line of the bubble, as high as its text needs. It is built when it joins the stage.
class QKW_OptionMc : public kit::BaseObject {
public:
    // `id` is the line's position in its state. Only a choice looks and acts like a button.
    QKW_OptionMc(int id, std::string text, bool isChoice);

    int id() const { return id_; }
    double bottom() const { return y + height_; }

private:
    void initialize() override;

    int id_;
    std::string text_;
    double height_ = 0;
};

} // namespace tv::quickwoo
