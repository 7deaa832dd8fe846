// The C library's mathematics (libm), found in libm when first called: the first screen needs
// none of it, and loading one library less makes the start quicker. The functions are libm's
// own, so every result is the same to the last bit. (math.h stays out: its declarations carry
// attributes these definitions need not repeat.)

#include "late_libraries/late_library.h"

namespace {
constexpr auto kMath = velmar::late_libraries::LateLibrary::Math;
}

extern "C" {
VELMAR_LATE_ENTRY(kMath, double, sqrt, (double x), (x))
VELMAR_LATE_ENTRY(kMath, double, pow, (double x, double y), (x, y))
VELMAR_LATE_ENTRY(kMath, double, log, (double x), (x))
VELMAR_LATE_ENTRY(kMath, double, round, (double x), (x))
VELMAR_LATE_ENTRY(kMath, long, lround, (double x), (x))
VELMAR_LATE_ENTRY(kMath, void, sincos, (double x, double* sine, double* cosine), (x, sine, cosine))
// The C++ runtime's number reading sets the rounding mode with these.
VELMAR_LATE_ENTRY(kMath, int, fegetround, (void), ())
VELMAR_LATE_ENTRY(kMath, int, fesetround, (int mode), (mode))
}
