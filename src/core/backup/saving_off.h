#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A record, kept while a live backup holds a server's saving off, that outlives the
// application: one that ends in the middle (killed, crashed, the computer's power
// gone) leaves the server running without saving its world, and the next start finds
// the record and turns saving back on (saving_resume). One small file per server,
// <APP_DIR>/saving-off-<id>.json, written whole or not at all; none is left once saving
// is on again.
namespace hy::saving_off {

struct Marker {
    QString server_id;
    QString server_dir;
    int rcon_port = 25575; // the port the backup spoke to
    // When the server's process was made (platform::CreationTime): a process of the
    // folder made at another time is a later start, whose saving is on.
    std::optional<std::uint64_t> process_created;
};

QString marker_path(const QString& server_id);

// Records that the server's saving is about to be turned off. Throws hy::Error naming
// the file.
void mark(const Marker& marker);

// Removes the server's record once saving is on again. No record is no error; a
// failure is logged (the next start then finds saving on and removes it).
void clear(const QString& server_id) noexcept;

// The records there are; one that cannot be read (damaged by hand) is removed.
std::vector<Marker> list();

} // namespace hy::saving_off
