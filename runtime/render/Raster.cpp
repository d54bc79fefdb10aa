/*
 * Fills a canvas with a picture's pixels on demand and records what they turned out to be. draw()
 * looks for blocks of missing tiles, marks them and hands each to paint(), which counts the
 * memory, lets the picture draw through cairo straight into the canvas, turns mirrored pixels over
 * and then measures them. The measurements grow with every painted block, so they speak only for
 * tiles drawn so far. One atomic byte count is shared by all rasters.
 */
#include "runtime/render/Raster.hpp"

#include "runtime/render/Blend.hpp"
#include "runtime/render/Cairo.hpp"
#include "runtime/render/Picture.hpp"
#include "runtime/render/PixelMemory.hpp"

#include <algorithm>
#include <atomic>

namespace tv {
namespace {

constexpr int rim = 2;
constexpr int longestWholeSide = 512;
constexpr int largeTileSide = 96;

// Rasters of different pictures may be drawn on different threads at once.
std::atomic<std::size_t> allBytes = 0;

// Works in place within the area; the middle row of an odd height stays where it is.
void turnOver(const Canvas& canvas, const PixelBox& area, bool sideways, bool upsideDown) {
    for (int y = area.top; sideways && y < area.bottom; ++y) {
        std::reverse(canvas.at(area.left, y), canvas.at(area.left, y) + area.width());
    }
    for (int y = area.top, other = area.bottom - 1; upsideDown && y < other; ++y, --other) {
        std::swap_ranges(canvas.at(area.left, y), canvas.at(area.left, y) + area.width(),
                         canvas.at(area.left, other));
    }
}

} // namespace

Raster::Raster(const Picture& picture, Point scale) : picture_(picture), scale_(scale) {
    const Rect ink = Matrix::scaling(scale.x, scale.y).apply(picture.inkBounds());
    canvas_.box = PixelBox::around(ink).grown(rim);
    canvas_.stride = box().width();
    // A hopeful start: the box is taken to be opaque until paint() meets a pixel in it that is
    // not.
    solid_ = PixelBox::around(ink.inflated(0.99)).grown(-1);
    const int side = std::max(box().width(), box().height());
    // This must be set before tilesUnder() is called, which divides by it. A box of 600 by 100
    // gets 7 columns and 2 rows of tiles; one of 512 by 100 is a single tile.
    tileSide_ = side > longestWholeSide ? largeTileSide : side;
    const PixelBox tiles = tilesUnder(box());
    columns_ = tiles.width();
    drawn_.resize(static_cast<std::size_t>(columns_) * tiles.height());
}

Raster::~Raster() {
    // Takes back exactly what reserve() has added for this raster.
    allBytes -= bytesInUse();
}

std::size_t Raster::totalBytes() {
    return allBytes;
}

PixelBox Raster::tilesUnder(const PixelBox& area) const {
    const PixelBox inside = area.intersection(box());
    if (inside.isEmpty()) {
        return {};
    }
    // Counted from the box's corner, coordinates are never negative, so division rounds down. With
    // tiles of 96, pixels 90 to 200 lie under columns 0 to 3, the end not included.
    const PixelBox own = inside.moved(-box().left, -box().top);
    return {own.left / tileSide_, own.top / tileSide_, (own.right - 1) / tileSide_ + 1,
            (own.bottom - 1) / tileSide_ + 1};
}

// A block of tiles that are all still to be drawn: one pass over a drawing costs less than many.
PixelBox Raster::missingTiles(const PixelBox& tiles) const {
    const auto isMissing = [&](int column, int row) { return !drawn_[row * columns_ + column]; };
    for (int row = tiles.top; row < tiles.bottom; ++row) {
        for (int column = tiles.left; column < tiles.right; ++column) {
            if (!isMissing(column, row)) {
                continue;
            }
            // The block first grows to the right, then down for as long as whole rows of that
            // width are missing. A row with one drawn tile ends it, and its other tiles are left
            // for a later call.
            PixelBox block{column, row, column + 1, row + 1};
            while (block.right < tiles.right && isMissing(block.right, row)) {
                ++block.right;
            }
            for (; block.bottom < tiles.bottom; ++block.bottom) {
                for (int next = block.left; next < block.right; ++next) {
                    if (!isMissing(next, block.bottom)) {
                        return block;
                    }
                }
            }
            return block;
        }
    }
    return {};
}

void Raster::reserve(const PixelBox& wanted) {
    // The old share is replaced by the new one, so reserving an area and then painting it counts
    // it once.
    allBytes -= bytesInUse();
    drawnBox_ = drawnBox_.united(pixelsOf(tilesUnder(wanted)));
    allBytes += bytesInUse();
}

void Raster::draw(const PixelBox& wanted) {
    const PixelBox tiles = tilesUnder(wanted);
    for (PixelBox block = missingTiles(tiles); !block.isEmpty(); block = missingTiles(tiles)) {
        for (int row = block.top; row < block.bottom; ++row) {
            // Marking the tiles is what makes the next search move on and the loop end.
            std::fill_n(drawn_.begin() + row * columns_ + block.left, block.width(), true);
        }
        paint(pixelsOf(block));
    }
}

bool Raster::drawSome(const PixelBox& wanted, int& pixelsToSpend) {
    const PixelBox tiles = tilesUnder(wanted);
    for (PixelBox block = missingTiles(tiles); !block.isEmpty(); block = missingTiles(tiles)) {
        // The allowance is tested before each pass, so the last one may overspend. A lone tile of
        // 96 by 96 has 9216 pixels but costs 12000: of 20000, the first leaves 8000, the second
        // -4000, and a third has to wait.
        if (pixelsToSpend <= 0) {
            return false;
        }
        // One row of tiles at a time keeps each step small.
        block.bottom = block.top + 1;
        const PixelBox pixels = pixelsOf(block);
        pixelsToSpend -= std::max(pixels.width() * pixels.height(), leastCost);
        draw(pixels);
    }
    return true;
}

std::int64_t Raster::missingPixels(const PixelBox& wanted) const {
    const PixelBox tiles = tilesUnder(wanted);
    std::int64_t missing = 0;
    for (int row = tiles.top; row < tiles.bottom; ++row) {
        for (int column = tiles.left; column < tiles.right; ++column) {
            if (!drawn_[row * columns_ + column]) {
                const PixelBox pixels = pixelsOf({column, row, column + 1, row + 1});
                missing += static_cast<std::int64_t>(pixels.width()) * pixels.height();
            }
        }
    }
    return missing;
}

PixelBox Raster::pixelsOf(const PixelBox& tiles) const {
    const PixelBox own{tiles.left * tileSide_, tiles.top * tileSide_, tiles.right * tileSide_,
                       tiles.bottom * tileSide_};
    // Tiles at the right and bottom edges are cut off where the box ends.
    return own.moved(box().left, box().top).intersection(box());
}

// Memory is taken by whole rows.
std::size_t Raster::bytesInUse() const {
    // With a box 1000 wide, drawn tiles spanning 192 rows count as 768000 bytes, however few
    // columns they fill. Rows lying between two drawn tiles count too.
    return static_cast<std::size_t>(drawnBox_.height()) * box().width() * 4;
}

void Raster::paint(const PixelBox& area) {
    reserve(area);
    if (!memory_) {
        // Room for the whole box is taken at once, so the canvas address stays the same as more
        // tiles are drawn.
        memory_ = allocatePixels(static_cast<std::size_t>(box().width()) * box().height());
        canvas_.pixels = memory_.get();
    }
    const CairoSurface surface = surfaceOn({canvas_.at(area.left, area.top), canvas_.stride, area});
    const CairoContext cairo(cairo_create(surface.get()));
    // librsvg loses what is clipped or grouped under a mirroring transform, so a mirrored picture
    // is drawn the right way round and then turned over.
    const Matrix mirror = Matrix::scaling(scale_.x < 0 ? -1 : 1, scale_.y < 0 ? -1 : 1);
    // When mirrored, columns 10 to 20 are drawn as -20 to -10; reversing them within the area then
    // puts each where it belongs.
    const Rect target = mirror.apply(area.rect());
    // This clip leaves out the outermost pixel on each side of the box, which keeps the rim clear
    // even if the picture paints beyond its ink bounds.
    const Rect inner = mirror.apply(box().grown(1 - rim).rect());
    cairo_translate(cairo.get(), -target.x, -target.y);
    cairo_rectangle(cairo.get(), inner.x, inner.y, inner.width, inner.height);
    cairo_clip(cairo.get());
    cairo_scale(cairo.get(), std::abs(scale_.x), std::abs(scale_.y));
    picture_.paint(cairo.get());
    // Cairo must finish its drawing before the pixels are touched directly.
    cairo_surface_flush(surface.get());
    turnOver(canvas_, area, scale_.x < 0, scale_.y < 0);

    // Measuring has to follow the turning over, since runs are stored in the canvas's final
    // columns.
    measure(area);
    const PixelBox toCheck = solid_.intersection(area);
    for (int y = toCheck.top; y < toCheck.bottom && !solid_.isEmpty(); ++y) {
        const std::uint32_t* row = canvas_.at(toCheck.left, y);
        if (std::any_of(row, row + toCheck.width(),
                        [](auto pixel) { return pixel < 0xff000000; })) {
            // One pixel that is not opaque gives up the whole box for good; later tiles then have
            // nothing to check.
            solid_ = {};
        }
    }
}

// Tiles are measured one by one: runs that meet are joined, and of two apart the longer is kept.
void Raster::measure(const PixelBox& area) {
    // Until the first measurement there are no rows, and inkOn() and solidOn() return empty runs.
    rows_.resize(box().height());
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint32_t* row = canvas_.at(area.left, y);
        // Starts the wrong way round, so that it counts as empty if no ink is found and the first
        // ink sets both ends.
        Run ink{area.width(), 0};
        Run solid;
        for (int x = 0; x < area.width();) {
            const int run = runLength(row + x, area.width() - x);
            if (row[x] != 0) {
                ink = {std::min(ink.left, x), x + run};
            }
            if (row[x] >= 0xff000000 && run > solid.width()) {
                solid = {x, x + run};
            }
            x += run;
        }
        if (ink.isEmpty()) {
            continue;
        }
        Runs& runs = rows_[y - box().top];
        const Run found = ink.moved(area.left);
        // Ink may span a clear gap, as it only promises that nothing lies outside it.
        runs.ink = runs.ink.isEmpty() ? found
                                      : Run{std::min(runs.ink.left, found.left),
                                            std::max(runs.ink.right, found.right)};
        const Run opaque = solid.moved(area.left);
        // A solid run may have no gap. Beside a kept 0 to 96, a new 96 to 150 makes 0 to 150,
        // while 100 to 150 is dropped as the shorter.
        if (!opaque.isEmpty() && !runs.solid.isEmpty() && opaque.left <= runs.solid.right &&
            runs.solid.left <= opaque.right) {
            runs.solid = {std::min(runs.solid.left, opaque.left),
                          std::max(runs.solid.right, opaque.right)};
        } else if (opaque.width() > runs.solid.width()) {
            runs.solid = opaque;
        }
        // The two end pixels are enough: within a row, x, x + y and x - y are all extreme there.
        outline_.add(found.left - box().left, y - box().top);
        outline_.add(found.right - 1 - box().left, y - box().top);
    }
}

void Raster::Outline::add(int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
    // A pixel at (3, 5) adds the sum 8 and the difference -2, which cut the corners off the plain
    // box.
    lowSum = std::min(lowSum, x + y);
    highSum = std::max(highSum, x + y);
    lowDifference = std::min(lowDifference, x - y);
    highDifference = std::max(highDifference, x - y);
}

PixelBox Raster::pixelAt(Point point) const {
    return PixelBox::around({std::floor(point.x * scale_.x), std::floor(point.y * scale_.y), 1, 1});
}

bool Raster::isDrawnAt(Point point) const {
    // A point outside the box has no tiles under it and so counts as drawn; alphaAt() gives 0 for
    // it.
    return missingTiles(tilesUnder(pixelAt(point))).isEmpty();
}

int Raster::alphaAt(Point point) {
    const PixelBox pixel = pixelAt(point);
    if (!box().contains(pixel)) {
        return 0;
    }
    // Drawing comes before reading, as the canvas may have no memory yet. It fills the whole tile,
    // so nearby points cost nothing more.
    draw(pixel);
    return static_cast<int>(*canvas_.at(pixel.left, pixel.top) >> 24);
}

} // namespace tv
