#pragma once

#include "runtime/render/Picture.hpp"

#include <memory>

struct _RsvgHandle;

namespace tv {

// SVG elements as a picture.
class SvgPicture : public Picture {
public:
    // Without a `page` the bounds are those of the paint. `hasLayers` says that some element is
    // drawn through a layer of its own: a group with opacity, a mask or a filter.
    SvgPicture(std::string name, std::string body, std::optional<Rect> page, bool hasLayers);
    ~SvgPicture() override;

    const std::string& body() const { return body_; }
    Rect bounds() const override;
    void paint(_cairo* cairo) const override;
    // Once parsed, a document is drawn by itself, but its texts would be laid out by the fonts of
    // the thread that draws them.
    bool paintsApart() const override { return document_ != nullptr && !hasText_; }
    void prepareToPaint() const override;

private:
    _RsvgHandle* document() const;
    void dropDocument() const;

    std::string name_;
    std::string body_;
    bool hasLayers_;
    bool hasText_;
    mutable std::optional<Rect> bounds_;
    mutable std::shared_ptr<_RsvgHandle> document_;
    mutable Point origin_; // The point of the drawing that is the parsed document's corner.
};

} // namespace tv
