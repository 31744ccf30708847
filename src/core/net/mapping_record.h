#pragma once

#include "core/base/json_io.h"

#include <QString>
#include <QStringList>

// What a catalogue entry remembers about the way friends reach it: whether the
// application keeps a router port mapping for it, the LAN address that mapping points
// at, and the LAN address the user last forwarded the port to by hand. Stored in the
// entry as "port_mapping": {"enabled", "lan_addr"} and "forward_lan_addr".
namespace hy::mapping_record {

// Router mappings are asked for this long, and renewed at half of it.
constexpr int LEASE_SECONDS = 3600;

struct Record {
    bool enabled = false;
    QString lan_addr;         // where the application's mapping points; empty: none made
    QString forward_lan_addr; // where the user's own forward points; empty: none recorded
};

Record read(const json_io::Json& entry);

void set_mapping(json_io::Json& entry, bool enabled, const QString& lan_addr);
void set_manual_forward(json_io::Json& entry, const QString& lan_addr);

// The LAN address the last forward was made for: the mapping's while it is on, else
// the user's own; empty when neither was made.
QString forwarded_for(const json_io::Json& entry);

// "Hearthyard <server name>": how the mapping is labelled in the router.
QString description(const json_io::Json& entry);

// Copies the record's fields of `from` into the stored entry of the same id, leaving
// its other fields as they are in the catalogue. Throws as the catalogue does.
void save(const json_io::Json& from);

// Removes the router mapping of TCP `port` if it points at one of `addresses`, on a
// detached worker thread (used when a server is deleted).
void release_detached(int port, const QStringList& addresses);

} // namespace hy::mapping_record
