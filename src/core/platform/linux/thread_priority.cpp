#include "core/platform/thread_priority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace hy::platform {

void lower_current_thread_priority()
{
    // On Linux the nice value belongs to the thread (its task id), and new threads
    // inherit it; 10 is well below normal work without starving the thread.
    const auto tid = static_cast<id_t>(::syscall(SYS_gettid));
    ::setpriority(PRIO_PROCESS, tid, 10);
}

} // namespace hy::platform
