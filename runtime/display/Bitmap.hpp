#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/render/Image.hpp"

namespace tv {

// Shows an image, smoothed, with its top left corner at the origin.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Image image, double pixelsPerUnit = 1, Scope& scope = thisScope());
    ~Bitmap() override;

    std::span<const PicturePtr> pictures() const override { return {&picture_, 1}; }

private:
    PicturePtr picture_;
};

// Draws `area` of the object, in its own coordinates, whether it is visible or not.
Image drawToImage(const DisplayObject& object, const Rect& area, double pixelsPerUnit = 1);

// Makes the pixels that the object will need when it stands on the stage at this scale.
void prepareToShow(const DisplayObject& object, double scale);

} // namespace tv
