#pragma once

// Shared fixtures of the Qt tests.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace hy::test {

// Points HOME at a fresh temporary folder for the object's life, so that the
// application folder of the test is its own.
class TempHome {
public:
    TempHome();
    ~TempHome();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
    bool m_had_old = false;
};

// The path of a copy of the waiting program under `name` ("java", say), made once
// per name and test process.
QString sleeper_copy(const QString& name);

// A started child process, ended (killed) and reaped when the object goes.
class Child {
public:
    Child(const QString& program, const QStringList& args, const QString& cwd = {}, const QStringList& extra_env = {});
    ~Child();
    qint64 pid() const { return m_proc->processId(); }
    QProcess& process() { return *m_proc; }
    void end();

private:
    std::unique_ptr<QProcess> m_proc;
};

// Lowers the process's file-size limit for the object's life (SIGXFSZ ignored), so that
// a write past `bytes` fails with EFBIG as a full disk fails with ENOSPC; root is bound
// by it too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long m_old_cur = 0;
    void (*m_old_handler)(int) = nullptr;
};

// The processes (Linux: from /proc) in the process group `pgid`, zombies left out:
// what is left of a launcher that started its own group, and of everything it started.
QList<qint64> processes_in_group(qint64 pgid);

// The message of the hy::Error that `call` throws; empty when it throws none.
QString failure_of(const std::function<void()>& call);

// Writes bytes to a file, creating its folder; fails the test when it cannot.
void write_file(const QString& path, const QByteArray& bytes);
QByteArray read_file(const QString& path);

} // namespace hy::test
