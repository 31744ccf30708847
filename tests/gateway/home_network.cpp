#include "home_network.h"

#include <QProcess>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace hy::test {

Run run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(5000))
        return {-1, QStringLiteral("cannot start ") + program};
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
}

HomeNetwork::HomeNetwork(const QString& script, const QString& prefix, const QString& wan, const QString& state)
    : m_script(script), m_prefix(prefix), m_state(state)
{
    if (geteuid() != 0) {
        m_skip = QStringLiteral("needs root to make network namespaces");
        return;
    }
    if (access("/usr/sbin/miniupnpd", X_OK) != 0) {
        m_skip = QStringLiteral("miniupnpd is not installed (apt-get install miniupnpd nftables miniupnpc)");
        return;
    }
    const std::string cmd = (script + QStringLiteral(" up ") + prefix + QLatin1Char(' ') + wan + QLatin1Char(' ') +
                             state + QStringLiteral(" 2>&1"))
                                .toStdString();
    if (std::system(cmd.c_str()) != 0) {
        m_skip = QStringLiteral("network namespaces with miniupnpd could not be made here");
        return;
    }
    m_made = true;
    m_home = open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
    const std::string ns = (QStringLiteral("/run/netns/") + prefix + QStringLiteral("-lan")).toStdString();
    const int fd = open(ns.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || setns(fd, CLONE_NEWNET) != 0) {
        std::fprintf(stderr, "cannot enter %s\n", ns.c_str());
        m_entered = false;
    }
    if (fd >= 0)
        close(fd);
}

HomeNetwork::~HomeNetwork()
{
    if (!m_made)
        return;
    if (m_home >= 0 && setns(m_home, CLONE_NEWNET) != 0)
        std::fprintf(stderr, "cannot leave the test's namespace\n");
    std::system((m_script + QStringLiteral(" down ") + m_prefix + QLatin1Char(' ') + m_state).toStdString().c_str());
}

Run HomeNetwork::in_ns(const QString& ns, const QStringList& command) const
{
    return run(QStringLiteral("ip"),
               QStringList{QStringLiteral("netns"), QStringLiteral("exec"), m_prefix + QLatin1Char('-') + ns} +
                   command);
}

Run HomeNetwork::script(const QString& verb, const QStringList& args) const
{
    return run(m_script, QStringList{verb, m_prefix} + args + QStringList{m_state});
}

} // namespace hy::test
