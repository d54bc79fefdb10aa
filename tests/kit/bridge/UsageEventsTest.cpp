/*
 * Checks that Hub::logUsageEvent goes to the PackageStatics published in the context, whether or
 * not usePackage has been called. An event sent before anything is published is dropped, and none
 * reaches the package object, whose lines would show up in news().
 */
#include "KitFixture.hpp"
#include "contract/PackageStatics.hpp"

namespace tv::kit {
namespace {

struct RecordingStatics : PackageStatics {
    void logUsageEvent(const std::string& name, const EventProperties& props) override {
        std::string line = name;
        for (const auto& [key, value] : props) {
            line += " " + key + "=" + value;
        }
        told.push_back(line);
    }
    Lines told;
};

struct UsageEventsTest : KitFixture, Hub {};

TEST_F(UsageEventsTest, GoToTheHubsClientAndNotToThePackageObjectEvenBeforeTheHandOver) {
    Hub::logUsageEvent("without a hub");
    RecordingStatics hub;
    context().publish(PackageStatics::publishedName, hub);
    Hub::logUsageEvent("Date 2 - Win", {{"stars", "3"}});
    usePackage(*this);
    Hub::logUsageEvent("View Date 2");
    EXPECT_EQ(hub.told, (Lines{"Date 2 - Win stars=3", "View Date 2"}));
    EXPECT_EQ(news(), Lines{});
}

} // namespace
} // namespace tv::kit
