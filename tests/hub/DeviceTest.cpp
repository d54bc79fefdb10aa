/*
 * Checks what the hub derives from bare facts about a device: its language, model and class, and
 * the part of the stage units its screen shows. The cases sit close to the limits where an answer
 * changes.
 */
#include "hub/Device.hpp"

#include <gtest/gtest.h>

namespace tv::hub {
namespace {

TEST(Device, PicksOneOfTheSevenLanguages) {
    // The preferred "in-ID" overrides "en" but not "de", and only from the first place in the
    // list. "ja" falls back to "en".
    const struct {
        const char* language;
        std::vector<std::string> preferred;
        const char* code;
    } cases[] = {{"de", {"in-ID"}, "de"}, {"pt", {}, "pt"},     {"ja", {}, "en"},
                 {"en", {"in-ID"}, "in"}, {"in", {"in"}, "en"}, {"en", {"en", "in-ID"}, "en"}};
    for (const auto& [language, preferred, code] : cases) {
        EXPECT_EQ(languageOf({.language = language, .preferredLanguages = preferred}), code);
    }
}

TEST(Device, KnowsItsModelAndItsClass) {
    EXPECT_EQ(modelOf({"Some ANDROID maker", "Slate 2", "Linux 5"}), "Slate 2");
    EXPECT_EQ(modelOf({"An iOS maker", "", "Phone OS 9 Phone7,2"}), "Phone7,2");
    EXPECT_EQ(modelOf({"Desktop", "Tower", "Linux 6"}), "");
    // 1600 pixels at 320 dpi are exactly 5 inches, and at 321 just under.
    EXPECT_FALSE(util::isPhone({.screenWidth = 900, .screenHeight = 1600, .dpi = 320}));
    EXPECT_TRUE(util::isPhone({.screenWidth = 1600, .screenHeight = 900, .dpi = 321}));
}

TEST(Device, TheAppRectangleIsTheScreenCutToWholeUnits) {
    // At a scale of 800 / 600 the screen shows 960 units across, 80 beyond each side; the
    // rectangle takes 79 of them, and 800 + 2 * 79 is 958.
    EXPECT_EQ(appEdgesOf({800, 600}, {1280, 800}).appRect, (Rect{-79, 0, 958, 600}));
    EXPECT_EQ(appEdgesOf({800, 600}, {1024, 768}).appRect, (Rect{0, 0, 800, 600}));
    EXPECT_EQ(appEdgesOf({1024, 768}, {600, 1001}).appRect, (Rect{0, -469, 1024, 1706}));
    // A screen this wide is filled by height, so rounding must not move the 768.
    for (double height = 480; height < 2200; ++height) {
        ASSERT_EQ(appEdgesOf({1024, 768}, {4000, height}).appRect.height, 768) << height;
    }
}

} // namespace
} // namespace tv::hub
