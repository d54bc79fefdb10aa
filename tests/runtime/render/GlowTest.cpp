#include "runtime/render/Raster.hpp"
#include "runtime/render/Renderer.hpp"
#include "tests/runtime/EngineFixture.hpp"

namespace tv {
namespace {

// A blue figure of a head and a body, over white, glowing red from its clip file.
struct GlowTest : test::EngineFixture {
    void SetUp() override {
        addFile("art/figure.svg", R"(<svg>
          <circle id="head" r="30" fill="#00f"/>
          <rect id="body" x="-40" width="80" height="140" fill="#00f"/>
        </svg>)");
        addClips(R"(<clip id="figure">
            <art src="figure.svg#head"/><art src="figure.svg#body" y="35"/>
          </clip>
          <clip id="scene">
            <rect width="1024" height="768" fill="#fff"/>
            <use name="walker" clip="figure" x="300" y="200" scale="2" glow="#f00" glowRadius="10"/>
          </clip>)");
        walker = &show("scene").child("walker");
    }

    // How red a pixel of the screen is: 0 for white, 255 for pure red.
    static int redness(const Image& picture, int x, int y) {
        return 255 - (picture.at(x, y) >> 8 & 255);
    }

    DisplayObject* walker = nullptr;
};

TEST_F(GlowTest, ASoftHaloHugsTheOutlineAndGoesWithoutATrace) {
    ASSERT_TRUE(walker->glow);
    EXPECT_EQ(walker->glow->radius, 10);
    const Image on = Renderer::screenshot(engine);
    // The body's right edge stands at x 380, from y 270 to 550: twenty pixels of halo beyond it.
    const std::vector<int> across = {redness(on, 382, 400), redness(on, 390, 400),
                                     redness(on, 392, 400), redness(on, 402, 400)};
    EXPECT_GT(across[0], 160) << "close to the edge";
    EXPECT_TRUE(std::ranges::is_sorted(across, std::greater<>())) << "fading outwards";
    EXPECT_GT(across[2], 10);
    EXPECT_EQ(across[3], 0) << "nothing beyond its reach";
    EXPECT_GT(redness(on, 300, 136), 120) << "round the head too";
    EXPECT_EQ(on.at(300, 400) & 0xffffff, 0x0000ffU) << "not a tint";
    EXPECT_EQ(engine.pointer().targetAt({385, 400}).path(), "") << "a halo takes no touches";

    const std::size_t pixels = Raster::totalBytes();
    walker->glow.reset();
    const Image off = Renderer::screenshot(engine);
    EXPECT_EQ(redness(off, 382, 400), 0);
    walker->glow = Glow{Color::rgb(0xff0000), 10};
    EXPECT_TRUE(Renderer::screenshot(engine) == on);
    EXPECT_EQ(Raster::totalBytes(), pixels) << "made once";

    walker->scaleX = -2; // Turned round, the halo turns with it.
    const Image turned = Renderer::screenshot(engine);
    EXPECT_GT(redness(turned, 218, 400), 160);
    EXPECT_EQ(redness(turned, 197, 400), 0);
}

} // namespace
} // namespace tv
