#pragma once

#include "core/platform/child_process.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>
#include <utility>

// Starting the child processes whose output the application reads.
namespace hy::processes {

// Shared between the registry's row and the row's console reader.
using ChildHandle = std::shared_ptr<platform::ChildProcess>;

// Variables set in a child's environment, by name, in order.
using Variables = std::vector<std::pair<QString, QString>>;

// Starts `cmd` (program first; no shell) without a console window, in `cwd` (empty:
// the application's own folder), with the application's environment and `env` set in
// it, standard output and error merged into one pipe and standard input empty.
// Returns at once. The child outlives the application. Throws hy::Error with the
// system's message when the program cannot be started.
ChildHandle start_hidden(const QStringList& cmd, const QString& cwd = {}, const Variables& env = {});

// Starts `cmd` in `cwd` untracked and not waited for (a helper agent), its output
// appended to `output_file`. Throws hy::Error with the system's message.
void start_detached(const QStringList& cmd, const QString& cwd, const QString& output_file);

// Like start_detached for a helper whose output a person reads: on Windows in a console
// window of its own, elsewhere appended to `output_file`.
void start_attended(const QStringList& cmd, const QString& cwd, const QString& output_file);

} // namespace hy::processes
