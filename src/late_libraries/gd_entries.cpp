// The libgd functions Velmar calls, found in libgd when first called.
#include <gd.h>
#include <gdfonts.h>

#include "late_libraries/late_library.h"

// Stands in for the libgd functions that draw pictures and turn them into PNG and back, each found
// at its first call and then called directly. The major version matters beyond the signatures:
// macros such as gdImageSX, and code that reads image->pixels, use the header's structure layout
// without passing through an entry here.
static_assert(GD_MAJOR_VERSION == 2, "libgd 2 is the one installed as libgd.so.3");

namespace {
// Gd is the first value of LateLibrary, so index 0 of kLibraries: libgd.so.3.
constexpr auto kGd = velmar::late_libraries::LateLibrary::Gd;
}

extern "C" {
// What libgd allocates goes back to libgd: images to gdImageDestroy, the PNG bytes of
// gdImagePngPtrEx to gdFree. The font comes from a function because an entry can forward a call
// but not an exported variable.
VELMAR_LATE_ENTRY(kGd, gdImagePtr, gdImageCreate, (int sx, int sy), (sx, sy))
VELMAR_LATE_ENTRY(kGd, void, gdImageDestroy, (gdImagePtr im), (im))
VELMAR_LATE_ENTRY(kGd, int, gdImageColorAllocate, (gdImagePtr im, int r, int g, int b), (im, r, g, b))
VELMAR_LATE_ENTRY(kGd, void*, gdImagePngPtrEx, (gdImagePtr im, int* size, int level), (im, size, level))
VELMAR_LATE_ENTRY(kGd, gdImagePtr, gdImageCreateFromPngPtr, (int size, void* data), (size, data))
VELMAR_LATE_ENTRY(kGd, void, gdFree, (void* m), (m))
VELMAR_LATE_ENTRY(kGd, void, gdSetErrorMethod, (gdErrorMethod method), (method))
VELMAR_LATE_ENTRY(kGd, void, gdImageLine, (gdImagePtr im, int x1, int y1, int x2, int y2, int color),
                     (im, x1, y1, x2, y2, color))
VELMAR_LATE_ENTRY(kGd, void, gdImageSetPixel, (gdImagePtr im, int x, int y, int color), (im, x, y, color))
VELMAR_LATE_ENTRY(kGd, int, gdImageGetPixel, (gdImagePtr im, int x, int y), (im, x, y))
VELMAR_LATE_ENTRY(kGd, int, gdImageBoundsSafe, (gdImagePtr im, int x, int y), (im, x, y))
VELMAR_LATE_ENTRY(kGd, void, gdImageRectangle, (gdImagePtr im, int x1, int y1, int x2, int y2, int color),
                     (im, x1, y1, x2, y2, color))
VELMAR_LATE_ENTRY(kGd, void, gdImageEllipse, (gdImagePtr im, int cx, int cy, int w, int h, int color),
                     (im, cx, cy, w, h, color))
VELMAR_LATE_ENTRY(kGd, void, gdImageFilledArc,
                     (gdImagePtr im, int cx, int cy, int w, int h, int s, int e, int color, int style),
                     (im, cx, cy, w, h, s, e, color, style))
VELMAR_LATE_ENTRY(kGd, void, gdImageString, (gdImagePtr im, gdFontPtr f, int x, int y, unsigned char* s, int color),
                     (im, f, x, y, s, color))
VELMAR_LATE_ENTRY(kGd, gdFontPtr, gdFontGetSmall, (void), ())
}
