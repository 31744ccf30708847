#pragma once

#include "core/base/endpoints.h"
#include "core/base/ui_post.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// Where friends can reach this computer: its address on the local network, and the
// public address under which the internet sees it, as told by address-echo services.
// Nothing is stored or cached; every consumer asks once and shows what it gets.
namespace hy::address {

// The IPv4 address the system would send from towards `probe` (an IPv4 address; port
// 80), learned by "connecting" a UDP socket, which sends nothing. "127.0.0.1" when it
// cannot be learned (no route, no network, a probe that is not an IPv4 address).
// Waits on nothing but the system's choice of a route.
QString _local_ip(const QString& probe = endpoints::local_ip_probe_addr());

// An echo service's answer taken as an address: the body trimmed, when that is not
// empty and shorter than 60 characters. Not checked to be an IP address.
std::optional<QString> accept_answer(const QString& body);

// Blocking: asks `services` in order with one short-text client (8 s per network wait,
// no redirects, the status not examined) and returns the first accepted answer. A
// service that fails or whose answer is not accepted passes on to the next. Never
// throws; none when no service gave an address.
std::optional<QString> lookup_public_ip(const QStringList& services = endpoints::public_ip_services());

using PublicIpHandler = std::function<void(const std::optional<QString>& address)>;

// Starts lookup_public_ip on a detached worker thread and returns at once. The result
// is posted through `mailbox` to `handler`, which so runs on the mailbox's thread in a
// later turn of its event loop, and not at all when the mailbox has closed by then (the
// consumer is gone). A worker that cannot be started counts as no address.
void fetch_public_ip_async(const std::shared_ptr<ui_post::Mailbox>& mailbox, PublicIpHandler handler,
                           const QStringList& services = endpoints::public_ip_services());

} // namespace hy::address
