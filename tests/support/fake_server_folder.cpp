#include "support/fake_server_folder.h"

#include "core/platform/child_process.h"
#include "core/run/processes.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <chrono>
#include <thread>

namespace hy::test {

QString fake_server_program() { return QStringLiteral(HY_FAKE_SERVER_PATH); }

int free_port()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        qFatal("no free port on 127.0.0.1");
    return probe.serverPort();
}

FakeServerFolder make_fake_server_folder(const QString& dir, const FakeServerOptions& options)
{
    // A fake left behind by a crashed test ends by itself.
    if (!qEnvironmentVariableIsSet("HY_FAKE_LIFETIME"))
        qputenv("HY_FAKE_LIFETIME", "180");

    FakeServerFolder f;
    f.dir = dir;
    f.game_port = free_port();
    do {
        f.rcon_port = free_port();
    } while (f.rcon_port == f.game_port);
    f.password = QStringLiteral("Pw%1x").arg(f.rcon_port);

    QStringList props{
        QStringLiteral("motd=Fake test server"),
        QStringLiteral("server-port=%1").arg(f.game_port),
        QStringLiteral("enable-status=true"),
        QStringLiteral("enable-rcon=%1").arg(options.enable_rcon ? QStringLiteral("true") : QStringLiteral("false")),
        QStringLiteral("rcon.port=%1").arg(f.rcon_port),
        QStringLiteral("rcon.password=%1").arg(f.password),
        QStringLiteral("online-mode=false"),
        QStringLiteral("white-list=false")};
    props += options.extra_properties;
    write_file(QDir(dir).filePath(QStringLiteral("server.properties")), props.join(QLatin1Char('\n')).toUtf8() + '\n');
    write_file(QDir(dir).filePath(QStringLiteral("server.jar")), "not really a jar\n");
    write_file(QDir(dir).filePath(QStringLiteral("eula.txt")), "eula=true\n");
    write_file(QDir(dir).filePath(QStringLiteral("rcon_password.txt")), f.password.toLatin1());
    if (options.portable_java) {
        f.java = QDir(dir).filePath(QStringLiteral("runtime/java/jdk-21.0.5+11-jre/bin/java"));
        QDir().mkpath(QFileInfo(f.java).absolutePath());
        if (!QFile::copy(fake_server_program(), f.java))
            qFatal("cannot copy the fake server into %s", qPrintable(f.java));
        QFile::setPermissions(f.java, QFile::permissions(f.java) | QFileDevice::ExeOwner);
    }
    return f;
}

void write_pack_start_script(const FakeServerFolder& srv, bool restart_loop)
{
    QByteArray script = "#!/bin/bash\necho script-ran > script-ran.txt\n";
    if (restart_loop)
        script += "trap 'echo script ignores TERM' TERM\nfor round in $(seq 20); do\n  \"" + srv.java.toUtf8() +
                  "\" -Xmx2G -jar \"$PWD/server.jar\" nogui\n  echo restarting\n  sleep 0.2\ndone\n";
    else
        script += "exec \"" + srv.java.toUtf8() + "\" -Xmx2G -jar \"$PWD/server.jar\" nogui\n";
    write_file(QDir(srv.dir).filePath(QStringLiteral("start.sh")), script);
}

bool port_answers(int port)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    return s.waitForConnected(500);
}

FakeServerProcess::FakeServerProcess(const FakeServerFolder& folder, const QStringList& env, bool wait_for_rcon)
{
    ScopedEnv scoped(env);
    const QString program = folder.java.isEmpty() ? fake_server_program() : folder.java;
    m_child =
        processes::start_hidden({program, QStringLiteral("-Xmx2G"), QStringLiteral("-jar"),
                                 QDir(folder.dir).filePath(QStringLiteral("server.jar")), QStringLiteral("nogui")},
                                folder.dir);
    // Nobody else reads its output: a thread drains the pipe so that it never fills.
    std::thread([child = m_child] {
        char buf[4096];
        while (child->read_output(buf, sizeof buf) > 0) {}
    }).detach();
    const bool up = wait_until(
        [&] { return port_answers(folder.game_port) && (!wait_for_rcon || port_answers(folder.rcon_port)); });
    if (!up)
        qFatal("the fake server in %s did not come up", qPrintable(folder.dir));
}

FakeServerProcess::~FakeServerProcess()
{
    m_child->kill();
    m_child->wait(std::chrono::seconds(5));
}

int FakeServerProcess::wait_for_exit(int ms)
{
    if (!m_child->wait(std::chrono::milliseconds(ms)))
        return -1;
    return m_child->exit_code().value_or(-1);
}

unsigned FakeServerProcess::pid() const { return m_child->pid(); }

ScopedEnv::ScopedEnv(const QStringList& assignments)
{
    for (const auto& a : assignments) {
        const auto eq = a.indexOf(QLatin1Char('='));
        const QByteArray name = a.left(eq).toUtf8();
        m_saved.append({name, {qEnvironmentVariableIsSet(name.constData()), qgetenv(name.constData())}});
        qputenv(name.constData(), a.mid(eq + 1).toUtf8());
    }
}

ScopedEnv::~ScopedEnv()
{
    for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
        if (it->second.first)
            qputenv(it->first.constData(), it->second.second);
        else
            qunsetenv(it->first.constData());
    }
}

} // namespace hy::test
