/*
 * Keeps a queue of alerts whose front is the one on show, and draws that one as a card on this
 * stage. show() and answer() change the queue, then build() throws the old card away and makes a
 * new one from the front. A press on a button goes through answer() too, so code and pointer take
 * the same path.
 */
#include "runtime/input/Alerts.hpp"

#include "runtime/Engine.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/text/TextField.hpp"

namespace tv {
namespace {

// Drawn by code: an alert must work whatever has happened to the game's own files.
constexpr double cardWidth = 600;
constexpr double margin = 36;
constexpr double buttonWidth = 236;
constexpr double buttonHeight = 68;
constexpr Color plum = Color::rgb(0x3a1d3f);
constexpr Color rose = Color::rgb(0xe8436f);
constexpr Color teal = Color::rgb(0x2fa7a0);
constexpr Color cream = Color::rgb(0xfff6ec);

// Gives the y below the paragraph.
double addParagraph(Sprite& card, const std::string& text, TextFormat format, double y) {
    // An empty text takes no room, not even the gap of 18 that follows a paragraph.
    if (text.empty()) {
        return y;
    }
    format.width = cardWidth - 2 * margin;
    format.autoSize = true;
    TextField& field = card.addChild(make<TextField>(format));
    field.setText(text);
    // The height is known only once the text is set. A taller text is held to 380, so it stops
    // pushing down what comes below it.
    if (constexpr double tallest = 380; field.textHeight() > tallest) {
        field.format.autoSize = false;
        field.format.height = tallest;
    }
    field.moveTo({margin, y});
    return y + field.height() + 18;
}

Ref<Sprite> makeButton(const std::string& label, const Color& color) {
    Ref<Sprite> button = make<Sprite>();
    // Centred on the origin, so the button shrinks about its middle when pressed and is placed by
    // its middle.
    const Rect face{-buttonWidth / 2, -buttonHeight / 2, buttonWidth, buttonHeight};
    Shape& pill = button->addChild(make<Shape>());
    // Bottom first: a darker edge 6 units lower, the face, then a pale strip near the top. A
    // corner of 34 is half the height of 68, which makes the ends round.
    pill.drawRect({face.x, face.y + 6, face.width, face.height}, {color.mixed(plum, 0.4)}, 34);
    pill.drawRect(face, {color}, 34);
    pill.drawRect({face.x + 22, face.y + 6, face.width - 44, 14}, {Color::rgb(0xffffff, 0.22)}, 7);
    TextField& field = button->addChild(make<TextField>(TextFormat{.size = 28,
                                                                   .color = Color::rgb(0xffffff),
                                                                   .width = face.width - 36,
                                                                   .height = face.height}));
    field.setText(label);
    field.moveTo({face.x + 18, face.y});
    // A press on the label or the pill counts as one on the button, which has the click listener.
    button->mouseChildren = false;
    button->handCursor = true;
    button->dipsUnderPress = true;
    return button;
}

} // namespace

void Alerts::show(Alert alert) {
    if (alert.buttons.empty()) {
        alert.buttons.push_back({"OK"});
    }
    context().trace("alert", alert.title + "|" + alert.message);
    // An alert that goes first leaves the open one second in the queue, and it is built again when
    // its turn comes. One that has to wait is not drawn yet.
    if (alert.goesFirst || queue_.empty()) {
        queue_.push_front(std::move(alert));
        build();
    } else {
        queue_.push_back(std::move(alert));
    }
}

bool Alerts::answer(int button) {
    if (queue_.empty() || button < 0 || button >= static_cast<int>(current()->buttons.size())) {
        return false;
    }
    // Copied, because pop_front() destroys the alert that holds it.
    const Listener onPress = current()->buttons[button].onPress;
    queue_.pop_front();
    // The next alert is in place before the handler runs, so a handler that calls show() finds the
    // queue up to date.
    build();
    onPress();
    return true;
}

void Alerts::build() {
    removeAllChildren();
    const Alert* alert = current();
    if (alert == nullptr) {
        return;
    }
    // It also takes the presses in the bands of a window that has been resized.
    const Rect everywhere = engine().visibleRect().inflated(1e6);
    // Without dimming the backdrop is still drawn, at alpha 0.
    addChild(make<Shape>())
        .drawRect(everywhere, {Color::rgb(0x2a1430, alert->dimsScreen ? 0.5 : 0)});
    Sprite& card = addChild(make<Sprite>());
    card.name = "alert";
    // Added first to lie beneath the texts and buttons, but drawn last, when the height is known.
    Shape& paper = card.addChild(make<Shape>());
    double y =
        addParagraph(card, alert->title, {.font = "title", .size = 42, .color = rose}, margin);
    y = addParagraph(card, alert->message, {.size = 28, .color = plum}, y) + 12;

    const int count = static_cast<int>(alert->buttons.size());
    for (int i = 0; i < count; ++i) {
        // The last button is rose and any before it teal, so a single one is rose.
        Sprite& button =
            card.addChild(makeButton(alert->buttons[i].label, i + 1 < count ? teal : rose));
        button.name = "alertButton" + std::to_string(i + 1);
        // Spreads the centres evenly about the middle of the card: one button stands at x 300, two
        // at 168 and 432.
        button.moveTo(
            {cardWidth / 2 + (i - (count - 1) / 2.0) * (buttonWidth + 28), y + buttonHeight / 2});
        button.on(event::click, this, [this, i] { answer(i); });
    }

    // Here y is the top of the buttons: 200 gives a height of 304, and the card then starts at 232
    // on the stage.
    const double height = y + buttonHeight + margin;
    paper.drawRect({-3, 7, cardWidth + 6, height + 6}, {Color::rgb(0x2a1430, 0.3)}, 36);
    paper.drawRect({0, 0, cardWidth, height}, {cream, rose, 6}, 32);
    card.moveTo({(stageWidth - cardWidth) / 2, (stageHeight - height) / 2});
}

} // namespace tv
