/*
 * Drags a card with simulated pointer events and checks where it ends up and which signals are
 * sent. The card lies in a board that is moved and scaled, so distances on the stage have to be
 * turned into the board's units. A press on the card starts the drag with whatever options the
 * test has set by then, and the signals write words into the fixture's string.
 */
#include "runtime/input/Drag.hpp"
#include "runtime/display/Shape.hpp"
#include "tests/runtime/EngineFixture.hpp"

namespace tv {
namespace {

// A card of 100 by 100 at (100, 100) in a board that is moved and doubled.
struct DragTest : test::EngineFixture {
    DragTest() {
        board.moveTo({50, 0});
        board.setScale(2);
        card.moveTo({100, 100});
        card.addChild(make<Shape>()).drawRect({0, 0, 100, 100}, {Color::rgb(0xff)});
        card.on(event::press, &owner, [this] { started = drag.start(card, options); });
        drag.endedSignal.add(&owner, [this] { heard += "ended "; });
        drag.movedSignal.add(&owner, [this] { heard += "moved "; });
    }

    Sprite& board = stage.addChild(make<Sprite>());
    Sprite& card = board.addChild(make<Sprite>());
    Drag drag;
    DragOptions options;
    bool started = false;
};

TEST_F(DragTest, TheObjectKeepsItsOffsetToThePointerInItsParentsUnits) {
    engine.pointerPress({300, 300}); // The card's (25, 50) in the board.
    ASSERT_TRUE(started && drag.isDragging());
    engine.pointerMove({340, 320});
    // The pointer went (40, 20) on the stage, which is (20, 10) in a board of twice the size.
    EXPECT_EQ(card.position(), (Point{120, 110}));
    card.x += 5; // A tween or code may move it meanwhile.
    engine.pointerMove({300, 300});
    // The way back of (-20, -10) is added to where the card is now, x = 125, so the 5 from
    // elsewhere is kept.
    EXPECT_EQ(card.position(), (Point{105, 100}));
    EXPECT_EQ(takeHeard(), "moved moved ");
}

TEST_F(DragTest, AnyEndOfThePressEndsIt) {
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"release over it",
         [&] {
             engine.pointerRelease({300, 300});
         }},
        {"release outside",
         [&] {
             engine.pointerRelease({1000, 10});
             // The card was at 110 after the first move; (680, -290) on the stage adds (340,
             // -145).
             EXPECT_EQ(card.position(), (Point{450, -45}));
         }},
        {"lost focus", [&] { engine.setActive(false); }},
        {"a stopped release",
         [&] {
             // The drag must end even though this handler keeps other listeners from the release.
             // It stays on the card for the case after it.
             card.on(event::release, &owner, [](Event& e) { e.stopImmediatePropagation(); });
             engine.pointerRelease({300, 300});
         }},
        {"an alert",
         [&] {
             // Kept last, because nobody answers the alert and it stays open.
             engine.showAlert({"", "Stay?", {{"Yes", note("yes")}}});
         }},
    };
    for (const auto& [end, act] : ends) {
        SCOPED_TRACE(end);
        // Undoes the case that loses focus, so that the next press counts.
        engine.setActive(true);
        card.moveTo({100, 100});
        engine.pointerPress({300, 300});
        engine.pointerMove({320, 300});
        act(); // A release moves the pointer first, and the card with it.
        const Point dropped = card.position();
        engine.pointerMove({400, 400});
        EXPECT_EQ(card.position(), dropped);
        EXPECT_FALSE(drag.isDragging());
        // Only the end is compared, as a release elsewhere moves the card once more and adds
        // another "moved".
        EXPECT_THAT(takeHeard(), testing::EndsWith("moved ended "));
        EXPECT_EQ(heard, "");
    }
}

TEST_F(DragTest, AxesBoundsAndWholeSteps) {
    // The card may go from 90 to 120. Its y stays at 100 although the bounds give 0, because
    // vertical dragging is off.
    options = {.vertical = false, .bounds = Rect{90, 0, 30, 0}, .wholeSteps = true};
    engine.pointerPress({300.9, 300});
    engine.pointerMove({311.5, 390}); // 11 on the stage, 5.5 in the board.
    EXPECT_EQ(card.position(), (Point{105.5, 100}));
    engine.pointerMove({400, 300});
    // The pointer's way would carry it to about 150, but the bound holds it at 120.
    EXPECT_EQ(card.x, 120);
    engine.pointerMove({390, 300});
    // What went beyond the bound is forgotten: 10 back on the stage is 5 here, counted from 120.
    EXPECT_EQ(card.x, 115) << "back at once, as far as the pointer went";
    engine.pointerRelease({390, 300});

    engine.pointerMove({20, 20});
    EXPECT_FALSE(drag.start(card)) << "no press";
    // Keeps the card alive after it has left the board.
    const Ref<Sprite> kept = card;
    card.removeFromParent();
    engine.pointerPress({20, 20});
    EXPECT_FALSE(drag.start(card)) << "off the stage";
}

} // namespace
} // namespace tv
