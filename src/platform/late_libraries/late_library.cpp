/*
 * Finds functions of shared libraries at run time through dlopen and dlsym. A lookup first gets
 * the library's handle, opening it if need be, then asks that handle for the name. A failure in
 * either step throws FatalExit, so a caller never gets null.
 */
#include "platform/late_libraries/late_library.h"

#include <dlfcn.h>

#include <string>

#include "platform/fatal.h"

namespace velmar::platform {
namespace {

// The names the libraries' packages install them under (libgd3, libchafa0, libglib2.0-0,
// libcairo2, libpango-1.0-0, libpangocairo-1.0-0).
const char* FileName(LateLibrary library) {
    switch (library) {
    case LateLibrary::Gd:
        return "libgd.so.3";
    case LateLibrary::Chafa:
        return "libchafa.so.0";
    case LateLibrary::Glib:
        return "libglib-2.0.so.0";
    case LateLibrary::Gobject:
        return "libgobject-2.0.so.0";
    case LateLibrary::Cairo:
        return "libcairo.so.2";
    case LateLibrary::Pango:
        return "libpango-1.0.so.0";
    case LateLibrary::PangoCairo:
        break;
    }
    return "libpangocairo-1.0.so.0";
}

constexpr int kCannotLoad = 1;

[[noreturn]] void CannotLoad(const char* what) {
    // dlerror hands out its message once and may return null; the text then ends after the name.
    const char* reason = dlerror();
    throw FatalExit(kCannotLoad, std::string("Cannot load ") + what + (reason ? std::string(": ") + reason : std::string()));
}

void* Open(LateLibrary library) {
    // RTLD_NOW makes unresolved symbols fail here rather than in a later call.
    void* handle = dlopen(FileName(library), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) CannotLoad(FileName(library));
    return handle;
}

// Each library is loaded once, on its first use, for the rest of the run.
template <LateLibrary kLibrary>
void* HandleOf() {
    // One static per template argument; if Open throws, it stays unset and the next call tries
    // again.
    static void* const handle = Open(kLibrary);
    return handle;
}

void* Handle(LateLibrary library) {
    // A value without its own case becomes PangoCairo, as in FileName: a new library needs a case
    // in both.
    switch (library) {
    case LateLibrary::Gd:
        return HandleOf<LateLibrary::Gd>();
    case LateLibrary::Chafa:
        return HandleOf<LateLibrary::Chafa>();
    case LateLibrary::Glib:
        return HandleOf<LateLibrary::Glib>();
    case LateLibrary::Gobject:
        return HandleOf<LateLibrary::Gobject>();
    case LateLibrary::Cairo:
        return HandleOf<LateLibrary::Cairo>();
    case LateLibrary::Pango:
        return HandleOf<LateLibrary::Pango>();
    case LateLibrary::PangoCairo:
        break;
    }
    return HandleOf<LateLibrary::PangoCairo>();
}

}  // namespace

void* LateLibrarySymbol(LateLibrary library, const char* name) {
    void* handle = Handle(library);
    // Clears any older error, so the reason reported below is dlsym's own.
    dlerror();
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) CannotLoad((std::string(name) + " of " + FileName(library)).c_str());
    return symbol;
}

}  // namespace velmar::platform
