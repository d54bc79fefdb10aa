#pragma once

#include "kit/screens/StageBound.hpp"

namespace tv::kit {

class MainScreen;

// One screen of a chapter. Its end stops all of the module's sounds and, by default, its tweens.
// Once the Main has taken it off, none of its listeners, timers or delayed calls runs any more.
class BaseScreen : public StageBound {
public:
    bool isGone() const override { return dismissed_ || StageBound::isGone(); }

protected:
    void terminate() override;

    // The chapter's Main; null after the end, and for a screen inside another screen.
    template <class Main = MainScreen>
    Main* container() const {
        return dynamic_cast<Main*>(container_);
    }
    // Has the Main show a new screen in place of this one. Does nothing without a container.
    template <class Screen, class... Args>
    void switchTo(Args&&... args) {
        if (container_ != nullptr) {
            handOver(make<Screen>(std::forward<Args>(args)...));
        }
    }

private:
    friend class MainScreen;

    void prepare() final;
    void handOver(const Ref<BaseScreen>& next);

    BaseScreen* container_ = nullptr;
    bool dismissed_ = false;
};

} // namespace tv::kit
