#pragma once

#include "core/base/json_io.h"

// The per-server health switches of a catalogue entry. Other members of the entry are
// left as they are.
namespace hy::health_settings {

// A catalogue entry (server_manager::ServerEntry).
using ServerEntry = json_io::Json;

// "restart_on_crash": start the server again after a crash. The creation flow turns
// it on for every new server; an entry without it (made before the switch existed)
// counts as off, so that nothing starts such a server unasked.
bool restart_on_crash(const ServerEntry& entry);
void set_restart_on_crash(ServerEntry& entry, bool on);

// "start_with_app": start the server when the application starts. Off when absent.
bool start_with_app(const ServerEntry& entry);
void set_start_with_app(ServerEntry& entry, bool on);

} // namespace hy::health_settings
