#pragma once

#include "kit/screens/BaseScreen.hpp"

namespace tv::kit {

// Shows one screen at a time, and at most one more as an overlay above it.
class MainScreen : public BaseScreen {
public:
    // The screen on show, and its overlay, have ended before the new one starts.
    void addScreen(const Ref<BaseScreen>& screen);
    void addOverlayScreen(const Ref<BaseScreen>& screen);
    // Does nothing for a screen that is neither of the two.
    void removeScreen(BaseScreen* screen);
    BaseScreen* currentScreen() const { return currentScreen_.get(); }

protected:
    void initialize() final;
    // Opens the chapter's store and adds its first screen. The hand-over has happened by then.
    virtual void initMain() {}

private:
    void dismiss(Ref<BaseScreen>& slot);

    Ref<BaseScreen> currentScreen_;
    Ref<BaseScreen> overlay_;
};

} // namespace tv::kit
