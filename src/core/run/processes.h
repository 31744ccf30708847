#pragma once

#include "core/platform/child_process.h"

#include <QString>
#include <QStringList>

#include <memory>

// Starting the child processes whose output the application reads.
namespace hy::processes {

// Shared between the registry's row and the row's console reader.
using ChildHandle = std::shared_ptr<platform::ChildProcess>;

// Starts `cmd` (program first; no shell) without a console window, in `cwd` (empty:
// the application's own folder), with standard output and error merged into one
// pipe and standard input empty. Returns at once. The child outlives the application.
// Throws hy::Error with the system's message when the program cannot be started.
ChildHandle start_hidden(const QStringList& cmd, const QString& cwd = {});

// Starts `cmd` in `cwd` untracked and not waited for (a helper agent), its output
// appended to `output_file`. Throws hy::Error with the system's message.
void start_detached(const QStringList& cmd, const QString& cwd, const QString& output_file);

// Like start_detached for a helper whose output a person reads: on Windows in a console
// window of its own, elsewhere appended to `output_file`.
void start_attended(const QStringList& cmd, const QString& cwd, const QString& output_file);

} // namespace hy::processes
