#pragma once

#include "core/platform/process_table.h"

#include <QString>

#include <optional>

// Finding and ending a server's Java process, by the server folder in its command
// line. Keeps no state; safe to call from several threads at once.
namespace hy::launch {

using ProcessHandle = platform::Process;

// The most recently created process whose name contains "java" (any letter case) and
// whose command line, joined with blanks, contains the folder (any letter case).
// Null when there is none, or when the folder is empty.
std::optional<ProcessHandle> find_server_proc(const QString& server_dir);

// Sends the termination request; when that was delivered, waits up to `timeout`
// seconds for the end and then kills. Never fails; reports nothing.
void terminate_proc(const ProcessHandle& proc, double timeout = 15.0);

} // namespace hy::launch
