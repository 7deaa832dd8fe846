/*
 * Opens shared libraries at run time and looks up their functions by name. PictureLibrarySymbol
 * takes a library's handle from Handle, which opens the library on first request, and passes it to
 * dlsym. A failure at either step goes to CannotLoad, which throws FatalExit, so a caller never
 * gets a null pointer back.
 */
#include "platform/picture_libraries/picture_library.h"

#include <dlfcn.h>

#include <string>

#include "platform/fatal.h"

namespace velmar::platform {
namespace {

// The names the libraries' packages install them under (libgd3, libchafa0, libglib2.0-0).
const char* FileName(PictureLibrary library) {
    switch (library) {
    case PictureLibrary::Gd:
        return "libgd.so.3";
    case PictureLibrary::Chafa:
        return "libchafa.so.0";
    case PictureLibrary::Glib:
        break;
    }
    return "libglib-2.0.so.0";
}

constexpr int kCannotLoad = 1;

[[noreturn]] void CannotLoad(const char* what) {
    // dlerror() clears its text as it hands it out, so it is read once and kept; without a text
    // the message ends after the name.
    const char* reason = dlerror();
    throw FatalExit(kCannotLoad, std::string("Cannot load ") + what + (reason ? std::string(": ") + reason : std::string()));
}

void* Handle(PictureLibrary library) {
    auto open = [](PictureLibrary which) {
        void* handle = dlopen(FileName(which), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) CannotLoad(FileName(which));
        return handle;
    };
    // Loaded once each, for the rest of the run.
    switch (library) {
    case PictureLibrary::Gd: {
        // If open throws, the static stays uninitialised and the next request tries to load again.
        static void* const gd = open(PictureLibrary::Gd);
        return gd;
    }
    case PictureLibrary::Chafa: {
        static void* const chafa = open(PictureLibrary::Chafa);
        return chafa;
    }
    case PictureLibrary::Glib:
        break;
    }
    static void* const glib = open(PictureLibrary::Glib);
    return glib;
}

}  // namespace

void* PictureLibrarySymbol(PictureLibrary library, const char* name) {
    void* handle = Handle(library);
    // Drops any error left from earlier calls, so that the reason reported below can only be
    // dlsym's.
    dlerror();
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) CannotLoad((std::string(name) + " of " + FileName(library)).c_str());
    return symbol;
}

}  // namespace velmar::platform
