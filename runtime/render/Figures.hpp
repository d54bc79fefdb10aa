#pragma once

#include "runtime/display/Shape.hpp"
#include "runtime/render/Image.hpp"

namespace tv {

// A rectangle takes touches however faint it is: one without any paint is a touch area.
PicturePtr rectanglePicture(const Rect& rect, const Paint& paint, double cornerRadius = 0);
PicturePtr linesPicture(std::vector<Point> points, const Paint& paint);
PicturePtr imagePicture(Image image, double pixelsPerUnit);

} // namespace tv
