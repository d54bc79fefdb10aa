#include <cairo.h>
#include <dlfcn.h>

// librsvg draws a pattern's tile at its final size, and then asks cairo to lay it out with the
// dearest filter there is: a tiled roof takes longer than all the rest of its scene. There is no
// option for this, but the dynamic linker finds this function before cairo's own.
extern "C" void cairo_pattern_set_filter(cairo_pattern_t* pattern, cairo_filter_t filter) {
    static const auto cairosOwn = reinterpret_cast<decltype(&cairo_pattern_set_filter)>(
        dlsym(RTLD_NEXT, "cairo_pattern_set_filter"));
    cairosOwn(pattern, filter == CAIRO_FILTER_BEST ? CAIRO_FILTER_BILINEAR : filter);
}
