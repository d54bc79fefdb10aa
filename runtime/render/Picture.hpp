#pragma once

#include "runtime/core/Color.hpp"
#include "runtime/render/Raster.hpp"

#include <list>

struct _cairo;

namespace tv {

// Something drawn that never changes: a piece of art, a laid-out text, a figure. It keeps its
// pixels for the scales at which it was shown lately, under one limit for all pictures.
class Picture {
public:
    Picture();
    virtual ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    virtual Rect bounds() const = 0;
    // The box around all paint, where that is not bounds().
    virtual Rect inkBounds() const { return bounds(); }
    virtual void paint(_cairo* cairo) const = 0;
    // Whether paint() may run on another thread beside other pictures' paint(), touching nothing
    // that they or the drawing thread share. Ready to be asked on the drawing thread once
    // prepareToPaint() has been called, and true only until the drawing thread does more.
    virtual bool paintsApart() const { return false; }
    virtual void prepareToPaint() const {}
    // Whether a touch at this point is on it.
    virtual bool covers(Point point) const;
    // The colour of a picture that is nothing but its filled bounds.
    virtual std::optional<Color> plainColor() const { return std::nullopt; }

    // Never used for another picture.
    std::uint64_t serial() const { return serial_; }

    // The pixels at exactly this scale; a negative one mirrors.
    Raster& rasterAt(Point scale) const;
    // The same if they are kept, or null.
    Raster* keptRasterAt(Point scale) const;
    // Kept pixels whose scale lies in a range on both axes, or null.
    Raster* rasterBetween(double least, double most) const;

    // Lets the pixels that were used longest ago go, down to the limit. Those that were asked for
    // in this frame or the last stay.
    static void makeRoom();
    // No reference to a raster may be held across this.
    static void endFrame();

private:
    std::uint64_t serial_;
    mutable std::list<Raster> rasters_;
};

} // namespace tv
