/*
 * Splits the playing time into launches of the game that share one data folder and one Mind, so
 * saved progress, tries and finds carry over while the driver and the monkey are made anew. Each
 * launch draws its options from the same dice as the monkey, and is reported through onLine, which
 * must be set. The first exception ends the outing.
 */
#include "tools/monkey/Outing.hpp"

namespace tv::monkey {
namespace {

constexpr ScreenSize sizes[] = {{1024, 768}, {800, 600}, {1280, 720}, {1366, 768},
                                {1260, 540}, {600, 800}, {320, 240}};
constexpr double longestLaunchMs = 240'000;

std::string commandFor(const DriverOptions& options) {
    return "tuvalyn-drive --seed " + std::to_string(options.seed) + " --lang " + options.language +
           " --size " + std::to_string(options.size.width) + "x" +
           std::to_string(options.size.height) + (options.game.online ? " --online" : "");
}

} // namespace

Reach Outing::run() const {
    const TemporaryFolder data;
    Mind mind{.dice = Dice(seed), .onCommand = onLine};
    const double totalMs = minutes * 60'000;
    // Five minutes make 7 launches of about 43 seconds, one for each language. An hour would need
    // longer ones than allowed, so it makes 15 of four minutes.
    const double launchMs = std::min(totalMs / std::size(languages), longestLaunchMs);
    // The small deduction keeps a rounding error from adding an eighth launch to an exact seven.
    const auto launches = static_cast<std::size_t>(std::ceil(totalMs / launchMs - 0.001));
    for (std::size_t launch = 0; launch < launches; ++launch) {
        // The first launch is a new player's.
        if (chapter && launch == 1) {
            chapter->unlockIn(data.path());
        }
        // The members are initialized in this order, so the order of the throws is fixed and a
        // seed repeats the same run.
        const DriverOptions options{.dataFolder = data.path(),
                                    .seed = mind.dice.below(1'000'000),
                                    .language = languages[(seed + launch) % std::size(languages)],
                                    .size = mind.dice.pick(sizes),
                                    .game = {.online = mind.dice.oneIn(2)}};
        onLine("# " + commandFor(options));
        Driver driver(options, [this](const std::string& event) { onLine("# " + event); });
        try {
            Monkey monkey(driver, mind, Drawing::NowAndThen);
            monkey.play(chapter ? std::optional(chapter->position) : std::nullopt, launchMs);
            // Or else the window is closed in the middle of things.
            if (mind.dice.oneIn(2)) {
                monkey.returnToGrid();
            }
        } catch (const std::exception& error) {
            if (!pictureFile.empty()) {
                // Must happen here, while the driver still exists.
                driver.shot(pictureFile);
            }
            throw std::runtime_error(std::string(error.what()) + " (" + options.language + ")");
        }
    }
    return mind.reach;
}

} // namespace tv::monkey
