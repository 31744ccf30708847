#include "support/test_support.h"

#include "core/base/error.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcessEnvironment>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace hy::test {

namespace {

QByteArray first_argument(const QString& cmdline_path)
{
    QFile f(cmdline_path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().split('\0').value(0) : QByteArray();
}

// QProcess reports a start once the child's exec has begun; the new program's name and
// arguments show in /proc only a moment later (before that they are this test's own,
// then none). Process discovery in the tests must see the new program.
void wait_until_exec_shows(qint64 pid)
{
    const QByteArray own = first_argument(QStringLiteral("/proc/self/cmdline"));
    const QString path = QStringLiteral("/proc/%1/cmdline").arg(pid);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 2000) {
        if (!QFileInfo::exists(path))
            return; // ended already
        const QByteArray first = first_argument(path);
        if (!first.isEmpty() && first != own)
            return;
        QThread::msleep(1);
    }
}

} // namespace

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        qFatal("getrlimit failed");
    m_old_cur = limit.rlim_cur;
    m_old_handler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = rlim_t(bytes);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        qFatal("setrlimit failed");
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(m_old_cur);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_old_handler);
}

TempHome::TempHome()
{
    if (!m_dir.isValid())
        qFatal("cannot create a temporary home folder");
    m_had_old = qEnvironmentVariableIsSet("HOME");
    m_old = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_dir.path()));
}

TempHome::~TempHome()
{
    if (m_had_old)
        qputenv("HOME", m_old);
    else
        qunsetenv("HOME");
}

QString sleeper_copy(const QString& name)
{
    static QTemporaryDir dir;
    static QHash<QString, QString> made;
    if (const auto it = made.constFind(name); it != made.cend())
        return *it;
    const QString sub = dir.filePath(QString::number(made.size()));
    QDir().mkpath(sub);
    const QString target = QDir(sub).filePath(name);
    if (!QFile::copy(QStringLiteral(HY_SLEEPER_PATH), target))
        qFatal("cannot copy the sleeper program");
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner);
    made.insert(name, target);
    return target;
}

Child::Child(const QString& program, const QStringList& args, const QString& cwd, const QStringList& extra_env)
    : m_proc(std::make_unique<QProcess>())
{
    if (!cwd.isEmpty())
        m_proc->setWorkingDirectory(cwd);
    if (!extra_env.isEmpty()) {
        auto env = QProcessEnvironment::systemEnvironment();
        for (const auto& kv : extra_env) {
            const auto eq = kv.indexOf(QLatin1Char('='));
            env.insert(kv.left(eq), kv.mid(eq + 1));
        }
        m_proc->setProcessEnvironment(env);
    }
    m_proc->setProcessChannelMode(QProcess::ForwardedChannels);
    m_proc->start(program, args);
    if (!m_proc->waitForStarted(5000))
        qFatal("cannot start %s", qPrintable(program));
    wait_until_exec_shows(m_proc->processId());
}

Child::~Child() { end(); }

void Child::end()
{
    if (m_proc->state() != QProcess::NotRunning) {
        m_proc->kill();
        m_proc->waitForFinished(5000);
    }
}

QString failure_of(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Error& e) {
        return e.message();
    }
    return {};
}

void write_file(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
}

QByteArray read_file(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QList<qint64> processes_in_group(qint64 pgid)
{
    QList<qint64> found;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 pid = name.toLongLong(&ok);
        if (!ok)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // After the name's closing parenthesis: state, parent, process group.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields[0] != "Z" && fields[2].toLongLong() == pgid)
            found.append(pid);
    }
    return found;
}

} // namespace hy::test
