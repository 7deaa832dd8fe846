#include "late_libraries/late_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <string>

namespace velmar::late_libraries {
namespace {

struct LibraryName {
    const char* file;
    const char* package;  // the Debian package that installs it
};

// In the order of LateLibrary.
constexpr std::array<LibraryName, 8> kLibraries{{
    {"libgd.so.3", "libgd3"},
    {"libchafa.so.0", "libchafa0"},
    {"libglib-2.0.so.0", "libglib2.0-0"},
    {"libgobject-2.0.so.0", "libglib2.0-0"},
    {"libcairo.so.2", "libcairo2"},
    {"libpango-1.0.so.0", "libpango-1.0-0"},
    {"libpangocairo-1.0.so.0", "libpangocairo-1.0-0"},
    {"libm.so.6", "libc6"},
}};
static_assert(kLibraries.size() == static_cast<std::size_t>(LateLibrary::Math) + 1);

constexpr int kCannotLoad = 3;

const LibraryName& NameOf(LateLibrary library) { return kLibraries[static_cast<std::size_t>(library)]; }

// A library once loaded, or why it could not be: the loader's reason, kept for every caller.
struct Loaded {
    void* handle = nullptr;
    std::string reason;
};

// Each library is loaded once, on its first use, for the rest of the run. Nothing in the
// once-function throws: the string's allocation is the only thing that could.
const Loaded& Load(LateLibrary library) {
    static std::array<std::once_flag, kLibraries.size()> once;
    static std::array<Loaded, kLibraries.size()> loaded;
    const auto index = static_cast<std::size_t>(library);
    std::call_once(once[index], [&]() noexcept {
        Loaded& l = loaded[index];
        l.handle = dlopen(NameOf(library).file, RTLD_NOW | RTLD_LOCAL);
        if (l.handle != nullptr) return;
        const char* reason = dlerror();
        try {
            l.reason = reason != nullptr ? reason : "it cannot be loaded";
        } catch (...) {
        }
    });
    return loaded[index];
}

[[noreturn]] void EndWith(const std::string& message) noexcept {
    const std::string line = "velmar: " + message + "\n";
    (void)!::write(STDERR_FILENO, line.data(), line.size());
    std::_Exit(kCannotLoad);
}

}  // namespace

std::optional<std::string> MissingLibrary(const std::string& purpose, std::initializer_list<LateLibrary> libraries) {
    for (const LateLibrary library : libraries) {
        const Loaded& l = Load(library);
        if (l.handle != nullptr) continue;
        const LibraryName& name = NameOf(library);
        return purpose + " needs " + name.file + " (Debian package " + name.package + "): " + l.reason;
    }
    return std::nullopt;
}

void* FindLateSymbol(LateLibrary library, const char* name) {
    const Loaded& l = Load(library);
    return l.handle == nullptr ? nullptr : dlsym(l.handle, name);
}

void* LateLibrarySymbol(LateLibrary library, const char* name) noexcept {
    if (void* symbol = FindLateSymbol(library, name)) return symbol;
    try {
        if (const auto missing = MissingLibrary("Velmar", {library})) EndWith(*missing);
        EndWith(std::string("Velmar needs ") + name + " of " + NameOf(library).file + " (Debian package " +
                NameOf(library).package + "), which it lacks");
    } catch (...) {
        std::_Exit(kCannotLoad);
    }
}

}  // namespace velmar::late_libraries
