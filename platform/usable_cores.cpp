// UsableCores: the affinity mask on Linux and Windows, the thread library's
// count where that cannot be read.
#include "platform/usable_cores.h"

#include <bit>
#include <cstdint>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#endif

namespace vowlix {

std::size_t UsableCores()
{
#ifdef _WIN32
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0) {
        return static_cast<std::size_t>(std::popcount(static_cast<std::uintptr_t>(process)));
    }
#else
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) {
        return static_cast<std::size_t>(CPU_COUNT(&set));
    }
#endif
    const unsigned reported = std::thread::hardware_concurrency();
    return reported != 0 ? reported : 1;
}

}  // namespace vowlix
