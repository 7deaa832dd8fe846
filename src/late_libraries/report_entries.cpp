// The cairo, pango and GObject functions of a record's report, found in their libraries when
// first called: only `velmar report` needs them.
#include <cairo-pdf.h>
#include <cairo.h>
#include <glib-object.h>
#include <glib.h>
#include <pango/pangocairo.h>

#include "late_libraries/late_library.h"

namespace {
// Gives the report its cairo, Pango, GObject and GLib calls under their usual names, each resolved
// on first use and remembered in the entry. Surfaces, contexts and layouts pass through as plain
// pointers, so ownership follows each library's own rules and nothing here counts or frees them.
// Five libraries are involved, and each is loaded separately when one of its functions is first
// called. Asking MissingLibrary for them beforehand turns an absent library into a message the
// caller can handle; it does not check single functions, whose absence still ends the program with
// status 3.
constexpr auto kCairo = velmar::late_libraries::LateLibrary::Cairo;
// Covers layouts, fonts, attributes and line iterators, which do not depend on cairo. Sizes pass
// through in Pango units, 1024 to the point: a width of 100 points is 102400, and -1 means no
// wrapping width. A layout iterator must be freed with pango_layout_iter_free, while the context
// from pango_layout_get_context is borrowed from the layout.
constexpr auto kPango = velmar::late_libraries::LateLibrary::Pango;
// Covers the calls that join Pango to cairo. The default font map belongs to Pango and must not be
// released by the caller, whereas a layout from pango_cairo_create_layout is the caller's own.
// After the font options or resolution of a layout's context change, pango_layout_context_changed
// has to follow, or the layout may keep measurements made with the old settings.
constexpr auto kPangoCairo = velmar::late_libraries::LateLibrary::PangoCairo;
// Layouts and contexts are GObjects, so references the caller owns are given up with
// g_object_unref. The macro pastes the function's name in front of its parameter list, where a
// function-like macro of that name would expand; that is why g_object_ref must be undefined before
// its entry, and why another such function would need the same.
constexpr auto kGobject = velmar::late_libraries::LateLibrary::Gobject;
// Serves the checksum functions. g_checksum_get_string closes the checksum, so every update must
// come before it, and the string it returns belongs to the checksum: copy it before
// g_checksum_free. A length of -1 makes g_checksum_update read up to a terminating zero, so binary
// data needs its real length.
constexpr auto kGlib = velmar::late_libraries::LateLibrary::Glib;
}

extern "C" {
// To add a function, copy its result and parameter types from the header: a C function cannot be
// overloaded, so a different signature is a compile error. A variadic function cannot be forwarded
// in this form. The PDF's width and height are in points, 595 by 842 being about A4. Output can
// reach the write callback as late as cairo_surface_finish, so its closure must live until then,
// and cairo_surface_status is worth reading after it. pango_attr_list_insert takes over the
// attribute, which must then not be destroyed separately.
VELMAR_LATE_ENTRY(kCairo, cairo_surface_t*, cairo_pdf_surface_create_for_stream,
                  (cairo_write_func_t write, void* closure, double width, double height), (write, closure, width, height))
VELMAR_LATE_ENTRY(kCairo, void, cairo_pdf_surface_set_metadata,
                  (cairo_surface_t * surface, cairo_pdf_metadata_t metadata, const char* utf8), (surface, metadata, utf8))
VELMAR_LATE_ENTRY(kCairo, cairo_surface_t*, cairo_image_surface_create_from_png_stream,
                  (cairo_read_func_t read, void* closure), (read, closure))
VELMAR_LATE_ENTRY(kCairo, int, cairo_image_surface_get_width, (cairo_surface_t * surface), (surface))
VELMAR_LATE_ENTRY(kCairo, int, cairo_image_surface_get_height, (cairo_surface_t * surface), (surface))
VELMAR_LATE_ENTRY(kCairo, cairo_status_t, cairo_surface_status, (cairo_surface_t * surface), (surface))
VELMAR_LATE_ENTRY(kCairo, const char*, cairo_status_to_string, (cairo_status_t status), (status))
VELMAR_LATE_ENTRY(kCairo, void, cairo_surface_finish, (cairo_surface_t * surface), (surface))
VELMAR_LATE_ENTRY(kCairo, void, cairo_surface_destroy, (cairo_surface_t * surface), (surface))
VELMAR_LATE_ENTRY(kCairo, cairo_surface_t*, cairo_recording_surface_create,
                  (cairo_content_t content, const cairo_rectangle_t* extents), (content, extents))
VELMAR_LATE_ENTRY(kCairo, cairo_font_options_t*, cairo_font_options_create, (), ())
VELMAR_LATE_ENTRY(kCairo, void, cairo_font_options_destroy, (cairo_font_options_t * options), (options))
VELMAR_LATE_ENTRY(kCairo, void, cairo_surface_get_font_options, (cairo_surface_t * surface, cairo_font_options_t* options),
                  (surface, options))
VELMAR_LATE_ENTRY(kCairo, void, cairo_set_font_options, (cairo_t * cr, const cairo_font_options_t* options), (cr, options))
VELMAR_LATE_ENTRY(kCairo, cairo_t*, cairo_create, (cairo_surface_t * target), (target))
VELMAR_LATE_ENTRY(kCairo, void, cairo_destroy, (cairo_t * cr), (cr))
VELMAR_LATE_ENTRY(kCairo, void, cairo_save, (cairo_t * cr), (cr))
VELMAR_LATE_ENTRY(kCairo, void, cairo_restore, (cairo_t * cr), (cr))
VELMAR_LATE_ENTRY(kCairo, void, cairo_show_page, (cairo_t * cr), (cr))
VELMAR_LATE_ENTRY(kCairo, void, cairo_paint, (cairo_t * cr), (cr))
VELMAR_LATE_ENTRY(kCairo, void, cairo_stroke, (cairo_t * cr), (cr))
VELMAR_LATE_ENTRY(kCairo, void, cairo_move_to, (cairo_t * cr, double x, double y), (cr, x, y))
VELMAR_LATE_ENTRY(kCairo, void, cairo_line_to, (cairo_t * cr, double x, double y), (cr, x, y))
VELMAR_LATE_ENTRY(kCairo, void, cairo_translate, (cairo_t * cr, double x, double y), (cr, x, y))
VELMAR_LATE_ENTRY(kCairo, void, cairo_scale, (cairo_t * cr, double x, double y), (cr, x, y))
VELMAR_LATE_ENTRY(kCairo, void, cairo_set_line_width, (cairo_t * cr, double width), (cr, width))
VELMAR_LATE_ENTRY(kCairo, void, cairo_set_source_rgb, (cairo_t * cr, double red, double green, double blue),
                  (cr, red, green, blue))
VELMAR_LATE_ENTRY(kCairo, void, cairo_set_source_surface, (cairo_t * cr, cairo_surface_t* surface, double x, double y),
                  (cr, surface, x, y))
VELMAR_LATE_ENTRY(kCairo, cairo_pattern_t*, cairo_get_source, (cairo_t * cr), (cr))
VELMAR_LATE_ENTRY(kCairo, void, cairo_pattern_set_filter, (cairo_pattern_t * pattern, cairo_filter_t filter),
                  (pattern, filter))

VELMAR_LATE_ENTRY(kPango, PangoFontDescription*, pango_font_description_from_string, (const char* text), (text))
VELMAR_LATE_ENTRY(kPango, void, pango_font_description_free, (PangoFontDescription * description), (description))
VELMAR_LATE_ENTRY(kPango, PangoContext*, pango_font_map_create_context, (PangoFontMap * fontmap), (fontmap))
VELMAR_LATE_ENTRY(kPango, PangoLayout*, pango_layout_new, (PangoContext * context), (context))
VELMAR_LATE_ENTRY(kPango, void, pango_layout_set_text, (PangoLayout * layout, const char* text, int length),
                  (layout, text, length))
VELMAR_LATE_ENTRY(kPango, void, pango_layout_set_font_description,
                  (PangoLayout * layout, const PangoFontDescription* description), (layout, description))
VELMAR_LATE_ENTRY(kPango, void, pango_layout_set_width, (PangoLayout * layout, int width), (layout, width))
VELMAR_LATE_ENTRY(kPango, void, pango_layout_set_wrap, (PangoLayout * layout, PangoWrapMode wrap), (layout, wrap))
VELMAR_LATE_ENTRY(kPango, void, pango_layout_set_alignment, (PangoLayout * layout, PangoAlignment alignment),
                  (layout, alignment))
VELMAR_LATE_ENTRY(kPango, void, pango_layout_get_size, (PangoLayout * layout, int* width, int* height),
                  (layout, width, height))
VELMAR_LATE_ENTRY(kPango, PangoContext*, pango_layout_get_context, (PangoLayout * layout), (layout))
VELMAR_LATE_ENTRY(kPango, void, pango_layout_context_changed, (PangoLayout * layout), (layout))
VELMAR_LATE_ENTRY(kPango, PangoAttrList*, pango_attr_list_new, (), ())
VELMAR_LATE_ENTRY(kPango, void, pango_attr_list_unref, (PangoAttrList * list), (list))
VELMAR_LATE_ENTRY(kPango, void, pango_attr_list_insert, (PangoAttrList * list, PangoAttribute* attribute), (list, attribute))
VELMAR_LATE_ENTRY(kPango, PangoAttribute*, pango_attr_insert_hyphens_new, (gboolean insert), (insert))
VELMAR_LATE_ENTRY(kPango, void, pango_layout_set_attributes, (PangoLayout * layout, PangoAttrList* attributes),
                  (layout, attributes))
VELMAR_LATE_ENTRY(kPango, PangoLayoutIter*, pango_layout_get_iter, (PangoLayout * layout), (layout))
VELMAR_LATE_ENTRY(kPango, void, pango_layout_iter_free, (PangoLayoutIter * iter), (iter))
VELMAR_LATE_ENTRY(kPango, gboolean, pango_layout_iter_next_line, (PangoLayoutIter * iter), (iter))
VELMAR_LATE_ENTRY(kPango, void, pango_layout_iter_get_line_extents,
                  (PangoLayoutIter * iter, PangoRectangle* ink, PangoRectangle* logical), (iter, ink, logical))
VELMAR_LATE_ENTRY(kPango, int, pango_layout_iter_get_baseline, (PangoLayoutIter * iter), (iter))
VELMAR_LATE_ENTRY(kPango, PangoLayoutLine*, pango_layout_iter_get_line_readonly, (PangoLayoutIter * iter), (iter))
VELMAR_LATE_ENTRY(kPangoCairo, void, pango_cairo_show_layout_line, (cairo_t * cr, PangoLayoutLine* line), (cr, line))
VELMAR_LATE_ENTRY(kPangoCairo, PangoLayout*, pango_cairo_create_layout, (cairo_t * cr), (cr))
VELMAR_LATE_ENTRY(kPangoCairo, void, pango_cairo_show_layout, (cairo_t * cr, PangoLayout* layout), (cr, layout))
VELMAR_LATE_ENTRY(kPangoCairo, PangoFontMap*, pango_cairo_font_map_get_default, (), ())
VELMAR_LATE_ENTRY(kPangoCairo, void, pango_cairo_context_set_font_options,
                  (PangoContext * context, const cairo_font_options_t* options), (context, options))
VELMAR_LATE_ENTRY(kPangoCairo, void, pango_cairo_context_set_resolution, (PangoContext * context, double dpi),
                  (context, dpi))

VELMAR_LATE_ENTRY(kPango, void, pango_context_set_round_glyph_positions, (PangoContext * context, gboolean round), (context, round))
VELMAR_LATE_ENTRY(kGobject, void, g_object_unref, (gpointer object), (object))
// glib's header makes g_object_ref a macro that keeps the argument's type; this is the function.
#undef g_object_ref
VELMAR_LATE_ENTRY(kGobject, gpointer, g_object_ref, (gpointer object), (object))
VELMAR_LATE_ENTRY(kGlib, GChecksum*, g_checksum_new, (GChecksumType type), (type))
VELMAR_LATE_ENTRY(kGlib, void, g_checksum_update, (GChecksum * checksum, const guchar* data, gssize length),
                  (checksum, data, length))
VELMAR_LATE_ENTRY(kGlib, const gchar*, g_checksum_get_string, (GChecksum * checksum), (checksum))
VELMAR_LATE_ENTRY(kGlib, void, g_checksum_free, (GChecksum * checksum), (checksum))
}
