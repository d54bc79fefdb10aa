/*
 * Turns an image into a display object, and a display object into an image.
 */
#include "runtime/display/Bitmap.hpp"

#include "runtime/Engine.hpp"
#include "runtime/render/Figures.hpp"
#include "runtime/render/Painter.hpp"

namespace tv {

Bitmap::Bitmap(Image image, double pixelsPerUnit, Scope& scope)
    : DisplayObject(scope), picture_(imagePicture(std::move(image), pixelsPerUnit)) {}

Bitmap::~Bitmap() = default;

Image drawToImage(const DisplayObject& object, const Rect& area, double pixelsPerUnit) {
    // The move applies before the scaling, so the area's corner lands on pixel (0, 0).
    const Matrix toPixels =
        Matrix::scaling(pixelsPerUnit, pixelsPerUnit) * Matrix::translation(-area.x, -area.y);
    return paintAlone(object, toPixels, PixelBox::nearest(toPixels.apply(area)), Sharpness::Best);
}

void prepareToShow(const DisplayObject& object, double scale) {
    // The returned image is dropped. A scale of 2 on a stage shown at 1.5 is drawn at 3 pixels per
    // unit.
    drawToImage(object, object.localBounds(), scale * engine().stageToScreen().a);
}

} // namespace tv
