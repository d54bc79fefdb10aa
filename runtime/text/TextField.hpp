#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/text/TextFormat.hpp"
#include "runtime/time/Timer.hpp"

namespace tv {

class TextPicture;

// A box of text from its top left corner. The text wraps, and shrinks until it fits.
class TextField : public DisplayObject {
public:
    explicit TextField(TextFormat format = {}, Scope& scope = thisScope());
    ~TextField() override;

    TextFormat format;

    // An input field takes the focus on a press, and sends event::change as the user types.
    bool isInput = false;
    bool multiline = false;
    int maxChars = 0; // 0 is no limit.
    // The characters that can be typed, with ranges: "A-Za-zÀ-ÿ ". Empty allows all.
    std::string restrict;

    // Never taken for markup. A carriage return or a line feed starts a new line.
    void setText(std::string_view text);
    void setText(long long number) { setText(std::to_string(number)); }
    // For our own texts: what stands between <b> and </b> is bold; nothing else is markup. Tags
    // that do not pair up are shown as they stand, and so is the rest.
    void setMarkup(std::string_view markup);
    const std::string& text() const { return text_; }

    // The size of the text as laid out, and the type size that it has shrunk to.
    double textWidth() const;
    double textHeight() const;
    double fittedSize() const;
    // False if it had to shrink below what is easy to read, or does not fit even so.
    bool fits() const;

    // The key of the module's text that it shows, if a clip file gave it one.
    std::string key;

    // Editing, as the keyboard does it.
    void type(std::string_view typed);
    bool pressKey(Key pressed);

    std::span<const PicturePtr> pictures() const override;
    // Only an input field, or one that is listened to, takes the pointer.
    bool covers(Point local) const override;

private:
    const TextPicture& layout() const;
    void edit(std::size_t from, std::size_t to, std::string_view replacement);
    void showCaret(bool shown);
    void onPress(Event& press);

    std::string text_;
    std::vector<std::pair<int, int>> boldRanges_;
    std::size_t caret_ = 0;
    bool caretShown_ = false;
    Timer blink_;
    mutable std::shared_ptr<const TextPicture> layout_;
    mutable std::vector<PicturePtr> pictures_;
    mutable Rect drawnCaret_;
};

} // namespace tv
