#pragma once

// For the runtime's own sources only.
#include "runtime/core/Color.hpp"
#include "runtime/render/Image.hpp"

#include <cairo.h>
#include <memory>

namespace tv {

// Holds a C library's object, to be given back through `release`.
template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;
using CairoContext = Owned<cairo_t, cairo_destroy>;

inline CairoSurface surfaceOn(const Canvas& canvas) {
    return CairoSurface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(canvas.pixels), CAIRO_FORMAT_ARGB32, canvas.box.width(),
        canvas.box.height(), canvas.stride * 4));
}

inline void setSource(cairo_t* cairo, const Color& color) {
    cairo_set_source_rgba(cairo, color.red, color.green, color.blue, color.alpha);
}

} // namespace tv
