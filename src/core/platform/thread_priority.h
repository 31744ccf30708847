#pragma once

// Lowers the calling thread's scheduling priority below that of normal work, so that
// background housekeeping (scheduled backups) yields to the game servers and the
// window. Threads the caller starts afterwards keep the lowered priority where the
// system passes it on (Linux). Best effort: a refusal is ignored.
namespace hy::platform {

void lower_current_thread_priority();

} // namespace hy::platform
