#pragma once

#include "kit/screens/EventsManager.hpp"
#include "runtime/timeline/MovieClip.hpp"

namespace tv::kit {

// What screens and widgets share: one life, from first joining the stage until leaving it.
class StageBound : public EventsManager {
public:
    bool hasEnded() const { return ended_; }

protected:
    StageBound();

    // Builds it. Start sounds and tweens here and not in the constructor, which runs before the
    // screen on show has ended.
    virtual void initialize() {}
    // Drops the UI and all listeners added through addListener(). An override calls this first.
    virtual void terminate();

    // The main clip, which setUI() makes and adds on top. Asking for it after the end is a fault.
    MovieClip& UI() const;
    MovieClip& setUI(std::string_view clipId, const Variables& variables = {});

    // Comes just before initialize().
    virtual void prepare() {}

private:
    void init();

    Weak<MovieClip> ui_;
    bool ended_ = false;
};

} // namespace tv::kit
