#pragma once

#include "runtime/display/Stage.hpp"

#include <deque>

namespace tv {

struct AlertButton {
    std::string label;
    Listener onPress;
};

struct Alert {
    std::string title;
    std::string message;
    // One or two; none gives a plain "OK".
    std::vector<AlertButton> buttons;
    // False for a caller that has put up a backdrop of its own.
    bool dimsScreen = true;
    // Shows at once; an alert that is open comes back after it.
    bool goesFirst = false;
};

// Shows alerts above everything, one at a time. They take the pointer, and block nothing else.
class Alerts : public Stage {
public:
    using Stage::Stage;

    void show(Alert alert);
    // The alert on show, or null.
    const Alert* current() const { return queue_.empty() ? nullptr : &queue_.front(); }
    // Presses a button, counted from 0. False if there is no such button.
    bool answer(int button);

private:
    void build();

    std::deque<Alert> queue_;
};

} // namespace tv
