#pragma once

#include "core/backup/backup_job.h"

#include <QList>
#include <QString>
#include <QStringList>

// The file step of a change of a server's kind or game version, before the new
// installation runs: a safety backup of the world, then what the installation will
// replace moved aside into the server's deleted/ folder (never deleted), so that a
// failed installation can put it back. Blocking (copies the world, moves files): for a
// worker thread, on a stopped server.
namespace hy::version_change {

// The files and folders of an installation, relative to the server folder, that a
// new one replaces: the server jars (server.jar, the loaders' launchers and Forge's
// jars), libraries/, versions/, the loaders' scripts, arguments and caches (run.sh,
// run.bat, user_jvm_args.txt, .fabric/, …), the start and stop scripts, and the
// portable runtime (runtime/java) when `java_changes` (the new version needs another
// Java major). Only those present in `server_dir` are listed.
QStringList replaced_items(const QString& server_dir, bool java_changes);

struct MovedItem {
    QString from; // where it was (native separators)
    QString to;   // where it is now, inside deleted/
};

struct Aside {
    QString server_dir;
    QString backup; // the safety copy's path; empty when there was no world to copy
    QString folder; // deleted/version-change_<timestamp>, where the items went
    QList<MovedItem> moved;
};

// Takes the safety backup of the world (when there is one) and then moves each of
// `items` (relative to the server folder, as replaced_items() gives them; missing ones
// are passed over) into a new folder deleted/version-change_<timestamp>, each below
// its own parent's relative path and under its name with a timestamp
// (fs_utils::safe_move). Refused before anything happens while the server runs, and
// for an item outside the server folder or one that holds the world, the backups or
// deleted/. A failed backup ends it before anything moves; a failed move puts back
// what had moved. Throws hy::Error saying why, with nothing changed.
Aside move_aside(const backup_job::Server& server, const QStringList& items);

// Puts the moved items back where they were, for an installation that failed: what
// the installation left in their place moves into <folder>/failed-install first
// (never deleted). Everything that can be put back is; throws hy::Error naming what
// could not be.
void restore(const Aside& aside);

} // namespace hy::version_change
