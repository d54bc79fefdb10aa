#pragma once

#include "runtime/render/DrawList.hpp"

namespace tv {

// Paints areas of a canvas afresh from a draw list, over a plain background.
void paintAreas(const DrawList& list, const Canvas& canvas, std::span<const PixelBox> areas,
                std::uint32_t background);

// How many threads may share a large repaint, four unless told; one paints all on the caller's.
void limitPaintThreads(unsigned most);

// One object on clear pixels: the part of it that `transform` puts into `box`.
Image paintAlone(const DisplayObject& object, const Matrix& transform, const PixelBox& box,
                 Sharpness sharpness);

} // namespace tv
