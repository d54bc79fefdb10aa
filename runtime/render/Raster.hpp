#pragma once

#include "runtime/render/Image.hpp"

#include <algorithm>
#include <memory>

namespace tv {

class Picture;

// A picture's pixels at one scale: pixel (x, y) shows its point (x / scale.x, y / scale.y). They
// have a clear rim, so sampling needs no edge cases. A large raster is drawn tile by tile, as
// tiles are asked for.
class Raster {
public:
    // Columns [left, right) of one row.
    struct Run {
        int left = 0;
        int right = 0;

        int width() const { return right - left; }
        bool isEmpty() const { return right <= left; }
        Run moved(int by) const { return {left + by, right + by}; }
        Run within(Run other) const {
            return {std::max(left, other.left), std::min(right, other.right)};
        }
    };

    // Bounds of x, y, x + y and x - y that hold for every pixel that is not clear, in the
    // raster's own pixels from its top left: an octagon round what has been drawn.
    struct Outline {
        static constexpr int far = 1 << 29;
        int left = far;
        int right = -far;
        int top = far;
        int bottom = -far;
        int lowSum = far;
        int highSum = -far;
        int lowDifference = far;
        int highDifference = -far;

        bool isEmpty() const { return left > right; }
        void add(int x, int y);
    };

    Raster(const Picture& picture, Point scale);
    ~Raster();

    const Picture& picture() const { return picture_; }
    Point scale() const { return scale_; }
    const PixelBox& box() const { return canvas_.box; }
    // Valid where draw() has been asked for.
    const Canvas& canvas() const { return canvas_; }
    void draw(const PixelBox& wanted);
    // Counts in totalBytes() what drawing will take, so that room can be made first.
    void reserve(const PixelBox& wanted);
    // What a pass of drawing costs in pixels, whatever its size.
    static constexpr int leastCost = 12000;

    // Draws until the allowance is used up. True if all that is wanted is there.
    bool drawSome(const PixelBox& wanted, int& pixelsToSpend);
    // Of what is wanted, how many pixels are still to be drawn.
    std::int64_t missingPixels(const PixelBox& wanted) const;
    // Where all drawn pixels are known to be opaque.
    const PixelBox& solidBox() const { return solid_; }
    const Outline& outline() const { return outline_; }
    // On row y of the canvas, where drawn: the columns from the first pixel that is not clear to
    // the last, and a run of opaque ones.
    Run inkOn(int y) const { return isRow(y) ? rows_[y - box().top].ink : Run{}; }
    Run solidOn(int y) const { return isRow(y) ? rows_[y - box().top].solid : Run{}; }

    bool isDrawnAt(Point point) const;
    int alphaAt(Point point);

    static std::size_t totalBytes();

    std::uint64_t lastUsed = 0;

private:
    struct Runs {
        Run ink;
        Run solid;
    };

    bool isRow(int y) const { return y >= box().top && y - box().top < std::ssize(rows_); }
    void measure(const PixelBox& area);
    PixelBox pixelAt(Point point) const;
    PixelBox tilesUnder(const PixelBox& area) const;
    PixelBox missingTiles(const PixelBox& tiles) const;
    PixelBox pixelsOf(const PixelBox& tiles) const;
    void paint(const PixelBox& area);
    std::size_t bytesInUse() const;

    const Picture& picture_;
    Point scale_;
    Canvas canvas_;
    PixelBox solid_;
    Outline outline_;
    std::vector<Runs> rows_;
    int tileSide_;
    int columns_;
    std::vector<bool> drawn_;
    PixelBox drawnBox_;
    std::shared_ptr<std::uint32_t> memory_;
};

} // namespace tv
