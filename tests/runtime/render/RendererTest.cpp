/*
 * Checks the renderer by its pixels, mostly by reaching the same picture in two ways and asking
 * for exact equality. One way is the path under test, such as several threads, a repaint of
 * changes only or a turned picture; the other is a plainer one, such as strips, a fresh renderer
 * or a loop over single samples. Other tests build a DrawList to ask which pixels a frame would
 * still have to draw, without painting it. Scenes come from clips written in each test, which take
 * their pictures from one shared SVG file. Where two results are compared, a further check often
 * makes sure that they are not both blank.
 */
#include "runtime/render/Renderer.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/render/Painter.hpp"
#include "runtime/render/Picture.hpp"
#include "tests/runtime/EngineFixture.hpp"

#include <numbers>
#include <set>

namespace tv {
namespace {

struct RendererTest : test::EngineFixture {
    void SetUp() override { addFile("art/a.svg", art); }

    // The word in braces is filled from the attribute of the same name where a clip uses the
    // picture, so one drawing serves in several colours. The gradient is defined after the shape
    // that uses it, so references must also work forwards. The last picture marks the corners of a
    // 60 by 60 square and leaves most of it clear, which suits the test of skipped samples.
    static constexpr const char* art = R"(<svg>
          <rect id="wide" width="5000" height="900" fill='url(#sky)'/>
          <linearGradient id="sky"><stop stop-color="#00f"/><stop offset="1" stop-color="#f00"/></linearGradient>
          <g id="pair" fill="{coat}"><g opacity=".99"><rect x="-40" width="30" height="30"/></g></g>
          <clipPath id="upper"><rect x="10" width="30" height="20"/></clipPath>
          <g id="clipped" clip-path='url(#upper)'><rect x="10" width="30" height="40" fill="#f0f"/></g>
          <g id="ring"><circle cx="30" cy="30" r="24" fill="none" stroke="#0c0" stroke-width="10"/></g>
          <g id="corners"><rect width="2" height="2" fill="#f00"/><rect x="58" y="58" width="2" height="2" fill="#00f"/>
            <path d="M0.5 59.5 L59.5 0.5" stroke="#0f0" stroke-width="0.5"/><rect x="58" width="2" height="2" fill="#ff0" fill-opacity=".5"/></g>
        </svg>)";

    // The pixels that the list's pictures want and are not drawn yet.
    static std::int64_t missingPixels(const DrawList& list) {
        std::int64_t pixels = 0;
        for (const DrawItem& item : list.items()) {
            // The item's box on the canvas is mapped into the raster's own coordinates. The margin
            // of 2 takes in the pixels around the edge, so that a picture counts as ready only
            // when they are drawn too.
            pixels += item.raster->missingPixels(
                PixelBox::around(item.toRaster.apply(item.box.rect())).grown(2));
        }
        return pixels;
    }

    // What a renderer's next frame on that canvas would list.
    static DrawList nextFrame(const Renderer& renderer, const DisplayObject& scene,
                              const Canvas& canvas) {
        // Only the canvas's box is used here, and nothing is painted on it. The transform is put
        // together from the stage's and the scene's own, because add() is given the scene's whole
        // way to the canvas.
        DrawList list(Sharpness::Live);
        list.add(scene, renderer.stageToCanvas(canvas.box) * scene.matrix(), canvas.box);
        return list;
    }

    static constexpr const char* paints = R"(<clip id="scene">
      <rect width="1024" height="768" fill="#000"/>
      <group alpha="0.5"><rect width="20" height="20" fill="#f00"/><rect width="20" height="20" fill="#0f0"/></group>
      <group x="30" tint="#00f" tintAmount="0.5"><rect width="20" height="20" radius="2" fill="#f00"/></group>
      <group x="60"><rect width="40" height="40" fill="#fff"/><rect mask="true" width="40" height="40" radius="20"/></group>
      <art src="a.svg#pair" coat="#ff0" x="200" scaleX="-1"/>
      <art src="a.svg#pair" coat="#0ff" x="300" y="50" rotation="90"/>
      <art src="a.svg#clipped" x="400" scaleX="-1"/>
      <art src="a.svg#clipped" x="400" y="100" scaleY="-1"/>
    </clip>)";
};

TEST_F(RendererTest, PaintIsFadedTintedMaskedAndMirrored) {
    addClips(paints);
    show("scene");
    const Image picture = Renderer::screenshot(engine);
    // The first point lies on red under green in a group of alpha 0.5. The group is faded as a
    // whole, so green hides red and then gives 255 * 0.5, about 0x80; fading each part alone would
    // let some red through. The pair's inner opacity of .99 gives 255 * .99, about 0xfc. Its
    // rectangle spans x -40 to -10, so mirrored at 200 it covers 210 to 240: 225 is yellow, and
    // 175, where it would be unmirrored, stays black.
    const std::tuple<int, int, std::uint32_t> cases[] = {
        {10, 10, 0x008000},  {40, 10, 0x800080},  {80, 20, 0xffffff},  {61, 1, 0x000000},
        {225, 15, 0xfcfc00}, {175, 15, 0x000000}, {285, 25, 0x00fcfc}, {375, 10, 0xff00ff},
        {375, 30, 0x000000}, {425, 90, 0xff00ff}, {425, 70, 0x000000}};
    for (const auto& [x, y, expected] : cases) {
        // Each channel is compared by itself, with room for rounding. Compared as one number, a
        // difference of 1 in red would count as 65536.
        for (const int shift : {0, 8, 16}) {
            EXPECT_NEAR(picture.at(x, y) >> shift & 255, expected >> shift & 255, 2)
                << x << "," << y;
        }
    }
}

// A whole 4K picture is shared among threads; strips of it, each a canvas of its own, are each
// painted by one.
TEST_F(RendererTest, ALargeRepaintGivesTheSamePixelsOnSeveralThreadsAsOnOne) {
    addClips(std::string(paints) + R"(<clip id="large">
      <art src="a.svg#wide" scale="0.2"/>
      <use clip="scene"/><text value="Große Worte" x="500" y="20" width="300" size="40" color="#fff"/>
      <art src="a.svg#pair" coat="#f80" x="600" y="300" scale="4.3" rotation="33" alpha="0.6"/>
      <art src="a.svg#clipped" x="700" y="500" scale="2.7" rotation="-71"/>
    </clip>)");
    MovieClip& large = show("large");
    // The stage of 1024 by 768 is stretched to fill the canvas: 3840 / 1024 is 3.75 and 2160 / 768
    // is 2.8125.
    const Matrix transform = Matrix::scaling(3.75, 2.8125);
    const PixelBox whole{0, 0, 3840, 2160};
    const Image shared = paintAlone(large, transform, whole, Sharpness::Best);
    for (int top = 0; top < whole.bottom; top += 540) {
        const PixelBox strip{0, top, whole.right, top + 540};
        const Image alone = paintAlone(large, transform, strip, Sharpness::Best);
        // The strips start at rows 0, 540, 1080 and 1620. The pixels of the whole lie row after
        // row, so the second strip is compared from pixel 540 * 3840 = 2073600 on. The offset is
        // widened before it is multiplied.
        ASSERT_TRUE(std::equal(alone.pixels.begin(), alone.pixels.end(),
                               shared.pixels.begin() + static_cast<std::ptrdiff_t>(top) * 3840))
            << "from row " << top;
    }
    // Two blank pictures would be equal as well, so two places must differ.
    EXPECT_NE(shared.at(2250, 843), shared.at(10, 10));
}

// A scene that comes into view draws its pictures on a few threads. The second scene is the first
// with pictures of its own, told apart by a word that changes no pixel, so that they are drawn
// afresh.
TEST_F(RendererTest, PicturesDrawnOnSeveralThreadsHaveThePixelsOfOne) {
    std::string copy = art;
    // The inserted text is 10 characters long and pushes the match to at + 10. The search goes on
    // from at + 16, beyond it; from any place up to at + 10 it would find the same id again and
    // never end.
    for (std::size_t at = copy.find(" id="); at != std::string::npos;
         at = copy.find(" id=", at + 16)) {
        copy.insert(at, R"( class="b")");
    }
    addFile("art/b.svg", copy);
    const auto scene = [](const std::string& file) {
        // The clip is named after its file, so show() below picks the scene by the file's name.
        return R"(<clip id=")" + file + R"(">
          <art src=")" +
               file + R"(#wide" scale="0.3"/>
          <art src=")" +
               file + R"(#ring" x="100" y="40" scale="9"/>
          <art src=")" +
               file + R"(#corners" x="700" y="200" scale="8" rotation="20"/>
          <art src=")" +
               file + R"(#clipped" x="300" y="400" scale="6" alpha="0.8"/>
          <art src=")" +
               file + R"(#pair" coat="#f80" x="900" y="500" scale="5" rotation="-40"/>
        </clip>)";
    };
    addClips(scene("a.svg") + scene("b.svg"));
    const PixelBox box{0, 0, 1440, 1080};
    const Matrix transform = Matrix::scaling(1.40625, 1.40625);
    // The limit has to be set before each painting. Both scenes are painted for the first time
    // here, so neither finds its pictures drawn already by the other.
    limitPaintThreads(1);
    const Image one = paintAlone(show("a.svg"), transform, box, Sharpness::Live);
    limitPaintThreads(4);
    const Image several = paintAlone(show("b.svg"), transform, box, Sharpness::Live);
    EXPECT_TRUE(one == several);
    // The wide picture alone covers all 1440 columns and about 900 * 0.3 * 1.40625 = 380 rows,
    // some 547,000 pixels, so a scene that was left mostly undrawn fails here.
    EXPECT_GT(std::ranges::count_if(one.pixels, [](auto pixel) { return pixel != 0; }), 500'000);
}

// Opaque parts hide what lies under them, and what rests is copied run by run: none of that may
// change a pixel.
TEST_F(RendererTest, ASceneIsItsPartsPaintedAloneAndLaidOverEachOther) {
    addClips(R"(<clip id="scene">
      <art src="a.svg#wide" scale="0.1" x="-5" y="3"/>
      <art src="a.svg#pair" coat="#f80" x="130" y="20" scale="3" rotation="33" alpha="0.6"/>
      <art src="a.svg#ring" x="60" y="10" scale="2"/>
      <group crop="70 30 40 60"><art src="a.svg#pair" coat="#00f" x="110" y="20" scale="4"/></group>
      <art src="a.svg#corners" x="150" y="40" scale="1.5" rotation="-71" tint="#f0f" tintAmount="0.3"/>
      <rect x="20" y="60" width="50" height="30" fill="#123456"/>
      <art src="a.svg#ring" x="35" y="45" scale="1.3" alpha="0.8"/>
      <text value="Über" x="10" y="5" width="120" size="30" color="#fff"/>
    </clip>)");
    MovieClip& scene = show("scene");
    const Matrix transform = Matrix::scaling(1.7, 1.7);
    const PixelBox box{0, 0, 400, 200};
    // Where nothing opaque lies, the background shows.
    constexpr std::uint32_t background = 0xff2a1430;
    Image laid(box.width(), box.height());
    std::ranges::fill(laid.pixels, background);
    // The children come from back to front, and each is blended over what the earlier ones left. A
    // part is painted with its own matrix after the scene's transform, on a clear canvas of the
    // same box, so its pixels line up with those of the whole.
    for (const Ref<DisplayObject>& part : scene.children()) {
        const Image alone = paintAlone(*part, transform * part->matrix(), box, Sharpness::Best);
        // The image has no gaps between its rows, so all of it can be blended as one long row. The
        // empty shade adds no fading or tint, since the part was painted with its own.
        blendRow(laid.pixels.data(), alone.pixels.data(), static_cast<int>(laid.pixels.size()), {});
    }
    Image whole(box.width(), box.height());
    DrawList list(Sharpness::Best);
    list.add(scene, transform, box);
    // The box is handed over as a list of one area, so the whole canvas is painted in one go, over
    // the same background that the parts were laid on.
    paintAreas(list, whole.canvas(), {&box, 1}, background);
    ASSERT_TRUE(whole == laid);
    EXPECT_NE(whole.at(150, 60), whole.at(150, 140));
}

TEST(BlendTest, OneColourIsLaidAsARowOfItWouldBe) {
    const std::uint32_t colors[] = {0xff123456, 0x80402010, 0x01010101, 0};
    const Shade shades[] = {{}, {128, 256, 0}, {256, 100, 0x00ff8000}, {40, 0, 0x0000ff00}};
    for (const std::uint32_t color : colors) {
        for (const Shade& shade : shades) {
            // The lengths lie on both sides of 4, 8 and 16, so whole blocks and leftovers are both
            // met. The rows hold 20 pixels, so at least the last one lies beyond the count and
            // must stay as it was; a count of 0 must change nothing.
            for (int count = 0; count <= 19; ++count) {
                std::vector<std::uint32_t> expected(20);
                for (std::size_t i = 0; i < expected.size(); ++i) {
                    // Every third pixel is clear and the others all differ, such as 0x9f7f3f1e at
                    // index 1, so a result that lands in the wrong place shows.
                    expected[i] = i % 3 == 0 ? 0 : 0x9f7f3f1f - static_cast<std::uint32_t>(i);
                }
                std::vector<std::uint32_t> laid = expected;
                const std::vector<std::uint32_t> row(count, color);
                blendRow(expected.data(), row.data(), count, shade);
                blendColor(laid.data(), count, color, shade);
                ASSERT_EQ(laid, expected) << std::hex << color << " " << std::dec << count;
            }
        }
    }
}

// Each sample that the painter leaves out must be one that mixes clear pixels only.
TEST_F(RendererTest, ATurnedPictureHasThePixelsOfSamplingAllOfIt) {
    addClips(R"(<clip id="scene"><art src="a.svg#corners"/></clip>)");
    DisplayObject& art = *show("scene").children().front();
    const PixelBox box{0, 0, 300, 300};
    // What only zooms is sampled too, from borrowed pixels, its rows along rows of the raster.
    const std::tuple<double, double, Sharpness> turns[] = {
        {33, 1.7, Sharpness::Best}, {-71, 0.6, Sharpness::Best},  {90, 2.3, Sharpness::Best},
        {179, 1, Sharpness::Best},  {12.5, 3.1, Sharpness::Best}, {-135, 1.2, Sharpness::Best},
        {45, 2.9, Sharpness::Best}, {-2, 4, Sharpness::Best},     {0, 2.7, Sharpness::Any},
        {0, 0.45, Sharpness::Any}};
    for (const auto& [degrees, scale, sharpness] : turns) {
        const double turn = degrees * std::numbers::pi / 180;
        // A turn and a zoom about the picture's origin, which is then moved to the middle of the
        // 300 by 300 box.
        const Matrix transform{scale * std::cos(turn),
                               scale * std::sin(turn),
                               -scale * std::sin(turn),
                               scale * std::cos(turn),
                               150,
                               150};
        DrawList list(sharpness);
        list.add(art, transform, box);
        ASSERT_EQ(list.items().size(), 1U);
        const DrawItem& item = list.items().front();
        // The loop below imitates sampling only. If the painter chose another way to draw the
        // item, the comparison would say nothing about skipped samples.
        ASSERT_EQ(item.kind, DrawItem::Kind::Sample);
        // The loop reads the raster's pixels directly, so all of them have to be drawn first.
        item.raster->draw(item.raster->box());
        const Canvas& source = item.raster->canvas();
        // Fixed point with 16 bits of fraction: 1.5 becomes 98304.
        const auto fixed = [](double value) { return std::llround(value * 65536); };
        Image all(box.width(), box.height());
        for (int y = item.box.top; y < item.box.bottom; ++y) {
            const Point start = item.toRaster.apply(Point{0.5, y + 0.5});
            for (int x = item.box.left; x < item.box.right; ++x) {
                // Taking off 0.5 goes from a pixel's centre to its index, and taking off the box's
                // corner makes that an offset into the source. The step is rounded before it is
                // multiplied by x, which gives the same as adding it x times; rounding the product
                // instead could differ in the last bits.
                const std::int64_t u =
                    fixed(start.x - 0.5 - source.box.left) + fixed(item.toRaster.a) * x;
                const std::int64_t v =
                    fixed(start.y - 0.5 - source.box.top) + fixed(item.toRaster.b) * x;
                // A sample counts only if it has a neighbour to the right and one below inside the
                // raster, hence the width and height less one. The check is made in 64 bits,
                // before the values are narrowed to 32.
                if (u >= 0 && v >= 0 && u < fixed(source.box.width() - 1) &&
                    v < fixed(source.box.height() - 1)) {
                    std::uint32_t pixel = 0;
                    sampleRow(&pixel, 1, source.pixels, source.stride, static_cast<std::int32_t>(u),
                              static_cast<std::int32_t>(v), 0, 0);
                    blendRow(&all.pixels[static_cast<std::size_t>(y) * all.width + x], &pixel, 1,
                             item.shade);
                }
            }
        }
        const Image painted = paintAlone(art, transform, box, sharpness);
        EXPECT_TRUE(painted == all) << degrees << " degrees";
        EXPECT_GT(std::ranges::count_if(all.pixels, [](auto pixel) { return pixel != 0; }), 0);
    }
}

TEST_F(RendererTest, RepaintingWhatChangedGivesTheSamePixelsAsRepaintingAll) {
    addClips(R"(<clip id="scene" length="40">
      <art src="a.svg#wide" x="1:0 10:0 20:-3500"/>
      <art name="a" src="a.svg#pair" coat="#ff0" x="1:100 40:300" y="100" rotation="1:0 40:200"/>
      <art name="b" src="a.svg#pair" coat="#0f0" x="250" y="90" scale="1:1 25:3" frames="1-35"/>
      <group alpha="1:1 30:0.2" x="400"><rect width="90" height="90"/><text name="t" width="90" color="#fff"/></group>
      <group y="300"><rect width="400" height="99" fill="#fff"/><rect mask="true" x="1:0 40:99" width="99" height="99" radius="50"/></group>
      <stop at="40"/>
    </clip>)");
    MovieClip& scene = show("scene");
    Image kept(1100, 700);
    Renderer renderer(engine);
    for (int frame = 1; frame < 50; ++frame) {
        // The text changes up to frame 33, and the clip stops at 40. After that nothing moves,
        // which the last check of the test relies on.
        scene.text("t").setText(std::min(frame, 33));
        // Swapped while both still exist, since b leaves after frame 35. A change of order alone
        // must also cause a repaint.
        if (frame == 30) {
            scene.swapChildren(scene.child("a"), scene.child("b"));
        }
        renderer.render(kept.canvas());
        Image fresh(kept.width, kept.height);
        // A new renderer knows of no earlier frame and a new image holds none, so this paints
        // everything. The kept pair has to reach the same pixels from what it painted before.
        Renderer(engine).render(fresh.canvas());
        ASSERT_TRUE(kept == fresh) << "on frame " << frame;
        tick();
    }
    // A scene at rest gives no areas to repaint.
    EXPECT_THAT(renderer.render(kept.canvas()), testing::IsEmpty());
}

// What lies just beyond the window is drawn in spare time, so that a pan finds it ready; what lies
// farther away is left until it comes near.
TEST_F(RendererTest, SpareTimeDrawsWhatAPanIsAboutToShow) {
    addClips(R"(<clip id="scene">
      <art src="a.svg#wide" scale="0.4"/>
      <art src="a.svg#ring" x="1100" y="50"/><art src="a.svg#corners" x="2300" y="50"/>
    </clip>)");
    MovieClip& scene = show("scene");
    Image kept(1024, 768);
    Renderer renderer(engine);
    const auto notReady = [&] { return nextFrame(renderer, scene, kept.canvas()).ahead().size(); };
    renderer.render(kept.canvas());
    // The wide picture is 5000 * 0.4 = 2000 across and runs on past the window's 1024, and the
    // ring begins at 1100, just beyond it. The corners at 2300 are too far away to be listed.
    EXPECT_EQ(notReady(), 2U);
    // Each call does a share of the waiting work, and false says that none is left.
    while (engine.useIdleTime()) {
    }
    EXPECT_EQ(notReady(), 0U);
    scene.x = -1100;
    tick();
    renderer.render(kept.canvas());
    // The pan brings the corners to 2300 - 1100 = 1200, now just beyond the right edge. The ring
    // and the rest of the wide picture were drawn ahead and are not listed again.
    EXPECT_EQ(notReady(), 1U);
    while (engine.useIdleTime()) {
    }
    EXPECT_EQ(notReady(), 0U);
    Image fresh(kept.width, kept.height);
    Renderer(engine).render(fresh.canvas());
    EXPECT_TRUE(kept == fresh);
}

// Pixels are also drawn between frames, for a hit test or a bitmap. When the pictures' budget is
// full, that must not throw away what the screen shows, or each frame draws it all again.
TEST_F(RendererTest, DrawingBetweenFramesKeepsThePixelsThatTheScreenShows) {
    addClips(R"(<clip id="scene">
      <art src="a.svg#wide" scale="0.9"/><art src="a.svg#ring" x="10" y="10"/>
    </clip>)");
    MovieClip& scene = show("scene");
    Image window(3840, 2160);
    Renderer renderer(engine);
    renderer.render(window.canvas());
    // The test means something only if the pictures hold a lot: more than 32 MiB, which is
    // 33,554,432 bytes.
    ASSERT_GT(Raster::totalBytes(), std::size_t{32} << 20);
    tick();
    const DisplayObject& ring = *scene.children().back();
    // Painted outside the renderer and at a scale of its own, so the ring needs pixels that the
    // frame did not draw.
    paintAlone(ring, Matrix::scaling(5, 5), {0, 0, 300, 300}, Sharpness::Any);
    EXPECT_EQ(missingPixels(nextFrame(renderer, scene, window.canvas())), 0);
}

// While a picture zooms, the pixels that it will want next are listed to be drawn in spare time,
// so that only the frames that start it have to draw any.
TEST_F(RendererTest, AZoomFindsThePixelsThatItWantsNextReady) {
    addClips(R"(<clip id="scene"><art src="a.svg#ring" x="300" y="200"/></clip>)");
    MovieClip& scene = show("scene");
    DisplayObject& ring = *scene.children().front();
    const PixelBox box{0, 0, 1024, 768};
    Image image(box.width(), box.height());
    DrawList list(Sharpness::Live);
    int framesThatDrew = 0;
    std::set<double> scales;
    for (double scale = 3; scale > 0.5; scale *= 0.97) {
        ring.scaleX = ring.scaleY = scale;
        list.clear();
        list.add(scene, scene.matrix(), box);
        // This has to be asked before paintAreas(), which draws the pixels that are missing.
        framesThatDrew += missingPixels(list) > 0 ? 1 : 0;
        for (const DrawItem& item : list.items()) {
            scales.insert(item.raster->scale().x);
        }
        paintAreas(list, image.canvas(), {&box, 1}, 0);
        // Does what spare time would do: draws each area listed ahead, at the scale that it is
        // listed with, before the next and smaller size comes.
        for (const DrawList::Ahead& ahead : list.ahead()) {
            ahead.picture->rasterAt(ahead.scale).draw(ahead.area);
        }
        Picture::endFrame();
        tick();
    }
    // The zoom from 3 down to 0.5 in steps of 0.97 takes 59 frames, and only two of them may draw.
    EXPECT_EQ(framesThatDrew, 2);
    // Without this, one raster shrunk for the whole zoom would pass as well.
    EXPECT_GE(scales.size(), 6U);
}

TEST_F(RendererTest, WildScalesAndPositionsLeaveNothingBehind) {
    addClips(R"(<clip id="scene">
      <art src="a.svg#pair" coat="#ff0"/><rect width="9" height="9"/><text value="Hi" width="90"/>
    </clip>)");
    MovieClip& scene = show("scene");
    Image kept(200, 150);
    Renderer renderer(engine);
    renderer.render(kept.canvas());
    const Image atRest = kept;
    for (const double wild : {0.0, 1e-7, -40.0, 1e5, -3e9, 1e300, HUGE_VAL, std::nan("")}) {
        for (double* property : {&scene.x, &scene.scaleX, &scene.scaleY, &scene.rotation}) {
            // One property at a time goes wild and gets its usual value back, so each case starts
            // from a sound scene. A scale of 0 is the awkward one among the finite values: its
            // matrix cannot be inverted.
            const double usual = std::exchange(*property, wild);
            renderer.render(kept.canvas());
            // Finding what lies under the pointer has to cope with the wild value too, so it is
            // asked before the value is put back.
            engine.pointerMove({1, 1});
            *property = usual;
        }
    }
    for (int frame = 0; frame < 10; ++frame) {
        renderer.render(kept.canvas());
        tick();
    }
    EXPECT_TRUE(kept == atRest);
}

TEST_F(RendererTest, AnObjectIsDrawnIntoABitmapThatSurvivesAsPng) {
    addClips(R"(<clip id="scene"><art src="a.svg#pair" coat="#f0f" x="40"/></clip>)");
    // The area is 20 by 10 at twice the size, so the image is 40 by 20. Its pixel (10, 5) shows x
    // 25 of the clip, inside the rectangle that the shift of 40 puts at 0 to 30; pixel (30, 5)
    // shows x 35, which is clear.
    const Image image = drawToImage(*makeClip("scene"), {20, 0, 20, 10}, 2);
    EXPECT_EQ(image.width, 40);
    EXPECT_GT(image.at(10, 5), 0xf0000000);
    EXPECT_EQ(image.at(30, 5), 0U);
    const std::string png = image.toPng();
    EXPECT_TRUE(Image::fromPng(png) == image);
    // The image has 40 * 20 = 800 pixels, one more than this limit allows. A file cut in half must
    // be refused as well, not read in part.
    EXPECT_FALSE(Image::fromPng(png, 799));
    EXPECT_FALSE(Image::fromPng(png.substr(0, png.size() / 2)));
}

} // namespace
} // namespace tv
