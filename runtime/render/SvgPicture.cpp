/*
 * Measures and paints a fragment of SVG through librsvg, parsing it when it is first needed. Both
 * jobs use one cached document, shifted by origin_ so that the drawing lies at positive
 * coordinates. A list shared by the pictures limits how much text stays parsed, and a picture
 * whose document was dropped parses its body again on demand.
 */
#include "runtime/render/SvgPicture.hpp"

#include "runtime/core/Context.hpp"

#include <deque>
#include <librsvg/rsvg.h>

namespace tv {
namespace {

// A parsed document takes some thirty times the memory of its text, so only the latest are kept.
constexpr std::size_t parsedTextBudget = 240 << 10;
// Until its bounds are known, a drawing is taken for a sprite that lies about (0, 0).
constexpr Point guessedOrigin{-128, -128};

std::deque<const SvgPicture*> parsed;
std::size_t parsedText = 0;

} // namespace

SvgPicture::SvgPicture(std::string name, std::string body, std::optional<Rect> page, bool hasLayers)
    : name_(std::move(name)), body_(std::move(body)), hasLayers_(hasLayers),
      hasText_(body_.find("<text") != std::string::npos), bounds_(page) {}

// The shared list holds plain pointers, so a picture has to leave it before it goes.
SvgPicture::~SvgPicture() {
    dropDocument();
}

void SvgPicture::dropDocument() const {
    if (document_) {
        document_.reset();
        std::erase(parsed, this);
        parsedText -= body_.size();
    }
}

RsvgHandle* SvgPicture::document() const {
    if (document_) {
        return document_.get();
    }
    // The document parsed longest ago goes first, however lately it was painted. A body larger
    // than the whole budget empties the list and is still parsed.
    while (!parsed.empty() && parsedText + body_.size() > parsedTextBudget) {
        parsed.front()->dropDocument();
    }
    origin_ =
        bounds_ ? Point{std::floor(bounds_->x) - 1, std::floor(bounds_->y) - 1} : guessedOrigin;
    const std::string text =
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">)"
        "<g transform=\"translate(" +
        std::to_string(std::lround(-origin_.x)) + " " + std::to_string(std::lround(-origin_.y)) +
        ")\">" + body_ + "</g></svg>";
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()),
                                                   text.size(), nullptr);
    if (handle == nullptr) {
        context().reportFault("the drawing " + name_ + " cannot be read");
        return nullptr;
    }
    document_.reset(handle, g_object_unref);
    parsed.push_back(this);
    parsedText += body_.size();
    return handle;
}

Rect SvgPicture::bounds() const {
    if (!bounds_) {
        const RsvgRectangle viewport{0, 0, 1, 1};
        RsvgRectangle ink{};
        if (RsvgHandle* handle = document()) {
            rsvg_handle_get_geometry_for_layer(handle, nullptr, &viewport, &ink, nullptr, nullptr);
        }
        // If parsing failed, ink is still zero and the bounds become an empty box at the guessed
        // origin.
        bounds_ = Rect{ink.x + origin_.x, ink.y + origin_.y, ink.width, ink.height};
        // Layers are as large as the page, so it must hold the drawing and not much more.
        if (hasLayers_ &&
            !Rect{0, 0, -guessedOrigin.x, -guessedOrigin.y}.inflated(-1).contains({ink.x, ink.y})) {
            // A drawing that starts at (10, 5) has its ink at (138, 133), so it is parsed again
            // from its measured origin; one at (-20, -30) has it at (108, 98) and keeps its
            // document.
            dropDocument();
        }
    }
    return *bounds_;
}

void SvgPicture::prepareToPaint() const {
    // Measuring may drop the document, so it comes before the parse that painting relies on.
    bounds();
    document();
}

void SvgPicture::paint(cairo_t* cairo) const {
    const Rect box = bounds();
    if (RsvgHandle* handle = document()) {
        // Bounds from x = 10.5 to 30.5 give an origin of 9 and a page ceil(21.5) + 2 = 24 wide.
        const RsvgRectangle page{0, 0, std::ceil(box.right() - origin_.x) + 2,
                                 std::ceil(box.bottom() - origin_.y) + 2};
        cairo_translate(cairo, origin_.x, origin_.y);
        rsvg_handle_render_document(handle, cairo, &page, nullptr);
    }
}

} // namespace tv
