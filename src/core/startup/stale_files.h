#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>

// What a crash in the middle of a save or an extraction leaves behind: the temporary
// file of an atomic save (QSaveFile writes "<name>.XXXXXX", six random letters, as
// large as the file it was saving) and the folders of an unfinished extraction
// (staged_extract), and the unfinished archive of a backup ("<name>.zip.partial", as
// large as the world). Removed at start-up, only for the application's own files and
// only when untouched for a while, so that a save another running instance is making
// at that moment is left alone. An unfinished backup archive goes once it is older
// than this running copy: only one copy makes backups, so it was left by an earlier
// one that was ended while it worked.
namespace hy::stale_files {

inline constexpr std::chrono::minutes STALE_AFTER{60};

// Whether `file_name` is the name of QSaveFile's temporary for `own_name`: the name,
// a dot and six ASCII letters, upper and lower case mixed (a name a person would give,
// such as "servers.json.backup", does not mix them).
bool is_save_temporary(const QString& file_name, const QString& own_name);

// Removes the stale leftovers in the application folder (the catalogue's), in every
// server folder below SERVERS_DIR (its text and JSON files, its scripts, its backups
// and its Playit agent) and their unfinished extractions and backup archives (those
// last modified before `started`, this copy's start). Never throws; returns how many
// were removed.
int remove_stale_leftovers(const QDateTime& started, std::chrono::seconds older_than = STALE_AFTER);

} // namespace hy::stale_files
