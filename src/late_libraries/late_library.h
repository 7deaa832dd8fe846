#pragma once
// The libraries of the picture (libgd for drawing and PNG, libchafa and its GLib for the
// terminal's picture), of a record's report (cairo, pango) and of the calculations (libm) are
// loaded when they are first needed, not at start: they bring some ninety libraries between them,
// whose loading would come before every first screen. The program calls them as usual; the entry
// points here find each function in its library on its first call.
//
// An entry point is called from code that cannot unwind (a C library's callback, a noexcept
// function, a worker thread), so it never throws: whoever needs a library asks MissingLibrary
// first, where a failure can be said (a line on the screen, a command's status 3), and the
// entry points then find a library that is loaded. Should one still fail (a library without one
// of its functions), the program ends with the message on standard error and status 3.

#include <initializer_list>
#include <optional>
#include <string>

namespace velmar::late_libraries {

enum class LateLibrary { Gd, Chafa, Glib, Gobject, Cairo, Pango, PangoCairo, Math };

// Loads the first of the libraries that is not loaded yet, each once for the run; nothing when
// all of them are there, else one line for the user: "the PDF report needs libcairo.so.2
// (Debian package libcairo2): <the loader's reason>", `purpose` being "the PDF report". Never
// throws; safe from any thread.
std::optional<std::string> MissingLibrary(const std::string& purpose, std::initializer_list<LateLibrary> libraries);

// The function of that name in the library (loaded if it is not yet), or nullptr.
void* FindLateSymbol(LateLibrary library, const char* name);

// The function, for an entry point: a library or function that cannot be found ends the program
// with a message naming it (status 3), since nothing can be thrown from there.
void* LateLibrarySymbol(LateLibrary library, const char* name) noexcept;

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
