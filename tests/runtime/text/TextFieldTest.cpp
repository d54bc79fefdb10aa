/*
 * Drives one text field of 200 by 80 at size 30 through layout, markup and typing. Layout is
 * compared with measured heights and widths rather than fixed pixel counts. Input goes through the
 * engine, as a player's would, except in the last test, which types straight into the field.
 */
#include "tests/runtime/EngineFixture.hpp"

namespace tv {
namespace {

struct TextFieldTest : test::EngineFixture {
    TextField& field = stage.addChild(
        make<TextField>(TextFormat{.size = 30, .bold = false, .width = 200, .height = 80}));
};

TEST_F(TextFieldTest, TextWrapsThenShrinksOrGrowsItsField) {
    field.setText("Kiss");
    const double line = field.textHeight();
    field.setText("Kiss\rme");
    // A carriage return alone counts as a line break, so two lines measure twice the height of
    // one.
    EXPECT_EQ(field.textHeight(), 2 * line);

    field.setText("Leidenschaftsmesser");
    EXPECT_LT(field.fittedSize(), 30);
    EXPECT_LT(field.textHeight(), line) << "a word is not broken while it can shrink";
    EXPECT_TRUE(field.fits());

    field.setText(
        "Tap and hold anywhere on the screen to make the couple kiss, and do not get caught");
    EXPECT_FALSE(field.fits());
    // With autoSize the field grows instead of the text shrinking: the size is back at 30 and the
    // height follows the lines.
    field.format.autoSize = true;
    EXPECT_EQ(field.fittedSize(), 30);
    EXPECT_GT(field.height(), 4 * line);
}

TEST_F(TextFieldTest, OnlyMarkupIsTakenForMarkup) {
    field.setText("Kiss me");
    const double plain = field.textWidth();
    field.setMarkup("<b>Kiss me</b>");
    EXPECT_EQ(field.text(), "Kiss me");
    EXPECT_GT(field.textWidth(), plain);
    field.setText("<b>A & \xff</b>");
    EXPECT_EQ(field.text(), "<b>A & \uFFFD</b>");
    field.setMarkup("a <b>b</b> c <b>d</b>");
    EXPECT_EQ(field.text(), "a b c d");

    // Tags that do not pair up, or that nest, leave the whole string as plain text. Setting the
    // same string with setText() must give the same width, which bold letters would change.
    for (const char* unbalanced :
         {"<b>Kiss me", "Kiss me</b>", "<b>Kiss</b> me</b>", "<b><b>Kiss</b></b>", "</b>Kiss<b>"}) {
        field.setMarkup(unbalanced);
        EXPECT_EQ(field.text(), unbalanced);
        const double width = field.textWidth();
        field.setText(unbalanced);
        EXPECT_EQ(field.textWidth(), width) << unbalanced << " has nothing bold";
    }
}

TEST_F(TextFieldTest, TypingNeedsTheFocusAndKeepsToTheRestriction) {
    field.isInput = true;
    field.restrict = "A-Za-zÀ-ÿ";
    field.maxChars = 4;
    field.addEventListener(event::focusIn, note("in"));
    field.addEventListener(event::focusOut, note("out"));
    engine.application().addEventListener(event::keyDown, note("key"));
    // Nothing has the focus yet, so these letters are lost.
    engine.typeText("no");
    engine.pointerPress({10, 10});
    // The 0, the space and the hyphen are outside the allowed ranges. Z, o, ë and y fill the four
    // places, so both x are dropped.
    engine.typeText("Z0 oë-yxx");
    EXPECT_EQ(field.text(), "Zoëy");
    // Moves the caret between ë and y, so that Backspace takes the ë and the e lands in its place.
    engine.keyDown(Key::Left);
    engine.keyDown(Key::Backspace);
    engine.typeText("e");
    EXPECT_EQ(field.text(), "Zoey");
    engine.keyDown(Key::Back);
    engine.pointerPress({500, 500});
    // The one "key" is from Back: Left and Backspace were used up by the focused field and did not
    // reach the application.
    EXPECT_EQ(heard, "in key out ");
}

TEST_F(TextFieldTest, AHeldEnterKeyDoesNotPushTheTextOutOfItsField) {
    field.multiline = true;
    field.format.height = 200;
    // More than eight breaks must get in, which takes smaller text than size 30, but the rest are
    // refused once the height of 200 is used up.
    field.type(std::string(100, '\n'));
    EXPECT_GT(field.text().size(), 8U);
    EXPECT_LT(field.textHeight(), 205);
}

} // namespace
} // namespace tv
