/*
 * Makes the halo of a picture: the source is painted into a surface that holds only alpha, the
 * alpha is blurred and strengthened, and the colour is then poured through it as a mask. This
 * happens in device pixels on every paint, so the blur follows the scale of the context. Finished
 * halos are found again through a static table of weak pointers, which has no lock, so calls that
 * look them up must not overlap.
 */
#include "runtime/render/Glow.hpp"

#include "runtime/render/Cairo.hpp"
#include "runtime/render/Picture.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace tv {
namespace {

// Three passes of a box make a curve close to a bell.
constexpr int blurPasses = 3;
// The silhouette's edge is half covered once blurred; this makes it whole again, so that the
// halo hugs the outline and fades outwards.
constexpr int edgeGain = 2;

// One pass of a running mean of `2 * half + 1` values along a row or column of bytes.
void blurLine(std::uint8_t* first, int count, int step, int half, std::vector<int>& sums) {
    // Each sum holds the total of all values before its index. They are complete before the line
    // is overwritten, and a mean costs one subtraction however wide the box is.
    sums.assign(static_cast<std::size_t>(count) + 1, 0);
    for (int i = 0; i < count; ++i) {
        sums[i + 1] = sums[i] + first[i * step];
    }
    // The divisor stays whole at the ends, so what lies beyond counts as clear: with half 1, three
    // bytes of 255 become 170, 255, 170.
    const int width = 2 * half + 1;
    for (int i = 0; i < count; ++i) {
        const int from = std::max(i - half, 0);
        const int to = std::min(i + half + 1, count);
        first[i * step] = static_cast<std::uint8_t>((sums[to] - sums[from]) / width);
    }
}

// Cairo must be flushed before its bytes are touched and told afterwards that they changed. With
// one byte per pixel, the stride is also the step down a column.
void blur(cairo_surface_t* surface, int half) {
    cairo_surface_flush(surface);
    std::uint8_t* data = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<int> sums;
    for (int pass = 0; pass < blurPasses; ++pass) {
        for (int y = 0; y < height; ++y) {
            blurLine(data + y * stride, width, 1, half, sums);
        }
        for (int x = 0; x < width; ++x) {
            blurLine(data + x, height, stride, half, sums);
        }
    }
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = data + y * stride;
        // The product is an int, so 200 becomes 400 and then 255 instead of wrapping round.
        std::transform(row, row + width, row,
                       [](std::uint8_t a) { return std::min(a * edgeGain, 255); });
    }
    cairo_surface_mark_dirty(surface);
}

class GlowPicture : public Picture {
public:
    GlowPicture(PicturePtr source, const Color& color, double radius)
        : source_(std::move(source)), color_(color), radius_(radius) {}

    Rect bounds() const override { return inkBounds(); }
    Rect inkBounds() const override {
        const Rect ink = source_->inkBounds();
        return ink.isEmpty() ? ink : ink.inflated(radius_);
    }
    // A halo takes no touches.
    bool covers(Point /*point*/) const override { return false; }

    void paint(cairo_t* cairo) const override {
        cairo_matrix_t toDevice;
        cairo_get_matrix(cairo, &toDevice);
        const double scale =
            std::sqrt(std::abs(toDevice.xx * toDevice.yy - toDevice.xy * toDevice.yx));
        // Each pass spreads the shape by `half` pixels, so the three together reach about the
        // radius: 10 units at scale 1.5 are 15 pixels, which gives a half of 5 and a margin of 15.
        const int half = std::max(1, static_cast<int>(std::lround(radius_ * scale / blurPasses)));
        const int margin = half * blurPasses;

        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
        cairo_save(cairo);
        cairo_identity_matrix(cairo);
        cairo_clip_extents(cairo, &left, &top, &right, &bottom);
        cairo_restore(cairo);
        // Parts of the shape just outside the clip still spread into it. Without the margin, a
        // halo painted in pieces would show seams.
        const int x = static_cast<int>(std::floor(left)) - margin;
        const int y = static_cast<int>(std::floor(top)) - margin;
        const int width = static_cast<int>(std::ceil(right)) + margin - x;
        const int height = static_cast<int>(std::ceil(bottom)) + margin - y;
        if (width <= 0 || height <= 0) {
            return;
        }

        const CairoSurface shape(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
        {
            const CairoContext draw(cairo_create(shape.get()));
            // Shifts the device pixel (x, y) to the surface's corner; the mask is later placed at
            // the same x and y.
            cairo_translate(draw.get(), -x, -y);
            cairo_transform(draw.get(), &toDevice);
            source_->paint(draw.get());
        }
        blur(shape.get(), half);

        cairo_save(cairo);
        cairo_identity_matrix(cairo);
        setSource(cairo, color_);
        cairo_mask_surface(cairo, shape.get(), x, y);
        cairo_restore(cairo);
    }

private:
    PicturePtr source_;
    Color color_;
    double radius_;
};

} // namespace

PicturePtr glowPicture(const PicturePtr& picture, const Color& color, double radius) {
    using Key = std::tuple<std::uint64_t, double, double, double, double, double>;
    static std::map<Key, std::weak_ptr<const Picture>> made;
    const Key key{picture->serial(), color.red, color.green, color.blue, color.alpha, radius};
    if (const auto found = made.find(key); found != made.end()) {
        if (PicturePtr glow = found->second.lock()) {
            return glow;
        }
    }
    // Expired entries have to go before the new one is added, since emplace leaves an existing key
    // alone and would keep the dead pointer.
    std::erase_if(made, [](const auto& entry) { return entry.second.expired(); });
    PicturePtr glow = std::make_shared<GlowPicture>(picture, color, radius);
    made.emplace(key, glow);
    return glow;
}

} // namespace tv
