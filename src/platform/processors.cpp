#include "platform/processors.h"

#include <sched.h>

#include <cerrno>
#include <memory>

namespace velmar::platform {

unsigned UsableProcessors() {
    // A set large enough for any machine; sched_getaffinity refuses one smaller than the kernel's.
    for (int count = 1024; count <= 1 << 20; count *= 2) {
        const std::size_t size = CPU_ALLOC_SIZE(count);
        const std::unique_ptr<cpu_set_t, void (*)(cpu_set_t*)> set(CPU_ALLOC(count), [](cpu_set_t* s) { CPU_FREE(s); });
        if (!set) return 1;
        if (sched_getaffinity(0, size, set.get()) == 0) {
            const int usable = CPU_COUNT_S(size, set.get());
            return usable > 0 ? static_cast<unsigned>(usable) : 1U;
        }
        if (errno != EINVAL) return 1;
    }
    return 1;
}

}  // namespace velmar::platform
