#pragma once

#include "core/run/server_poll.h"

#include <QString>

#include <optional>

// What the server page makes of the launcher child that this run started for its
// server, next to the Java process that process discovery finds. A pack's start script
// can run for a long time without a Java server (a restart loop whose Java fails at
// once), or end before one ever ran (a question it asks on its empty standard input);
// either way only the launcher tells the user what is going on. Pure functions.
namespace hy::launcher_watch {

// True while there is something to stop: the server's Java process runs, or this
// run's launcher of it has not ended.
bool offers_stop(const server_poll::StatusSnapshot& s);

// The text of the "Error" box once a start script that the page started has ended by
// itself while no Java server runs: always when no Java server was seen since the
// start (`java_seen` false), else only for an exit code other than 0 (an orderly stop
// from the console ends the script with 0). None while the script runs.
std::optional<QString> ended_script_text(const server_poll::StatusSnapshot& s, bool java_seen);

} // namespace hy::launcher_watch
