#pragma once

#include "core/run/runtime.h"
#include "core/server/server_manager.h"

#include <QString>

// Starting a catalogue server the way the server page's Start does once its port check
// has passed: a "bmc5" pack starts as "modpack", and a pack's own restart loop is
// switched by the entry's restart switch first. Shared by the page, the restart after a
// crash and the start with the application. UI thread (it reads and writes the
// catalogue).
namespace hy::server_start {

struct Started {
    runtime::RunningServerPtr row;
    server_manager::ServerEntry entry; // as stored now (its remembered RESTART, say)
};

// Starts the server of `entry` (the caller's copy, which a change of the pack's
// RESTART updates and saves whole). Throws the registry's failures.
Started start(const server_manager::ServerEntry& entry);

} // namespace hy::server_start
