#pragma once

// Server folders built by hand around the fake game server, for the tests that start,
// probe and stop servers.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

namespace hy::platform {
class ChildProcess;
}

namespace hy::test {

// The fake game server program (built with the tests).
QString fake_server_program();

// A TCP port on 127.0.0.1 that nothing listens on right now.
int free_port();

struct FakeServerFolder {
    QString dir;
    int game_port = 0;
    int rcon_port = 0;
    QString password;
    QString java; // the portable runtime's java, or empty
};

struct FakeServerOptions {
    bool portable_java = true; // the fake as runtime/java/jdk-21/bin/java
    bool enable_rcon = true;
    QStringList extra_properties; // further "key=value" lines of server.properties
};

// Makes `dir` an installed vanilla server: server.jar, eula.txt, server.properties
// with fresh ports and RCON, rcon_password.txt and (by default) the portable runtime.
FakeServerFolder make_fake_server_folder(const QString& dir, const FakeServerOptions& options = {});

// Makes the folder a server pack whose start.sh runs the fake server from the portable
// runtime and writes script-ran.txt when it runs. With `restart_loop` it starts the
// server again whenever it ends and ignores the termination request, as restart loops
// of pack scripts do (bounded, so that a failing test leaves nothing running for long).
void write_pack_start_script(const FakeServerFolder& folder, bool restart_loop);

// The fake server of a folder started directly (not through the registry), with the
// given HY_FAKE_* settings. The constructor returns once the game port answers (and
// the RCON port, when `wait_for_rcon`); the destructor kills it.
class FakeServerProcess {
public:
    FakeServerProcess(const FakeServerFolder& folder, const QStringList& env = {}, bool wait_for_rcon = true);
    ~FakeServerProcess();
    FakeServerProcess(const FakeServerProcess&) = delete;
    FakeServerProcess& operator=(const FakeServerProcess&) = delete;

    // Waits for the end; the exit code, or -1 when it did not end within `ms`.
    int wait_for_exit(int ms = 10000);
    unsigned pid() const;

private:
    std::shared_ptr<platform::ChildProcess> m_child;
};

// True when something accepts connections on 127.0.0.1:port.
bool port_answers(int port);

// Sets environment variables (the fake's fault modes, PATH) for the object's life and
// puts back what was there before. Children started meanwhile inherit them.
class ScopedEnv {
public:
    explicit ScopedEnv(const QStringList& assignments); // "NAME=value"
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    QList<std::pair<QByteArray, std::pair<bool, QByteArray>>> m_saved;
};

// Waits up to `ms` for `condition`, processing events meanwhile; returns its last value.
template <typename F>
bool wait_until(F condition, int ms = 10000);

} // namespace hy::test

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

template <typename F>
bool hy::test::wait_until(F condition, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return condition();
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return true;
}
