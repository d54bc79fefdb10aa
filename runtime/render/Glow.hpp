#pragma once

#include "runtime/display/DisplayObject.hpp"

namespace tv {

// The halo of a picture: its silhouette blurred outwards by `radius`, in the picture's own units,
// and filled with the colour. Pictures that ask for the same halo share it while one holds it.
PicturePtr glowPicture(const PicturePtr& picture, const Color& color, double radius);

} // namespace tv
