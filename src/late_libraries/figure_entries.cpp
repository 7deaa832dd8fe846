// The cairo functions of the figures (a study's histogram, a case to scale) beyond the report's
// own, found in their libraries when first called.
#include <cairo-svg.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include "late_libraries/late_library.h"

namespace {
// Forwards drawing calls to cairo and one layout call to pangocairo, each entry resolving its
// function once and keeping the pointer. Surfaces can go out as SVG or PNG through a write
// callback, or be read as pixels in memory. General calls such as cairo_create and
// cairo_surface_finish have their entries with the report's; an entry has external C linkage, so
// defining one in both places would fail at link time.
constexpr auto kCairo = velmar::late_libraries::LateLibrary::Cairo;
// pango_cairo_ functions live in libpangocairo, which libpango does not depend on, so looking them
// up through the Pango handle would fail.
constexpr auto kPangoCairo = velmar::late_libraries::LateLibrary::PangoCairo;
}

extern "C" {
// The callback runs inside cairo's C code, so it must return a cairo status for a failed write and
// not throw. An SVG surface may still write while it is being finished, so the closure has to
// outlive that step.
VELMAR_LATE_ENTRY(kCairo, cairo_surface_t*, cairo_svg_surface_create_for_stream,
                  (cairo_write_func_t write, void* closure, double width, double height), (write, closure, width, height))
VELMAR_LATE_ENTRY(kCairo, cairo_surface_t*, cairo_image_surface_create, (cairo_format_t format, int width, int height),
                  (format, width, height))
VELMAR_LATE_ENTRY(kCairo, cairo_status_t, cairo_surface_write_to_png_stream,
                  (cairo_surface_t * surface, cairo_write_func_t write, void* closure), (surface, write, closure))
VELMAR_LATE_ENTRY(kCairo, unsigned char*, cairo_image_surface_get_data, (cairo_surface_t * surface), (surface))
VELMAR_LATE_ENTRY(kCairo, int, cairo_image_surface_get_stride, (cairo_surface_t * surface), (surface))
VELMAR_LATE_ENTRY(kCairo, void, cairo_surface_flush, (cairo_surface_t * surface), (surface))
VELMAR_LATE_ENTRY(kCairo, cairo_status_t, cairo_status, (cairo_t * cr), (cr))
VELMAR_LATE_ENTRY(kCairo, void, cairo_arc, (cairo_t * cr, double xc, double yc, double radius, double angle1, double angle2),
                  (cr, xc, yc, radius, angle1, angle2))
VELMAR_LATE_ENTRY(kCairo, void, cairo_rectangle, (cairo_t * cr, double x, double y, double width, double height),
                  (cr, x, y, width, height))
VELMAR_LATE_ENTRY(kCairo, void, cairo_new_path, (cairo_t * cr), (cr))
VELMAR_LATE_ENTRY(kCairo, void, cairo_close_path, (cairo_t * cr), (cr))
VELMAR_LATE_ENTRY(kCairo, void, cairo_fill, (cairo_t * cr), (cr))
VELMAR_LATE_ENTRY(kCairo, void, cairo_fill_preserve, (cairo_t * cr), (cr))
VELMAR_LATE_ENTRY(kCairo, void, cairo_clip, (cairo_t * cr), (cr))
VELMAR_LATE_ENTRY(kCairo, void, cairo_rotate, (cairo_t * cr, double angle), (cr, angle))
VELMAR_LATE_ENTRY(kCairo, void, cairo_set_dash, (cairo_t * cr, const double* dashes, int count, double offset),
                  (cr, dashes, count, offset))
VELMAR_LATE_ENTRY(kPangoCairo, void, pango_cairo_update_layout, (cairo_t * cr, PangoLayout* layout), (cr, layout))
}
