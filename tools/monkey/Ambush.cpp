/*
 * Runs a scripted play under a monkey's inspection, cuts it short by an exception thrown from the
 * driver's step hook, and hands the game to the monkey.
 */
#include "tools/monkey/Ambush.hpp"

#include <iostream>

namespace tv::monkey {

void Ambush::spring(Driver& driver, const std::function<void()>& play) {
    struct Sprung {};
    Dice& dice = mind_.dice;
    Monkey monkey(driver, mind_, Drawing::NowAndThen);
    // One time in four the play runs to its end; otherwise the wait is for 2 to 19 finds.
    const std::size_t newsToAwait = dice.oneIn(4) ? SIZE_MAX : 2 + dice.below(18);
    std::optional<double> springsAt;
    const std::function<void()> inspect = driver.afterStep;
    driver.afterStep = [&] {
        inspect();
        if (!springsAt && mind_.reach.size() >= newsToAwait) {
            springsAt = now() + dice.roughly(50, 20'000);
        }
        if (springsAt && now() >= *springsAt) {
            // Not a std::exception, so a handler for those inside the play does not swallow it.
            throw Sprung();
        }
    };
    try {
        play();
    } catch (const Sprung&) {
    }
    // The hook must go back before the monkey plays, or Sprung could be thrown outside the try.
    driver.afterStep = inspect;
    monkey.stay(dice.roughly(100, 60'000));
    monkey.returnToGrid();
}

void layAmbushes(const std::function<void(Ambush&)>& lay) {
    const char* wanted = std::getenv("AMBUSHES");
    const std::size_t count = wanted != nullptr ? std::stoul(wanted) : std::size(languages);
    for (std::uint64_t seed = 1; seed <= count; ++seed) {
        // Said beforehand, since a crash would say nothing of it.
        std::cout << "ambush with seed " << seed << std::endl;
        Ambush ambush(seed);
        lay(ambush);
    }
}

} // namespace tv::monkey
