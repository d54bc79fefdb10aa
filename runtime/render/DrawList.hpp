#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/render/Blend.hpp"
#include "runtime/render/Raster.hpp"

namespace tv {

enum class Sharpness {
    Best, // Pixels made for this very scale, whatever was drawn before.
    Live, // As Best for what rests; what zooms or turns borrows pixels of a near scale.
    Any,  // Everything borrows.
};

struct DrawItem {
    // A layer is Begin, its items, perhaps Mask and the mask's items, and End.
    enum class Kind { Fill, Copy, Sample, Begin, Mask, End };

    Kind kind;
    PixelBox box; // All that it can touch.
    Shade shade;
    std::uint32_t color = 0;  // Fill.
    Raster* raster = nullptr; // Copy and Sample.
    Matrix toRaster;          // From the target's pixels; whole steps for Copy.
    std::size_t end = 0;      // Begin: the index of its End.
    // Equal for items that put the same paint on the same pixels.
    std::uint64_t signature = 0;

    bool paints() const { return kind <= Kind::Sample; }
};

// A display tree flattened into what is to be painted, bottom first.
class DrawList {
public:
    explicit DrawList(Sharpness sharpness) : sharpness_(sharpness) {}

    // Adds the object, visible or not, with `transform` in place of its own matrix.
    void add(const DisplayObject& object, const Matrix& transform, const PixelBox& clip);
    void clear();

    const std::vector<DrawItem>& items() const { return items_; }

    // Pixels that are not drawn yet of pictures that lie just beyond what shows, or partly in it:
    // a pan or a zoom is about to show them.
    struct Ahead {
        PicturePtr picture;
        Point scale;
        PixelBox area; // In the raster's pixels.
    };
    const std::vector<Ahead>& ahead() const { return ahead_; }

private:
    static constexpr int sharpenedEachFrame = 120'000;
    // In the target's pixels.
    static constexpr int aheadMargin = 256;

    struct State {
        Matrix transform;
        PixelBox clip;
        Color tint; // Premultiplied by its amount, which is its alpha.
        std::uint64_t layers = 0;
    };

    void addObject(const DisplayObject& object, State state);
    void addLayer(const DisplayObject& object, State state);
    void addContent(const DisplayObject& object, const State& state, double alpha);
    // `radius` is in target pixels.
    void addGlow(const DisplayObject& object, const State& state, const Glow& glow, double radius,
                 double alpha);
    // `zoom` is how much larger the picture is than in the last frame.
    void addPicture(const PicturePtr& picture, const State& state, double alpha, bool resting,
                    double zoom);
    void addAhead(const PicturePtr& picture, const Matrix& transform, const PixelBox& near,
                  Point scale);
    bool isResting(const DisplayObject& object, const State& state);
    bool sharpen(const DisplayObject& object, const State& state);
    Raster& rasterToSample(const Picture& picture, const Matrix& transform) const;
    Raster* keptToSample(const Picture& picture, const Matrix& transform) const;
    static double scaleToSample(const Picture& picture, double shown);
    static bool isSmall(const Picture& picture, double shown);
    PixelBox boxFrom(std::size_t first) const;

    Sharpness sharpness_;
    std::vector<DrawItem> items_;
    std::vector<Ahead> ahead_;
    int pixelsToSharpen_ = sharpenedEachFrame;
};

} // namespace tv
