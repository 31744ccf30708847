// Reading the firewall on Windows: Windows Defender Firewall's state for the active
// profile and its inbound rules, as netsh prints them.
#include "core/base/i18n.h"
#include "core/net/firewall.h"

#include <QProcess>

namespace hy::firewall {

namespace {

// A read-only netsh query, waiting at most a few seconds; none when it cannot run.
std::optional<QString> netsh(const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("netsh"), args, QIODevice::ReadOnly);
    if (!p.waitForStarted(3000))
        return std::nullopt;
    if (!p.waitForFinished(8000)) {
        p.kill();
        p.waitForFinished(1000);
        return std::nullopt;
    }
    return QString::fromLocal8Bit(p.readAll());
}

} // namespace

Verdict read_local_firewall(int port, const QString& java, const QStringList& /*tool_dirs*/)
{
    const auto state = netsh({QStringLiteral("advfirewall"), QStringLiteral("show"), QStringLiteral("currentprofile"),
                              QStringLiteral("state")});
    const auto rules = netsh({QStringLiteral("advfirewall"), QStringLiteral("firewall"), QStringLiteral("show"),
                              QStringLiteral("rule"), QStringLiteral("name=all"), QStringLiteral("dir=in"),
                              QStringLiteral("verbose")});
    if (!state || !rules)
        return {State::Unknown, QStringLiteral("Windows Defender Firewall"), netsh_open_command(port),
                i18n::tr("firewall_windows", "netsh did not answer")};
    return parse_netsh(*state, *rules, port, java);
}

} // namespace hy::firewall
