#pragma once
// The libraries of the picture (libgd for drawing and PNG, libchafa and its GLib for the
// terminal's picture), of a record's report (cairo, pango) and of the calculations (libm) are
// loaded when they are first needed, not at start: they bring some ninety libraries between them,
// whose loading would come before every first screen. The program calls them as usual; the entry
// points here find each function in its library on its first call.

namespace velmar::late_libraries {

enum class LateLibrary { Gd, Chafa, Glib, Gobject, Cairo, Pango, PangoCairo, Math };

// The function of that name in the library, which is loaded on the first call. A library that
// cannot be loaded, or lacks the function, stops the program with a message naming it.
void* LateLibrarySymbol(LateLibrary library, const char* name);

// The function as its own type, looked up once.
template <typename Function>
Function LateFunction(LateLibrary library, const char* name) {
    return reinterpret_cast<Function>(LateLibrarySymbol(library, name));
}

}  // namespace velmar::late_libraries

// Defines the entry point `name` of the library: it forwards its arguments to the library's own.
#define VELMAR_LATE_ENTRY(library, result, name, parameters, arguments)                             \
    result name parameters {                                                                          \
        static const auto real = ::velmar::late_libraries::LateFunction<decltype(&name)>(library, #name); \
        return real arguments;                                                                        \
    }
