#include "core/platform/thread_priority.h"

#include <windows.h>

namespace hy::platform {

void lower_current_thread_priority() { ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL); }

} // namespace hy::platform
