#pragma once

#include <QString>

#include <chrono>

// What a crash in the middle of a save or an extraction leaves behind: the temporary
// file of an atomic save (QSaveFile writes "<name>.XXXXXX", six random letters, as
// large as the file it was saving) and the folders of an unfinished extraction
// (staged_extract). Removed at start-up, only for the application's own files and
// only when untouched for a while, so that a save another running instance is making
// at that moment is left alone.
namespace hy::stale_files {

inline constexpr std::chrono::minutes STALE_AFTER{60};

// Whether `file_name` is the name of QSaveFile's temporary for `own_name`: the name,
// a dot and six ASCII letters, upper and lower case mixed (a name a person would give,
// such as "servers.json.backup", does not mix them).
bool is_save_temporary(const QString& file_name, const QString& own_name);

// Removes the stale leftovers in the application folder (the catalogue's), in every
// server folder below SERVERS_DIR (its text and JSON files, its scripts, its backups
// and its Playit agent) and their unfinished extractions. Never throws; returns how
// many were removed.
int remove_stale_leftovers(std::chrono::seconds older_than = STALE_AFTER);

} // namespace hy::stale_files
