#pragma once

#include "runtime/display/DisplayObject.hpp"

namespace tv {

struct Paint {
    Color fill;
    Color stroke;
    double strokeWidth = 0;
};

// A drawing: a piece of art from a clip library, or simple figures drawn by code.
class Shape : public DisplayObject {
public:
    explicit Shape(Scope& scope = thisScope());
    ~Shape() override;

    void drawRect(const Rect& rect, const Paint& paint, double cornerRadius = 0);
    void drawCircle(Point center, double radius, const Paint& paint);
    // Straight lines through the points; a fill closes them.
    void drawLines(std::vector<Point> points, const Paint& paint);
    void draw(PicturePtr picture);
    void clear();

    std::span<const PicturePtr> pictures() const override { return pictures_; }

private:
    std::vector<PicturePtr> pictures_;
};

} // namespace tv
