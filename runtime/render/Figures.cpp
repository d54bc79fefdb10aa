/*
 * Makes pictures of a rectangle, a run of lines and an image, each of which knows its extent and
 * paints itself through cairo in its own units. The rectangle and the lines lay a path and leave
 * its painting to a shared helper, while the image sets its own source. All three say that they
 * paint apart, so the painter may draw them on several threads, and paint only reads their fields.
 */
#include "runtime/render/Figures.hpp"

#include "runtime/render/Cairo.hpp"
#include "runtime/render/Picture.hpp"

#include <algorithm>

namespace tv {
namespace {

// Expects the path to be laid already. The fill has to keep it, because the stroke needs it again
// and then uses it up.
void fillAndStroke(cairo_t* cairo, const Paint& paint) {
    setSource(cairo, paint.fill);
    cairo_fill_preserve(cairo);
    setSource(cairo, paint.stroke);
    cairo_set_line_width(cairo, paint.strokeWidth);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cairo);
}

class RectanglePicture : public Picture {
public:
    // No corner may reach past the middle of a side: a 10 by 4 rectangle asked for radius 5 gets
    // 2, and a negative radius becomes 0.
    RectanglePicture(const Rect& rect, const Paint& paint, double radius)
        : rect_(rect), paint_(paint),
          radius_(std::max(0.0, std::min({radius, rect.width / 2, rect.height / 2}))) {}

    Rect bounds() const override { return rect_.inflated(paint_.strokeWidth / 2); }
    // Empty when neither colour shows, though bounds stays whole for touches.
    Rect inkBounds() const override {
        return paint_.fill.alpha > 0 || paint_.stroke.alpha > 0 ? bounds() : Rect{};
    }

    bool covers(Point point) const override {
        // Measures the distance to the core, whose corners are the centres of the arcs. On a 10 by
        // 10 square at the origin with radius 2 and no stroke, (9.8, 5) is 1.8 away and hits,
        // while (9.8, 9.8) is about 2.5 away and misses.
        const Rect core = rect_.inflated(-radius_);
        const Point outside{std::max({core.x - point.x, point.x - core.right(), 0.0}),
                            std::max({core.y - point.y, point.y - core.bottom(), 0.0})};
        return bounds().contains(point) && outside.length() <= radius_ + paint_.strokeWidth / 2;
    }

    std::optional<Color> plainColor() const override {
        return radius_ == 0 && paint_.strokeWidth == 0 ? std::optional(paint_.fill) : std::nullopt;
    }

    bool paintsApart() const override { return true; }

    void paint(cairo_t* cairo) const override {
        const Rect core = rect_.inflated(-radius_);
        const Point corners[] = {{core.right(), core.bottom()},
                                 {core.x, core.bottom()},
                                 {core.x, core.y},
                                 {core.right(), core.y}};
        // Cairo joins each arc to the end of the last with a straight line, which makes the sides.
        // The order of the corners has to match the angles.
        for (int i = 0; i < 4; ++i) {
            cairo_arc(cairo, corners[i].x, corners[i].y, radius_, toRadians(90 * i),
                      toRadians(90 * (i + 1)));
        }
        cairo_close_path(cairo);
        fillAndStroke(cairo, paint_);
    }

private:
    Rect rect_;
    Paint paint_;
    double radius_;
};

class LinesPicture : public Picture {
public:
    LinesPicture(std::vector<Point> points, const Paint& paint)
        : points_(std::move(points)), paint_(paint) {}

    Rect bounds() const override {
        // Needs at least one point. Half the stroke is room enough because joins and caps are
        // round; a mitred join could reach further.
        const auto [left, right] = std::ranges::minmax(points_, {}, &Point::x);
        const auto [top, bottom] = std::ranges::minmax(points_, {}, &Point::y);
        return Rect{left.x, top.y, right.x - left.x, bottom.y - top.y}.inflated(paint_.strokeWidth /
                                                                                2);
    }

    bool paintsApart() const override { return true; }

    void paint(cairo_t* cairo) const override {
        for (const Point& point : points_) {
            cairo_line_to(cairo, point.x, point.y);
        }
        if (paint_.fill.alpha > 0) {
            cairo_close_path(cairo);
        }
        fillAndStroke(cairo, paint_);
    }

private:
    std::vector<Point> points_;
    Paint paint_;
};

class ImagePicture : public Picture {
public:
    ImagePicture(Image image, double pixelsPerUnit)
        : image_(std::move(image)), pixelsPerUnit_(pixelsPerUnit) {}

    Rect bounds() const override {
        return {0, 0, image_.width / pixelsPerUnit_, image_.height / pixelsPerUnit_};
    }

    bool covers(Point point) const override { return bounds().contains(point); }

    bool paintsApart() const override { return true; }

    void paint(cairo_t* cairo) const override {
        cairo_scale(cairo, 1 / pixelsPerUnit_, 1 / pixelsPerUnit_);
        cairo_set_source_surface(cairo, surfaceOn(image_.canvas()).get(), 0, 0);
        // Without padding, a scaled image would mix its outermost pixels with the clear ones
        // beyond and get faint edges.
        cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
        cairo_rectangle(cairo, 0, 0, image_.width, image_.height);
        cairo_fill(cairo);
    }

private:
    mutable Image image_; // Cairo only reads it, but has no word for that.
    double pixelsPerUnit_;
};

} // namespace

PicturePtr rectanglePicture(const Rect& rect, const Paint& paint, double cornerRadius) {
    return std::make_shared<RectanglePicture>(rect, paint, cornerRadius);
}

PicturePtr linesPicture(std::vector<Point> points, const Paint& paint) {
    return std::make_shared<LinesPicture>(std::move(points), paint);
}

PicturePtr imagePicture(Image image, double pixelsPerUnit) {
    return std::make_shared<ImagePicture>(std::move(image), pixelsPerUnit);
}

} // namespace tv
