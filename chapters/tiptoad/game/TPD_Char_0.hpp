#pragma once

#include "chapters/tiptoad/game/TPD_Character.hpp"
#include "runtime/time/Timer.hpp"

namespace tv::tiptoad {

// A watcher who minds their own business, turns round (the alert), looks, and goes back to it.
// Each state is a pose of its own, on the frame of its name.
class TPD_Char_0 : public TPD_Character {
public:
    explicit TPD_Char_0(const ClipSource& source);

    void setState(std::string_view state) override;
    void onCaught() override;

private:
    void start() override;
    void onTimer();

    static constexpr double firstDelayMs = 100;
    Timer stateTimer_{firstDelayMs};
};

} // namespace tv::tiptoad
