/*
 * Collects pictures in the order they are drawn, so a later one lies over an earlier one until
 * clear() drops them all.
 */
#include "runtime/display/Shape.hpp"

#include "runtime/render/Figures.hpp"

namespace tv {

Shape::Shape(Scope& scope) : DisplayObject(scope) {}

Shape::~Shape() = default;

void Shape::drawRect(const Rect& rect, const Paint& paint, double cornerRadius) {
    draw(rectanglePicture(rect, paint, cornerRadius));
}

void Shape::drawCircle(Point center, double radius, const Paint& paint) {
    // A circle is a square whose corners are rounded by half its side: radius 10 gives a side of
    // 20.
    drawRect(Rect{center.x, center.y, 0, 0}.inflated(radius), paint, radius);
}

void Shape::drawLines(std::vector<Point> points, const Paint& paint) {
    if (!points.empty()) {
        draw(linesPicture(std::move(points), paint));
    }
}

void Shape::draw(PicturePtr picture) {
    pictures_.push_back(std::move(picture));
}

void Shape::clear() {
    pictures_.clear();
}

} // namespace tv
