#include "core/net/address.h"

#include "core/base/log.h"
#include "core/net/http.h"

#include <QHostAddress>
#include <QUdpSocket>

#include <system_error>
#include <thread>

namespace hy::address {

namespace {

constexpr qsizetype kAnswerLimit = 60; // an accepted answer is shorter than this

QString loopback() { return QStringLiteral("127.0.0.1"); }

} // namespace

QString _local_ip(const QString& probe)
{
    const QHostAddress target(probe.trimmed());
    if (target.protocol() != QAbstractSocket::IPv4Protocol)
        return loopback();
    QUdpSocket socket;
    // A datagram socket's connect only picks the route and fixes the local address.
    socket.connectToHost(target, 80);
    if (socket.state() != QAbstractSocket::ConnectedState && !socket.waitForConnected(1000))
        return loopback();
    bool ok = false;
    const quint32 local = socket.localAddress().toIPv4Address(&ok);
    if (!ok || local == 0)
        return loopback();
    return QHostAddress(local).toString();
}

std::optional<QString> accept_answer(const QString& body)
{
    const QString text = body.trimmed();
    if (text.isEmpty() || text.size() >= kAnswerLimit)
        return std::nullopt;
    return text;
}

std::optional<QString> lookup_public_ip(const QStringList& services)
{
    try {
        http::Client client(http::SHORT_TEXT_TIMEOUT);
        for (const QString& url : services) {
            try {
                if (auto accepted = accept_answer(client.get_text(url)))
                    return accepted;
            } catch (...) {
                log::dropped(log::net(), "asking an address echo service");
                // Refused, timed out, TLS or decoding failure: the next service.
            }
        }
    } catch (...) {
        log::dropped(log::net(), "making the address lookup's client");
        // The client could not be made.
    }
    return std::nullopt;
}

void fetch_public_ip_async(const std::shared_ptr<ui_post::Mailbox>& mailbox, PublicIpHandler handler,
                           const QStringList& services)
{
    // The worker owns copies of everything it uses; nothing waits for it.
    ui_post::run_then(
        mailbox, [services] { return lookup_public_ip(services); },
        [handler = std::move(handler)](const std::optional<QString>& result) { handler(result); });
}

} // namespace hy::address
