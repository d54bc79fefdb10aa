/*
 * Does rectangle and affine matrix arithmetic by value. An empty rectangle stands for nothing: an
 * intersection without area comes back as zeros, and a union leaves an empty side out, so bounds
 * can be gathered starting from Rect{}.
 */
#include "runtime/core/Geometry.hpp"

#include <algorithm>

namespace tv {

Rect Rect::intersection(const Rect& other) const {
    const double l = std::max(x, other.x);
    const double t = std::max(y, other.y);
    // Rectangles that lie apart give a negative width or height here, which isEmpty catches.
    const Rect shared{l, t, std::min(right(), other.right()) - l,
                      std::min(bottom(), other.bottom()) - t};
    return shared.isEmpty() ? Rect{} : shared;
}

Rect Rect::united(const Rect& other) const {
    if (isEmpty() || other.isEmpty()) {
        return isEmpty() ? other : *this;
    }
    const double l = std::min(x, other.x);
    const double t = std::min(y, other.y);
    return {l, t, std::max(right(), other.right()) - l, std::max(bottom(), other.bottom()) - t};
}

Matrix Matrix::fitting(const Rect& inner, const Rect& outer) {
    const double scale = std::min(outer.width / inner.width, outer.height / inner.height);
    // Inner 100x50 and outer 200x200, both at the origin: scale is min(2, 4) = 2 and the offset
    // (100, 100) - (100, 50) = (0, 50).
    const Point offset = outer.center() - inner.center() * scale;
    return {scale, 0, 0, scale, offset.x, offset.y};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point corner = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // Negative parts of the two edges pull the box left or up. A quarter turn of a 10x4 rectangle
    // at the origin has edges (0, 10) and (-4, 0), so the box starts at x -4 and is 4x10.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
            std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    if (!isInvertible()) {
        return {};
    }
    const double k = 1 / (a * d - b * c);
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace tv
