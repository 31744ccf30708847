#pragma once

#include <QString>

// Proving that an archive just written can be read back: every entry's data is read
// through and checked against the CRC stored for it. Any warning of the reader counts
// as a failure, since a bad CRC is reported as a warning.
namespace hy::archive_check {

// Throws hy::Error naming the archive and the first entry that fails (or the
// reader's own message when the archive as a whole cannot be read).
void check_archive(const QString& archive_path);

} // namespace hy::archive_check
