#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <optional>

// NAT-PMP with the default gateway: its packets, and one request with its answer.
// Every reply is checked before a byte of it is read: its length, version 0, the
// answering opcode (128 + the request's), and that it came from the gateway's
// NAT-PMP port. Anything else is ignored and the wait goes on.
namespace hy::natpmp {

inline constexpr quint16 PORT = 5351;

// Result codes of a reply.
inline constexpr quint16 SUCCESS = 0;
inline constexpr quint16 NETWORK_FAILURE = 3; // e.g. the gateway holds no public address

QByteArray external_address_request();
// A TCP mapping; lifetime 0 removes it.
QByteArray mapping_request(quint16 internal_port, quint16 external_port, quint32 lifetime);

struct ExternalAddress {
    quint16 result = 0;
    quint32 address = 0; // host order; meaningful only on SUCCESS
};
struct MappingReply {
    quint16 result = 0;
    quint16 internal_port = 0;
    quint16 external_port = 0;
    quint32 lifetime = 0;
};

// The reply to external_address_request(), or nothing when `packet` is not one.
std::optional<ExternalAddress> parse_external_address(QByteArrayView packet);
// The reply to a TCP mapping request for `internal_port`, or nothing when `packet`
// is not one.
std::optional<MappingReply> parse_mapping(QByteArrayView packet, quint16 internal_port);

// Sends `request` to `gateway` (IPv4, host order) and returns the first datagram from
// the gateway's NAT-PMP port that `accept` takes, within `wait_ms`. The request is
// sent again after 250 ms, then after twice as long each time.
std::optional<QByteArray> exchange(quint32 gateway, const QByteArray& request, int wait_ms,
                                   const std::function<bool(QByteArrayView)>& accept);

} // namespace hy::natpmp
