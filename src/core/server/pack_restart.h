#pragma once

#include "core/server/server_manager.h"

#include <QString>

#include <optional>

// A pack's own restart loop (RESTART in its variables.txt) and the application's
// restart after a crash must not both run: while ours is on, the pack's is switched
// off, and the value the pack wrote is kept in the catalogue entry ("pack_restart") so
// that it can be put back when ours is switched off.
namespace hy::pack_restart {

struct Patched {
    QString text;
    std::optional<QString> remembered; // the pack's own value while ours replaces it
};

// The rewrite of variables.txt ("\n" line breaks): with `ours_on`, every line that
// begins with RESTART= gets false (quoted when the value was quoted) and the first
// value that was not false is remembered; without, the remembered value is put back.
// Text without a RESTART line comes back unchanged, and nothing is remembered.
Patched apply(const QString& variables_text, bool ours_on, const std::optional<QString>& remembered);

// apply() to the folder's variables.txt and the entry's "pack_restart" member, by the
// entry's restart switch. Returns true when the entry changed (the caller saves it).
// Nothing when the folder has no variables.txt. Throws hy::Error when the file cannot
// be read or written.
bool apply_to_folder(const QString& server_dir, server_manager::ServerEntry& entry);

} // namespace hy::pack_restart
