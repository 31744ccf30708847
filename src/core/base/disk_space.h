#pragma once

#include "core/base/error.h"

#include <QString>

#include <optional>

// Free space before large writes (extracting packs, runtimes and backups), so that an
// archive that unpacks to more than the disk holds is refused before a byte is written
// rather than filling the disk.
namespace hy::disk_space {

// Kept free on top of what a write needs: the server and the system go on writing.
inline constexpr qint64 MARGIN = 64LL * 1024 * 1024;

// What a file of `size` bytes takes on disk at least: whole 4 KiB blocks, and one block
// for a file or folder without data.
qint64 on_disk(qint64 size);

// The bytes this user may still write on the volume that holds `dir`; none when that
// cannot be read.
std::optional<qint64> available_bytes(const QString& dir);

// A write refused for want of space. Its message reads "Not enough free space: needs
// N GB, M GB free"; installer_message() is the installers' wording of it, whose source text is
// Spanish ("No hay espacio libre suficiente: ..."). Both come in the window's language.
class Shortage : public Error {
public:
    Shortage(qint64 needed, qint64 available);
    qint64 needed() const { return m_needed; }
    qint64 available() const { return m_available; }
    QString installer_message() const;

private:
    qint64 m_needed;
    qint64 m_available;
};

// Throws Shortage when `bytes` plus MARGIN exceed the free space of the volume that
// holds `dir` (the figure named as needed includes the margin). When the free space
// cannot be read nothing is refused.
void require(const QString& dir, qint64 bytes);

} // namespace hy::disk_space
