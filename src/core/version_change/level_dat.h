#pragma once

#include <QString>

#include <optional>

// The game version a world was last played with, as its level.dat records it: a
// gzip-compressed NBT file (big-endian) whose root compound holds the compound "Data"
// with the int "DataVersion" and the compound "Version" with the string "Name".
// Worlds made before game version 1.9 have neither.
//
// The file comes from outside (a world someone brought), so reading is bounded: the
// file and its unpacked form are limited in size, every length is checked against
// what is left, and nesting is limited in depth. Damage of any kind is a plain error,
// never a crash. Blocking (reads a file): for a worker thread.
namespace hy::level_dat {

inline constexpr qint64 MAX_FILE_BYTES = 32LL * 1024 * 1024;
inline constexpr qint64 MAX_UNPACKED_BYTES = 64LL * 1024 * 1024;
inline constexpr int MAX_DEPTH = 512;

struct WorldVersion {
    std::optional<int> data_version; // none: a world from before 1.9
    QString name;                    // "1.21.4"; empty when not recorded
};

// Reads the versions from level.dat content (gzip-compressed, or plain NBT).
// Throws hy::Error with the reason when the content is damaged; `source` names the
// file in the message.
WorldVersion parse(const QByteArray& content, const QString& source);

// Reads the level.dat at `path`. Throws hy::Error naming the file when it cannot be
// read or is damaged.
WorldVersion read(const QString& path);

// The world of a server folder (its level-name, world/ by default): what its
// level.dat records; none when the world has no level.dat yet. Throws as read().
std::optional<WorldVersion> read_server_world(const QString& server_dir);

} // namespace hy::level_dat
