#include "late_libraries/late_library.h"

#include <dlfcn.h>

#include <array>
#include <cstddef>
#include <mutex>
#include <string>

#include "platform/fatal.h"

namespace velmar::late_libraries {
namespace {

// The names the libraries' packages install them under (libgd3, libchafa0, libglib2.0-0,
// libcairo2, libpango-1.0-0, libpangocairo-1.0-0, libc6), in the order of LateLibrary.
constexpr std::array kFileNames{
    "libgd.so.3",    "libchafa.so.0",     "libglib-2.0.so.0",       "libgobject-2.0.so.0",
    "libcairo.so.2", "libpango-1.0.so.0", "libpangocairo-1.0.so.0", "libm.so.6",
};
static_assert(kFileNames.size() == static_cast<std::size_t>(LateLibrary::Math) + 1);

const char* FileName(LateLibrary library) { return kFileNames[static_cast<std::size_t>(library)]; }

constexpr int kCannotLoad = 1;

[[noreturn]] void CannotLoad(const char* what) {
    const char* reason = dlerror();
    throw FatalExit(kCannotLoad, std::string("Cannot load ") + what + (reason ? std::string(": ") + reason : std::string()));
}

void* Open(LateLibrary library) {
    void* handle = dlopen(FileName(library), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) CannotLoad(FileName(library));
    return handle;
}

// Each library is loaded once, on its first use, for the rest of the run.
void* Handle(LateLibrary library) {
    static std::array<std::once_flag, kFileNames.size()> loaded;
    static std::array<void*, kFileNames.size()> handles{};
    const auto index = static_cast<std::size_t>(library);
    std::call_once(loaded[index], [&] { handles[index] = Open(library); });
    return handles[index];
}

}  // namespace

void* LateLibrarySymbol(LateLibrary library, const char* name) {
    void* handle = Handle(library);
    dlerror();
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) CannotLoad((std::string(name) + " of " + FileName(library)).c_str());
    return symbol;
}

}  // namespace velmar::late_libraries
