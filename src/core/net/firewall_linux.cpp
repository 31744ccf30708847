// Reading the firewall on Linux: ufw when it is installed and active, else firewalld
// when it runs, else the nftables ruleset that both of them build on.
#include "core/base/i18n.h"
#include "core/net/firewall.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <optional>

namespace hy::firewall {

namespace {

struct ToolRun {
    int exit_code = -1;
    QString output; // standard output and error together
};

// The tools sit in sbin folders that an ordinary user's search path may lack.
QString find_tool(const QString& name, const QStringList& dirs)
{
    if (!dirs.isEmpty())
        return QStandardPaths::findExecutable(name, dirs);
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    return path;
}

// Runs a read-only query of a tool in the C locale, waiting at most a few seconds.
std::optional<ToolRun> run(const QString& program, const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, args, QIODevice::ReadOnly);
    if (!p.waitForStarted(3000))
        return std::nullopt;
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(1000);
        return ToolRun{-1, QString::fromUtf8(p.readAll())};
    }
    return ToolRun{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

} // namespace

Verdict read_local_firewall(int port, const QString& /*java*/, const QStringList& tool_dirs)
{
    if (const QString ufw = find_tool(QStringLiteral("ufw"), tool_dirs); !ufw.isEmpty()) {
        if (const auto r = run(ufw, {QStringLiteral("status"), QStringLiteral("verbose")})) {
            const Verdict v = parse_ufw_status(r->output, r->exit_code, port);
            if (v.state != State::Inactive)
                return v;
        }
    }
    if (const QString fwc = find_tool(QStringLiteral("firewall-cmd"), tool_dirs); !fwc.isEmpty()) {
        if (const auto st = run(fwc, {QStringLiteral("--state")})) {
            QString list;
            if (st->exit_code == 0)
                if (const auto l = run(fwc, {QStringLiteral("--list-all")}))
                    list = l->output;
            const Verdict v = parse_firewalld(st->output, st->exit_code, list, port);
            if (v.state != State::Inactive)
                return v;
        }
    }
    if (const QString nft = find_tool(QStringLiteral("nft"), tool_dirs); !nft.isEmpty()) {
        if (const auto r = run(nft, {QStringLiteral("list"), QStringLiteral("ruleset")}))
            return parse_nft_ruleset(r->output, r->exit_code, port);
        return {State::Unknown, QStringLiteral("nftables"), {}, i18n::tr("firewall_linux", "nft could not be run")};
    }
    return {State::NotInstalled, {}, {}, {}};
}

} // namespace hy::firewall
