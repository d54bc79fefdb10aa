/*
 * Lays out one text in a given format with Pango and paints it with Cairo. The constructor does
 * the measuring: it shrinks the type until the text fits, settles the wrapping, and then works out
 * the origin and the inked area. paint(), caretAt() and offsetAt() all use that origin, so what is
 * drawn and what is pointed at agree. Offsets are in bytes, as Pango counts them.
 */
#include "runtime/text/TextPicture.hpp"

#include "runtime/render/Cairo.hpp"

#include <algorithm>
#include <pango/pangocairo.h>

namespace tv {
namespace {

constexpr double smallestSize = 9;
constexpr double smallestReadableSize = 18;
// A line's box has air above and below its letters, which may hang out of the field.
constexpr double overhang = 0.2;

// Without hinting a layout is the same at every scale.
PangoContext* sharedContext() {
    static PangoContext* const shared = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
            cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options.get());
        pango_context_set_round_glyph_positions(made, FALSE);
        return made;
    }();
    return shared;
}

std::string familiesOf(const std::string& font) {
    if (font == "text") {
        return "Quicksand";
    }
    // Pango tries the families in order, so the text font also supplies letters that the first one
    // lacks.
    return (font == "title" ? "Lobster Two" : font) + ",Quicksand";
}

Rect toRect(const PangoRectangle& box) {
    return {pango_units_to_double(box.x), pango_units_to_double(box.y),
            pango_units_to_double(box.width), pango_units_to_double(box.height)};
}

Rect logicalBox(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return toRect(logical);
}

double shareBefore(auto alignment) {
    // The share of the free room that goes before the text: 0, 0.5 or 1. This relies on both enums
    // listing their values from start to end.
    return static_cast<int>(alignment) / 2.0;
}

} // namespace

TextPicture::TextPicture(std::string text, TextRanges bold, TextFormat format)
    : text_(std::move(text)), bold_(std::move(bold)), format_(std::move(format)),
      layout_(pango_layout_new(sharedContext()), g_object_unref) {
    PangoLayout* layout = layout_.get();
    pango_layout_set_text(layout, text_.c_str(), -1);
    // The cast needs Align to keep Pango's order: left, center, right.
    pango_layout_set_alignment(layout, static_cast<PangoAlignment>(format_.align));
    // Pango takes -1 as no width at all, and then breaks lines only at line feeds.
    pango_layout_set_width(layout, format_.wrap ? pango_units_from_double(format_.width) : -1);
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
    for (const auto& [from, to] : bold_) {
        PangoAttribute* weight = pango_attr_weight_new(PANGO_WEIGHT_BOLD);
        // Bytes again, with the end left out, just as TextField makes its ranges. The list takes
        // over the attribute, so it is not freed here.
        weight->start_index = from;
        weight->end_index = to;
        pango_attr_list_insert(attributes.get(), weight);
    }
    pango_layout_set_attributes(layout, attributes.get());

    pango_layout_set_wrap(layout, format_.breaksWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    setSize(format_.size);
    while (!format_.autoSize && !fitsTheBox() && size_ > smallestSize) {
        // Large type shrinks by about 4 percent a step and small type by 1, so the size always
        // falls: 50 goes to 48, then 46, while 24 goes to 23.
        setSize(std::min(size_ - 1, std::floor(size_ * 0.96)));
    }
    // Shrinking has not helped.
    if (!fitsTheBox()) {
        // A word may still be wider than the box, so it can now be broken inside. The boxes are
        // measured after this, since it can change the lines.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }

    const Rect logical = logicalBox(layout);
    textSize_ = {logical.width, logical.height};
    // When wrapping, Pango aligns the lines within the given width. Without a width it aligns them
    // only to each other, so the whole block is moved here.
    origin_.x = format_.wrap ? 0 : (format_.width - logical.width) * shareBefore(format_.align);
    // bounds() reads textSize_ for an autoSize field, so that must be set first. The difference is
    // then 0.
    origin_.y = (bounds().height - logical.height) * shareBefore(format_.verticalAlign);
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    if (ink.width > 0) {
        // How far paint() goes beyond the letters. With an outline of 3 and a shadow at size 24,
        // this is 3 + 1.92.
        const double rim = (format_.outline.alpha > 0 ? format_.outlineWidth : 0) +
                           (format_.shadow.alpha > 0 ? size_ * 0.08 : 0);
        ink_ = Matrix::translation(origin_.x, origin_.y).apply(toRect(ink)).inflated(rim + 1);
    }
}

void TextPicture::setSize(double size) {
    size_ = size;
    const Owned<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_new());
    pango_font_description_set_family(font.get(), familiesOf(format_.font).c_str());
    pango_font_description_set_weight(font.get(),
                                      format_.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
    // An absolute size is in the layout's own units and does not depend on a screen resolution.
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    pango_layout_set_font_description(layout_.get(), font.get());
}

bool TextPicture::fitsTheBox() const {
    const Rect logical = logicalBox(layout_.get());
    // Half a unit is allowed in width. In height the allowance grows with the type: a field 40
    // high takes 44.8 at size 24.
    return logical.width <= format_.width + 0.5 &&
           (format_.autoSize || logical.height <= format_.height + size_ * overhang);
}

bool TextPicture::fits() const {
    // Type that was meant to be small is not held to 18: a format of 14 passes at 14, while one of
    // 24 passes down to 18.
    return fitsTheBox() && size_ >= std::min(format_.size, smallestReadableSize);
}

Rect TextPicture::bounds() const {
    return {0, 0, format_.width, format_.autoSize ? textSize_.y : format_.height};
}

void TextPicture::paint(cairo_t* cairo) const {
    const bool outlined = format_.outline.alpha > 0;
    const auto draw = [&](double drop, const Color& color, bool wide) {
        cairo_move_to(cairo, origin_.x, origin_.y + drop);
        // Stroking or filling uses up the path, so it is made again for each layer.
        pango_cairo_layout_path(cairo, layout_.get());
        setSource(cairo, color);
        if (wide) {
            cairo_stroke(cairo);
        } else {
            cairo_fill(cairo);
        }
    };
    // A stroke lies half inside the letter, and the fill painted last covers that half. Twice the
    // width therefore leaves outlineWidth showing outside.
    cairo_set_line_width(cairo, format_.outlineWidth * 2);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    if (format_.shadow.alpha > 0) {
        // The shadow is stroked when there is an outline, so that it is as wide as the outlined
        // letters.
        draw(size_ * 0.08, format_.shadow, outlined);
    }
    if (outlined) {
        draw(0, format_.outline, true);
    }
    draw(0, format_.color, false);
}

Rect TextPicture::caretAt(std::size_t offset) const {
    PangoRectangle place;
    pango_layout_get_cursor_pos(layout_.get(), static_cast<int>(offset), &place, nullptr);
    const Rect line = toRect(place);
    // Leaves a tenth of the line free above and below. TextField::pressKey() counts on the 0.8 to
    // find the next line, so the two must change together.
    return {origin_.x + line.x, origin_.y + line.y + line.height * 0.1, 2, line.height * 0.8};
}

std::size_t TextPicture::offsetAt(Point point) const {
    int index = 0;
    int trailing = 0;
    pango_layout_xy_to_index(layout_.get(), pango_units_from_double(point.x - origin_.x),
                             pango_units_from_double(point.y - origin_.y), &index, &trailing);
    // `trailing` is 0 for the front half of what was hit, and otherwise a number of characters,
    // not bytes. For a two-byte "é" at 4, a point in its back half gives 6.
    return g_utf8_offset_to_pointer(text_.c_str() + index, trailing) - text_.c_str();
}

} // namespace tv
