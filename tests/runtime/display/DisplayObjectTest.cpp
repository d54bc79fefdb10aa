/*
 * Checks the display tree from three sides: the way events travel through it, the notices sent
 * when a subtree joins or leaves the stage, and the geometry behind bounds and hit tests. Handlers
 * in these tests change the tree or the event while it is being delivered. Most results are read
 * from the words that the fixture's listeners leave behind.
 */
#include "runtime/display/Shape.hpp"
#include "runtime/render/Image.hpp"
#include "tests/runtime/EngineFixture.hpp"

namespace tv {
namespace {

using DisplayObjectTest = test::EngineFixture;

TEST_F(DisplayObjectTest, EventsAreCapturedThenBubbleAndStopInBothWays) {
    Sprite& parent = stage.addChild(make<Sprite>());
    Sprite& child = parent.addChild(make<Sprite>());
    // Looked up at each call, so giving it a new value changes what the listener already on the
    // parent does.
    std::function<void(Event&)> interfere = [](Event&) {};
    stage.addEventListener("ping", note("bubbled"));
    stage.addEventListener("ping", note("captured"), true);
    parent.on("ping", &owner, [&](Event& event) { interfere(event); });
    const Listener twice = note("parent");
    parent.addEventListener("ping", twice);
    // Adding the same listener twice has no effect, so "parent" is heard once for each event.
    parent.addEventListener("ping", twice);

    child.dispatchEvent("ping", true);
    EXPECT_EQ(takeHeard(), "captured parent bubbled ");
    // Without bubbling the event still passes the stage on its way down, but the parent's ordinary
    // listeners stay silent.
    child.dispatchEvent("ping");
    EXPECT_EQ(takeHeard(), "captured ");
    // This lets the parent's other listeners finish and keeps the event from the stage. The
    // immediate form below also skips those that were added to the parent after this one.
    interfere = &Event::stopPropagation;
    child.dispatchEvent("ping", true);
    EXPECT_EQ(takeHeard(), "captured parent ");
    interfere = &Event::stopImmediatePropagation;
    child.dispatchEvent("ping", true);
    EXPECT_EQ(takeHeard(), "captured ");
}

TEST_F(DisplayObjectTest, AMethodIsTheSameListenerEachTimeItIsNamed) {
    struct Counter : Object {
        void count() { ++calls; }
        int calls = 0;
    } first, second;
    stage.on("ping", &first, &Counter::count);
    stage.on("ping", &first, &Counter::count);
    stage.on("ping", &second, &Counter::count);
    stage.dispatchEvent("ping");
    // The object and the method together identify a listener: this finds the one added above and
    // leaves the second object's alone.
    stage.off("ping", &first, &Counter::count);
    stage.dispatchEvent("ping");
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 2);
}

TEST_F(DisplayObjectTest, StageNoticesReachASubtreeOnceEvenIfAHandlerRemovesAnAncestor) {
    // Holds the subtree while it is off the stage, since the leaf is only a plain reference into
    // it.
    const Ref<Sprite> top = make<Sprite>();
    Sprite& leaf = top->addChild(make<Sprite>()).addChild(make<Sprite>());
    leaf.addEventListener(event::addedToStage, note("added"));
    leaf.on(event::removedFromStage, &owner, [&] {
        // The notice has to come while the leaf can still reach its stage, or "late" is written.
        heard += leaf.stage() != nullptr ? "removed " : "late ";
        // Removes the ancestor again in the middle of its own removal, which must not send a
        // second notice.
        top->removeFromParent();
    });
    stage.addChild(top);
    // The object is already there, so no second "added" follows.
    stage.addChild(top);
    top->removeFromParent();
    EXPECT_EQ(heard, "added removed ");
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(DisplayObjectTest, ASubtreeThatAHandlerPutsBackEndsUpKnowingThatItIsOnTheStage) {
    Sprite& refuge = stage.addChild(make<Sprite>());
    Sprite& top = stage.addChild(make<Sprite>());
    Sprite& leaf = top.addChild(make<Sprite>());
    leaf.addEventListener(event::addedToStage, note("added"));
    leaf.addEventListener(event::removedFromStage, note("removed"));
    top.on(event::removedFromStage, &owner, [&] {
        // Taken off first, so that it acts on one removal only.
        top.off(event::removedFromStage, &owner);
        refuge.addChild(top);
    });
    top.removeFromParent();
    // The leaf must hear the two in this order, so that the last word it gets agrees with where it
    // is.
    EXPECT_EQ(heard, "removed added ");
}

TEST_F(DisplayObjectTest, BoundsAndPointsFollowEveryTransform) {
    Sprite& parent = stage.addChild(make<Sprite>());
    parent.moveTo({100, 50});
    parent.setScale(2);
    Shape& bar = parent.addChild(make<Shape>());
    bar.drawRect({0, 0, 40, 10}, {Color::rgb(0)});
    bar.rotation = 90;
    bar.pivot = {10, 0};
    // Less the pivot, the bar spans -10 to 30 by 0 to 10. Turned by 90 degrees that is -10 to 0
    // across and -10 to 30 down; doubled and moved by (100, 50) it is 80 to 100 and 30 to 110.
    EXPECT_EQ(PixelBox::nearest(bar.stageBounds()), (PixelBox{80, 30, 100, 110}));
    EXPECT_NEAR(bar.stageToLocal({90, 110}).x, 40, 1e-9);
    bar.rotation = 0;
    bar.setWidth(80);
    // The width of 80 is in the parent's units, and the parent's scale doubles it.
    EXPECT_DOUBLE_EQ(parent.width(), 160);
}

TEST_F(DisplayObjectTest, OnlyTheBoxTestSeesTheHoleInARing) {
    addFile("art/ring.svg", R"(<svg><circle id="ring" r="40" fill="none" stroke="#000"
                                            stroke-width="10"/></svg>)");
    addClips(R"(<clip id="scene"><art name="ring" src="ring.svg#ring" x="200" y="200"/>
                <rect name="dart" width="6" height="6" x="197" y="197"/></clip>)");
    const MovieClip& scene = show("scene");
    DisplayObject& dart = scene.child("dart");
    const DisplayObject& ring = scene.child("ring");
    // The stroke covers distances of 35 to 45 from the centre. The dart sits within 3 of it on
    // each side, so the boxes overlap and the pixels do not.
    EXPECT_TRUE(dart.hitTestBox(ring));
    EXPECT_FALSE(dart.hitTestPixels(ring));
    EXPECT_FALSE(ring.hitTestShape({200, 200}));
    // The dart now spans 231 to 237 and reaches the stroke, which begins at 235.
    dart.x += 34;
    EXPECT_TRUE(dart.hitTestPixels(ring));
    EXPECT_TRUE(ring.hitTestShape({240, 200}));
}

} // namespace
} // namespace tv
