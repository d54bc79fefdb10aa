/*
 * Checks the random player in two ways: that it stops with the right complaint when something
 * wrong is planted, and that its seed alone decides what it does.
 */
#include "tools/monkey/Outing.hpp"

#include <gmock/gmock.h>

namespace tv::monkey {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Monkey, FindsWhatIsPlantedForIt) {
    // Each plant breaks one thing. The first does so only when something is pressed, so the monkey
    // has to act to find it.
    const std::pair<const char*, void (*)()> plants[] = {
        {"nobody",
         [] { mainStage().on(event::press, &mainStage(), [] { mainStage().child("nobody"); }); }},
        {"unknownSound", [] { context().trace("unknownSound", "boo"); }},
        {"does not fit",
         [] { mainStage().addChild(make<TextField>()).setText(std::string(5000, 'W')); }},
        {"cannot be reached", [] { mainStage().mouseChildren = false; }},
    };
    for (const auto& [complaint, plant] : plants) {
        // A new driver for each plant keeps the earlier ones from being found again. It is made
        // before the plant, which needs its stage.
        Driver driver;
        Mind mind{.dice = Dice(1)};
        plant();
        EXPECT_THAT([&] { Monkey(driver, mind, Drawing::Never).play(std::nullopt, 20'000); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

TEST(Monkey, DoesTheSameForTheSameSeed) {
    const auto commandsFor = [](std::uint64_t seed) {
        std::string commands;
        Outing{.chapter = builtChapters().at(0),
               .seed = seed,
               .minutes = 1,
               .onLine = [&](const std::string& line) { commands += line + "\n"; }}
            .run();
        return commands;
    };
    const std::string first = commandsFor(1);
    // The same seed must repeat every line, or a failure could not be replayed; the other seed
    // shows that the lines depend on it at all.
    EXPECT_EQ(commandsFor(1), first);
    EXPECT_NE(commandsFor(2), first);
}

} // namespace
} // namespace tv::monkey
