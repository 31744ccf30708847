// Reading the firewall on Windows: whether Windows Defender Firewall is on for the
// active profiles. Its rules for the Java executable or the port are not read here;
// when the firewall is on, the verdict is Unknown with the command that opens the port.
#include "core/firewall.h"

#include <QProcess>

namespace hy::firewall {

namespace {

QString open_command(int port)
{
    return QStringLiteral("netsh advfirewall firewall add rule name=\"Hearthyard %1\" dir=in action=allow "
                          "protocol=TCP localport=%1")
        .arg(port);
}

} // namespace

Verdict read_local_firewall(int port, const QString& /*java*/)
{
    const QString tool = QStringLiteral("Windows Defender Firewall");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("netsh"), {QStringLiteral("advfirewall"), QStringLiteral("show"),
                                      QStringLiteral("currentprofile"), QStringLiteral("state")});
    if (!p.waitForStarted(3000) || !p.waitForFinished(5000)) {
        p.kill();
        return {State::Unknown, tool, open_command(port), QStringLiteral("netsh did not answer")};
    }
    const QString out = QString::fromLocal8Bit(p.readAll());
    if (out.contains(QLatin1String("OFF")) && !out.contains(QLatin1String("ON")))
        return {State::Inactive, tool, {}, {}};
    return {State::Unknown, tool, open_command(port),
            QStringLiteral("the firewall is on and its rules were not read")};
}

} // namespace hy::firewall
