#pragma once

#include <QByteArrayView>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// Finding the router's UPnP root description on the local network: an SSDP search
// (M-SEARCH multicast to 239.255.255.250:1900) for internet gateways, and the replies
// that come back to it. Only a reply whose LOCATION names the very address the
// datagram came from is taken: a device speaks for itself, never sends the search
// to another host.
namespace hy::ssdp {

inline constexpr qsizetype MAX_DATAGRAM = 2048; // a reply is a few hundred bytes

// The root description address offered by one search reply from `sender`: a
// "200 OK" reply for a gateway search whose LOCATION is http on `sender`'s IPv4
// address. Anything else gives nothing.
std::optional<QUrl> reply_location(QByteArrayView datagram, const QHostAddress& sender);

// Searches from the interface that holds `local_address` (empty: the system's choice)
// and collects the description address of each device that answers (the first its
// address offers; later replies from it are passed over) until `wait_ms` ends, or
// sooner once `max_devices` have answered. Blocking; never longer than `wait_ms`.
QList<QUrl> search(const QString& local_address, int wait_ms, int max_devices);

} // namespace hy::ssdp
