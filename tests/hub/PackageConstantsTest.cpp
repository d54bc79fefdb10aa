/*
 * Checks how a settings file is read over the defaults, which hosts the bundled back end fills in,
 * and how bad lines are reported. read() comes first and useBundledBackEnd() after it, because
 * only hosts that are still empty are filled.
 */
#include "hub/PackageConstants.hpp"
#include "runtime/core/Context.hpp"

#include <gmock/gmock.h>

namespace tv::hub {
namespace {

TEST(PackageConstants, NamedHostsStayAndEmptyOnesGoToTheBundledBackEnd) {
    auto settings = PackageConstants::defaults();
    // The text mixes a comment, a blank line, both kinds of line end and stray spaces. In the
    // link, the second = and the # belong to the value: the first = splits the line, and # starts
    // a comment only at its beginning.
    settings.read("# Ours\r\n\n  siteHost = https://games.example/ \r\n"
                  "rateUsLink=https://store.example/app?id=a#b\n",
                  "mine.conf");
    // Hosts that the text did not name are still empty.
    ASSERT_TRUE(settings.needsBundledBackEnd());
    settings.useBundledBackEnd("http://127.0.0.1:9");

    EXPECT_FALSE(settings.needsBundledBackEnd());
    EXPECT_EQ(settings.MORE_GAMES_LINK(),
              "https://games.example/?utm_source=game&utm_medium=tuvalyn_android"
              "&utm_campaign=android_more_games");
    EXPECT_EQ(settings.RATE_US_LINK, "https://store.example/app?id=a#b");
    EXPECT_EQ(settings.freqURL(), "http://127.0.0.1:9/games/init?game_id=dzl_android");
    EXPECT_EQ(settings.modulePublicKey, "");
}

TEST(PackageConstants, ABadLineIsReportedWithItsPlaceAndKey) {
    // Among these are an unknown key, a missing =, a scheme other than http, a host with a query,
    // a link that is too long and an empty value.
    const std::pair<std::string, std::string> cases[] = {
        {"colour = red", "colour"},
        {"backEndHost", "backEndHost"},
        {"backEndHost = file:///etc", "backEndHost"},
        {"backEndHost = http://a.example/?x", "backEndHost"},
        {"rateUsLink = http://a.example/" + std::string(100'000, 'x'), "rateUsLink"},
        {"modulePublicKey = abc", "modulePublicKey"},
        {"phoneBannerId =", "phoneBannerId"},
        {"gameId = again", "gameId"}};
    for (const auto& [line, key] : cases) {
        const std::string text = "gameId = mine\n" + line;
        EXPECT_THAT([&] { PackageConstants::defaults().read(text, "mine.conf"); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::StartsWith("mine.conf:2: \"" + key + "\"")));
    }
}

TEST(PackageConstants, JunkIsQuotedWithoutItsControlCharacters) {
    const std::string junk = "\x1b]0;owned\x07\x1b[2J\x7f\x01\xff";
    testing::internal::CaptureStderr();
    try {
        PackageConstants::defaults().read(junk, "junk.conf");
    } catch (const std::runtime_error& error) {
        // If read() threw nothing, no line would be logged and the comparison below would fail.
        logWarning(error.what());
    }
    const std::string line = testing::internal::GetCapturedStderr();
    // 1b, 07, 7f and 01 are control characters and come out as visible escapes; ff is none and
    // passes unchanged.
    EXPECT_EQ(line, "tuvalyn: junk.conf:1: \"\\x1b]0;owned\\x07\\x1b[2J\\x7f\\x01\xff\" "
                    "is not of the form key = value\n");
}

} // namespace
} // namespace tv::hub
