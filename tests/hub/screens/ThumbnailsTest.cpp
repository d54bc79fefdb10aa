/*
 * Checks that each chapter of the catalogue names a picture of its own, that the clip library
 * holds it, and that nothing in it or in its children plays through more than one frame.
 */
#include "hub/store/Catalogue.hpp"
#include "tests/hub/HubFixture.hpp"

#include <set>

namespace tv::hub {
namespace {

using ThumbnailsTest = test::HubFixture;

bool moves(DisplayObject& object) {
    const MovieClip* clip = object.asClip();
    return (clip != nullptr && clip->isPlaying() && clip->totalFrames() > 1) ||
           std::ranges::any_of(object.children(), [](const auto& child) { return moves(*child); });
}

// The grid shows an empty card for a picture that it lacks, and says nothing.
TEST_F(ThumbnailsTest, EveryTileHasAStillPictureOfItsOwn) {
    // The set drops repeats, so two chapters with the same picture would leave the count short.
    std::set<std::string> pictures = {"AlsoPlay_0", "AlsoPlay_1", "AlsoPlay_2"};
    for (const Value& record : loadCatalogue(folder.path())) {
        pictures.insert(record["thumb"].asString());
    }
    EXPECT_EQ(pictures.size(), chapterCount + 3);

    launch();
    for (const std::string& picture : pictures) {
        ASSERT_TRUE(clipLibrary().has(picture)) << picture;
        EXPECT_FALSE(moves(*makeClip(picture))) << picture;
    }
}

} // namespace
} // namespace tv::hub
