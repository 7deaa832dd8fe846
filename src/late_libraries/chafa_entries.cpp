// The libchafa and GLib functions Velmar calls, found in their libraries when first called.
#include <chafa.h>

#include "late_libraries/late_library.h"

// Defines functions under the names and signatures that the chafa and GLib headers declare, so
// callers use them like ordinary linked ones. On an entry's first call LateLibrarySymbol loads the
// library if needed and looks the name up; the pointer stays in that entry's own static, and later
// calls go straight through it. A name that cannot be found ends the program with status 3, so
// callers ask MissingLibrary about Chafa and Glib beforehand. The assertion ties the header's
// major version to the file name opened at run time, since structures and enum values pass through
// unchecked.
static_assert(CHAFA_MAJOR_VERSION == 1, "libchafa 1 is the one installed as libchafa.so.0");

namespace {
// Chafa is the second value of LateLibrary, so index 1 of kLibraries: libchafa.so.0. The compiler
// cannot tell whether a function belongs to the library it is paired with; a mismatch shows at
// that function's first call at the earliest.
constexpr auto kChafa = velmar::late_libraries::LateLibrary::Chafa;
// GLib has its own constant although libchafa depends on it, so that its functions are looked up
// in the library that defines them. The loader hands back the copy libchafa already uses, so
// memory allocated there is released by the same GLib.
constexpr auto kGlib = velmar::late_libraries::LateLibrary::Glib;
}

extern "C" {
// Parameters and arguments stand in parentheses so that their commas do not split the macro's own
// arguments. The last group is forwarded by position: width and height are both gint, so swapping
// them would still compile. The GString from chafa_canvas_print belongs to the caller;
// g_string_free with FALSE returns its characters, which then go to g_free, as does the text from
// g_base64_encode.
VELMAR_LATE_ENTRY(kChafa, ChafaCanvasConfig*, chafa_canvas_config_new, (void), ())
VELMAR_LATE_ENTRY(kChafa, void, chafa_canvas_config_unref, (ChafaCanvasConfig* config), (config))
VELMAR_LATE_ENTRY(kChafa, void, chafa_canvas_config_set_pixel_mode, (ChafaCanvasConfig* config, ChafaPixelMode mode),
                     (config, mode))
VELMAR_LATE_ENTRY(kChafa, void, chafa_canvas_config_set_canvas_mode, (ChafaCanvasConfig* config, ChafaCanvasMode mode),
                     (config, mode))
VELMAR_LATE_ENTRY(kChafa, void, chafa_canvas_config_set_geometry, (ChafaCanvasConfig* config, gint width, gint height),
                     (config, width, height))
VELMAR_LATE_ENTRY(kChafa, void, chafa_canvas_config_set_cell_geometry,
                     (ChafaCanvasConfig* config, gint width, gint height), (config, width, height))
VELMAR_LATE_ENTRY(kChafa, void, chafa_canvas_config_set_dither_mode, (ChafaCanvasConfig* config, ChafaDitherMode mode),
                     (config, mode))
VELMAR_LATE_ENTRY(kChafa, void, chafa_canvas_config_set_preprocessing_enabled,
                     (ChafaCanvasConfig* config, gboolean enabled), (config, enabled))
VELMAR_LATE_ENTRY(kChafa, void, chafa_canvas_config_set_color_extractor,
                     (ChafaCanvasConfig* config, ChafaColorExtractor extractor), (config, extractor))
VELMAR_LATE_ENTRY(kChafa, void, chafa_canvas_config_set_fg_color, (ChafaCanvasConfig* config, guint32 color),
                     (config, color))
VELMAR_LATE_ENTRY(kChafa, void, chafa_canvas_config_set_bg_color, (ChafaCanvasConfig* config, guint32 color),
                     (config, color))
VELMAR_LATE_ENTRY(kChafa, void, chafa_canvas_config_set_symbol_map,
                     (ChafaCanvasConfig* config, const ChafaSymbolMap* map), (config, map))
VELMAR_LATE_ENTRY(kChafa, ChafaCanvas*, chafa_canvas_new, (const ChafaCanvasConfig* config), (config))
VELMAR_LATE_ENTRY(kChafa, void, chafa_canvas_unref, (ChafaCanvas* canvas), (canvas))
VELMAR_LATE_ENTRY(kChafa, void, chafa_canvas_draw_all_pixels,
                     (ChafaCanvas* canvas, ChafaPixelType type, const guint8* pixels, gint width, gint height,
                      gint rowstride),
                     (canvas, type, pixels, width, height, rowstride))
VELMAR_LATE_ENTRY(kChafa, GString*, chafa_canvas_print, (ChafaCanvas* canvas, ChafaTermInfo* info), (canvas, info))
VELMAR_LATE_ENTRY(kChafa, ChafaSymbolMap*, chafa_symbol_map_new, (void), ())
VELMAR_LATE_ENTRY(kChafa, void, chafa_symbol_map_unref, (ChafaSymbolMap* map), (map))
VELMAR_LATE_ENTRY(kChafa, void, chafa_symbol_map_add_by_tags, (ChafaSymbolMap* map, ChafaSymbolTags tags),
                     (map, tags))
VELMAR_LATE_ENTRY(kChafa, void, chafa_symbol_map_add_by_range, (ChafaSymbolMap* map, gunichar first, gunichar last),
                     (map, first, last))
VELMAR_LATE_ENTRY(kChafa, void, chafa_symbol_map_remove_by_range,
                     (ChafaSymbolMap* map, gunichar first, gunichar last), (map, first, last))
VELMAR_LATE_ENTRY(kChafa, ChafaTermDb*, chafa_term_db_get_default, (void), ())
VELMAR_LATE_ENTRY(kChafa, ChafaTermInfo*, chafa_term_db_get_fallback_info, (ChafaTermDb* db), (db))
VELMAR_LATE_ENTRY(kChafa, void, chafa_term_info_unref, (ChafaTermInfo* info), (info))

VELMAR_LATE_ENTRY(kGlib, gchar*, g_base64_encode, (const guchar* data, gsize length), (data, length))
VELMAR_LATE_ENTRY(kGlib, void, g_free, (gpointer memory), (memory))
VELMAR_LATE_ENTRY(kGlib, gchar*, g_string_free, (GString* text, gboolean freeSegment), (text, freeSegment))
}
