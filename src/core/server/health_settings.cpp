/*
 * Keeps each switch as a boolean member of the entry's JSON, read as false when absent; setters
 * change only memory, so the caller saves the entry.
 */
#include "core/server/health_settings.h"

namespace hy::health_settings {

bool restart_on_crash(const ServerEntry& entry) { return json_io::boolean(entry, "restart_on_crash", false); }

void set_restart_on_crash(ServerEntry& entry, bool on) { entry["restart_on_crash"] = on; }

bool start_with_app(const ServerEntry& entry) { return json_io::boolean(entry, "start_with_app", false); }

void set_start_with_app(ServerEntry& entry, bool on) { entry["start_with_app"] = on; }

} // namespace hy::health_settings
