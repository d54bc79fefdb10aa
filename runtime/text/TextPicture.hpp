/*
 * Declares a picture that keeps a text, its bold byte ranges, its format and a shared Pango
 * layout, with queries for size, caret and offset beside the drawing.
 */
#pragma once

#include "runtime/render/Picture.hpp"
#include "runtime/text/TextFormat.hpp"

#include <memory>

struct _PangoLayout;

namespace tv {

using TextRanges = std::vector<std::pair<int, int>>; // In bytes.

// A text laid out in its box, at the largest size that fits.
class TextPicture : public Picture {
public:
    TextPicture(std::string text, TextRanges bold, TextFormat format);

    // True only when all three equal what is kept. The ranges are compared in order, so the same
    // ranges listed in another order count as different.
    bool shows(const std::string& text, const TextRanges& bold, const TextFormat& format) const {
        return text == text_ && bold == bold_ && format == format_;
    }

    Rect bounds() const override;
    Rect inkBounds() const override { return ink_; }
    void paint(_cairo* cairo) const override;

    Point textSize() const { return textSize_; }
    double fittedSize() const { return size_; }
    bool fits() const;
    Rect caretAt(std::size_t offset) const;
    std::size_t offsetAt(Point point) const;

private:
    void setSize(double size);
    bool fitsTheBox() const;

    std::string text_;
    TextRanges bold_;
    TextFormat format_;
    std::shared_ptr<_PangoLayout> layout_;
    double size_ = 0;
    Point textSize_;
    Point origin_;
    Rect ink_;
};

} // namespace tv
