#pragma once
// cairo's write callback for a surface written into a std::string. It is called from C: nothing
// may be thrown through it, so a string that cannot grow is cairo's "out of memory", which the
// surface's status then says.

#include <cairo.h>

#include <new>
#include <string>

namespace velmar::report {

inline cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) noexcept {
    try {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    } catch (...) {
        return CAIRO_STATUS_NO_MEMORY;
    }
}

}  // namespace velmar::report
