/*
 * Shows a text and lets the user edit it, keeping the caret and the bold ranges as byte offsets
 * into text_. Typed text and keys go through type() and pressKey() to edit(), which changes the
 * text and sends event::change; setText() and setMarkup() send none. layout() makes a new
 * TextPicture when the text, ranges or format differ from those last laid out, and the
 * measurements, pictures and caret moves all rest on it. Focus and presses start the blinking
 * through showCaret().
 */
#include "runtime/text/TextField.hpp"

#include "runtime/render/Figures.hpp"
#include "runtime/text/TextPicture.hpp"

#include <glib.h>

namespace tv {
namespace {

constexpr double blinkMs = 530;
// A text that has had to shrink to this size takes no further line: it would leave its field.
constexpr double crampedSize = 12;

// Valid UTF-8, with a line feed for every kind of line break.
std::string cleaned(std::string_view text) {
    const std::string terminated(text);
    const std::unique_ptr<char, decltype(&g_free)> valid(
        g_utf8_make_valid(terminated.c_str(), static_cast<gssize>(terminated.size())), g_free);
    std::string result;
    for (const char* next = valid.get(); *next != 0; ++next) {
        if (*next != '\r') {
            result += *next;
        } else if (next[1] != '\n') {
            // A lone carriage return becomes a line feed. One before a line feed is dropped, so
            // "a\r\nb" gets a single break. At the end of the text next[1] is the closing null.
            result += '\n';
        }
    }
    return result;
}

// In "A-Z_" the first turn takes A, sees the hyphen and moves next to Z, testing A to Z; the
// second tests _ to itself. A hyphen at the very end has nothing after it and stands for itself.
bool isAllowed(gunichar character, const std::string& allowed) {
    for (const char* next = allowed.c_str(); *next != 0; next = g_utf8_next_char(next)) {
        const gunichar first = g_utf8_get_char(next);
        const char* after = g_utf8_next_char(next);
        if (after[0] == '-' && after[1] != 0) {
            next = after + 1;
        }
        if (character >= first && character <= g_utf8_get_char(next)) {
            return true;
        }
    }
    return allowed.empty();
}

} // namespace

TextField::TextField(TextFormat format, Scope& scope)
    : DisplayObject(scope), format(std::move(format)), blink_(blinkMs, 0, scope) {
    on(event::press, this, &TextField::onPress);
    on(event::focusIn, this, [this] { showCaret(isInput); });
    on(event::focusOut, this, [this] { showCaret(false); });
    blink_.on(event::timer, this, [this] { caretShown_ = !caretShown_; });
}

TextField::~TextField() = default;

void TextField::setText(std::string_view text) {
    text_ = cleaned(text);
    boldRanges_.clear();
    caret_ = text_.size();
}

void TextField::setMarkup(std::string_view markup) {
    // Sets the whole text as plain first, so that each early return below leaves it that way.
    setText(markup);
    // Each <b> closed before the next, and none left open: otherwise the text is plain, whole.
    std::string plain;
    std::vector<std::pair<int, int>> ranges;
    std::size_t at = 0;
    while (at < text_.size()) {
        const std::size_t open = text_.find("<b>", at);
        const std::size_t close = text_.find("</b>", at);
        // npos is the largest size, so a closing tag with no opening one also counts as close <
        // open. The second test catches a <b> inside another.
        if (close < open || (open != std::string::npos && text_.find("<b>", open + 3) < close)) {
            return;
        }
        if (open == std::string::npos) {
            plain += text_.substr(at);
            break;
        }
        if (close == std::string::npos) {
            return;
        }
        plain += text_.substr(at, open - at);
        // Offsets count in the text without tags: "Hi <b>you</b>!" has its tags at 3 and 9, gives
        // the range 3 to 6, and goes on at 13 with "!".
        const auto from = static_cast<int>(plain.size());
        plain += text_.substr(open + 3, close - open - 3);
        ranges.emplace_back(from, static_cast<int>(plain.size()));
        at = close + 4;
    }
    text_ = std::move(plain);
    boldRanges_ = std::move(ranges);
    caret_ = text_.size();
}

const TextPicture& TextField::layout() const {
    // The format is public and can change without a call, so it is compared at each use. A new
    // object is made, not the old one altered, because pictures() tells a change by the pointer.
    if (!layout_ || !layout_->shows(text_, boldRanges_, format)) {
        layout_ = std::make_shared<TextPicture>(text_, boldRanges_, format);
    }
    return *layout_;
}

double TextField::textWidth() const {
    return layout().textSize().x;
}

double TextField::textHeight() const {
    return layout().textSize().y;
}

double TextField::fittedSize() const {
    return layout().fittedSize();
}

bool TextField::fits() const {
    return layout().fits();
}

std::span<const PicturePtr> TextField::pictures() const {
    const Rect caret = caretShown_ ? layout().caretAt(caret_) : Rect{};
    // With the caret hidden, the line above has not called layout(), and layout_ could still be
    // the old picture or null.
    layout();
    if (pictures_.empty() || pictures_[0] != layout_ || caret != drawnCaret_) {
        pictures_ = {layout_};
        drawnCaret_ = caret;
        if (caretShown_) {
            pictures_.push_back(rectanglePicture(caret, {format.color}));
        }
    }
    return pictures_;
}

bool TextField::covers(Point local) const {
    return (isInput || hasEventListener(event::click)) && layout().bounds().contains(local);
}

void TextField::onPress(Event& press) {
    if (isInput) {
        caret_ = layout().offsetAt(stageToLocal(press.stagePoint));
        showCaret(true);
    }
}

void TextField::showCaret(bool shown) {
    caretShown_ = shown;
    // Starting afresh keeps the caret visible right after a move or an edit, wherever the blink
    // had got to.
    blink_.reset();
    if (shown) {
        blink_.start();
    }
}

void TextField::type(std::string_view typed) {
    const std::string text = cleaned(typed);
    for (const char* next = text.c_str(); *next != 0; next = g_utf8_next_char(next)) {
        const gunichar character = g_utf8_get_char(next);
        // A line feed is itself a control character, so it is tested apart, and `restrict` has no
        // say in it.
        const bool wanted = character == '\n'
                                ? multiline && fittedSize() > crampedSize
                                : !g_unichar_iscntrl(character) && isAllowed(character, restrict);
        // Characters are counted, not bytes, and anew each time: with maxChars 5 and "abc" in the
        // field, typing "defg" adds "de".
        if (wanted && (maxChars == 0 || g_utf8_strlen(text_.c_str(), -1) < maxChars)) {
            edit(caret_, caret_, std::string_view(next, g_utf8_next_char(next)));
        }
    }
}

void TextField::edit(std::size_t from, std::size_t to, std::string_view replacement) {
    // Backspace at the start and Delete at the end come with from equal to to, and send no event.
    if (from < to || !replacement.empty()) {
        text_.replace(from, to - from, replacement);
        // The ranges are offsets into the text before the edit and would now mark the wrong
        // letters.
        boldRanges_.clear();
        caret_ = from + replacement.size();
        // The timer tells whether the field has the caret; caretShown_ cannot, as it is false
        // during half of the blinking. The event comes last, so listeners find the edit complete.
        showCaret(blink_.isRunning());
        dispatchEvent(event::change, true);
    }
}

bool TextField::pressKey(Key pressed) {
    const char* start = text_.c_str();
    // Steps over a whole character, so that the caret never stands inside one: after a two-byte
    // "é" it goes back by 2.
    const std::size_t before = caret_ > 0 ? g_utf8_prev_char(start + caret_) - start : 0;
    const std::size_t after =
        caret_ < text_.size() ? g_utf8_next_char(start + caret_) - start : caret_;
    switch (pressed) {
    case Key::Backspace:
        edit(before, caret_, "");
        break;
    case Key::Delete:
        edit(caret_, after, "");
        break;
    case Key::Left:
    case Key::Right:
        caret_ = pressed == Key::Left ? before : after;
        break;
    case Key::Home:
    case Key::End:
        caret_ = pressed == Key::Home ? 0 : text_.size();
        break;
    case Key::Up:
    case Key::Down: {
        const Rect caret = layout().caretAt(caret_);
        // caretAt() gives 0.8 of the line's height, and 1.25 undoes that: for a line of 30 the
        // caret is 24 high, and the point moves by 30, to the middle of the next line.
        const double line = caret.height * (pressed == Key::Up ? -1.25 : 1.25);
        caret_ = layout().offsetAt(caret.center() + Point{0, line});
        break;
    }
    case Key::Enter:
        type("\n");
        // In a single-line field type() has refused the line feed, and false tells the caller that
        // the key was not used.
        return multiline;
    default:
        return false;
    }
    showCaret(blink_.isRunning());
    return true;
}

} // namespace tv
