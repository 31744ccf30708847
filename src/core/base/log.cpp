/*
 * Routes the process's messages through one handler, which masks the registered secrets, appends a
 * line to the log file if one is open, and hands the masked text to the handler that was installed
 * before it. dropped() and expected() turn a caught exception into such a message unless the same
 * failure was logged within the quiet period. The secrets, the file, the earlier handler and the
 * record of recent failures live in one State behind one mutex.
 */
#include "core/base/log.h"

#include "core/base/app_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <chrono>
#include <cstdio>
#include <exception>
#include <mutex>

namespace hy::log {

// The last argument is the lowest level enabled by default, so expected() returns early until a
// logging rule turns debug messages on.
Q_LOGGING_CATEGORY(base, "hy.base", QtInfoMsg)
Q_LOGGING_CATEGORY(archive, "hy.archive", QtInfoMsg)
Q_LOGGING_CATEGORY(rcon, "hy.rcon", QtInfoMsg)
Q_LOGGING_CATEGORY(server, "hy.server", QtInfoMsg)
Q_LOGGING_CATEGORY(run, "hy.run", QtInfoMsg)
Q_LOGGING_CATEGORY(health, "hy.health", QtInfoMsg)
Q_LOGGING_CATEGORY(backup, "hy.backup", QtInfoMsg)
Q_LOGGING_CATEGORY(net, "hy.net", QtInfoMsg)
Q_LOGGING_CATEGORY(installers, "hy.installers", QtInfoMsg)
Q_LOGGING_CATEGORY(startup, "hy.startup", QtInfoMsg)
Q_LOGGING_CATEGORY(ui, "hy.ui", QtInfoMsg)

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kRepeatQuiet = std::chrono::minutes(10);
constexpr int kMaxRemembered = 1000;

// Everything the message handler shares. Made once and never destroyed: threads still
// running at exit may log.
struct State {
    // Guards all the members below.
    std::mutex mutex;
    QStringList secrets;
    QString path; // empty: no file
    QFile file;
    QtMessageHandler previous = nullptr;
    // When each failure was last logged, keyed by category, action and message.
    QHash<QString, Clock::time_point> last_dropped;
};

State& state()
{
    static State* s = new State;
    return *s;
}

QString level_name(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return QStringLiteral("debug");
    case QtInfoMsg: return QStringLiteral("info");
    case QtWarningMsg: return QStringLiteral("warning");
    case QtCriticalMsg: return QStringLiteral("critical");
    case QtFatalMsg: return QStringLiteral("fatal");
    }
    return QStringLiteral("?");
}

// Walks the shared list of secrets, so the caller must hold the lock.
QString scrubbed(const State& s, QString text)
{
    for (const QString& secret : s.secrets)
        text.replace(secret, QStringLiteral("•••"));
    return text;
}

// hearthyard.log -> .1 -> .2 ... ; the oldest goes. Called with the lock held.
void rotate(State& s)
{
    // With KEPT_FILES at 3, .3 is removed, .2 becomes .3, .1 becomes .2 and the current file
    // becomes .1. The order matters: QFile::rename() does not overwrite, so each target name must
    // be free before its move.
    s.file.close();
    QFile::remove(s.path + QStringLiteral(".%1").arg(KEPT_FILES));
    for (int i = KEPT_FILES - 1; i >= 1; --i)
        QFile::rename(s.path + QStringLiteral(".%1").arg(i), s.path + QStringLiteral(".%1").arg(i + 1));
    QFile::rename(s.path, s.path + QStringLiteral(".1"));
    s.file.setFileName(s.path);
    s.file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

// Set while this thread writes a message: a message that writing it raises goes only
// to standard error, never back into the file (or the lock) it came from.
thread_local bool t_writing = false;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    State& s = state();
    if (t_writing) {
        std::fputs(qPrintable(message + QLatin1Char('\n')), stderr);
        return;
    }
    t_writing = true;
    QtMessageHandler previous = nullptr;
    QString clean;
    {
        std::lock_guard lock(s.mutex);
        // Copied under the lock and called after its release, so slow output there does not hold
        // up other threads that log.
        previous = s.previous;
        clean = scrubbed(s, message);
        if (s.file.isOpen()) {
            // A single arg() call fills all four places, so "%1" inside a message stays as it is.
            const QString line = QStringLiteral("%1 %2 %3: %4\n")
                                     .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs), level_name(type),
                                          QString::fromUtf8(context.category ? context.category : "default"), clean);
            s.file.write(line.toUtf8());
            // Flushed per line, so the text has left Qt's buffer if the process ends abruptly, as
            // it does after a fatal message.
            s.file.flush();
            // Checked after the write, so a file can pass the limit by its last line but no line
            // is split between two files.
            if (s.file.size() >= MAX_FILE_BYTES)
                rotate(s);
        }
    }
    t_writing = false;
    if (previous)
        previous(type, context, clean);
    else
        std::fputs(qPrintable(clean + QLatin1Char('\n')), stderr);
}

} // namespace

QString log_path() { return QDir(app_folder::APP_DIR()).filePath(QStringLiteral("hearthyard.log")); }

void install_file_log(const QString& path)
{
    State& s = state();
    {
        std::lock_guard lock(s.mutex);
        if (s.file.isOpen())
            s.file.close();
        s.path = path;
        QDir().mkpath(QFileInfo(path).absolutePath());
        s.file.setFileName(path);
        // On failure the file stays closed, which makes the handler skip the file part and only
        // pass messages on.
        if (!s.file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            s.path.clear();
        else if (s.file.size() >= MAX_FILE_BYTES)
            rotate(s);
    }
    const QtMessageHandler before = qInstallMessageHandler(handler);
    // A second call gets our own handler back; storing it as the previous one would make the
    // handler call itself without end.
    if (before != handler) {
        std::lock_guard lock(s.mutex);
        s.previous = before;
    }
}

void add_secret(const QString& secret)
{
    // Replacing an empty text would put the mark between all the characters of every message.
    if (secret.isEmpty())
        return;
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.secrets.contains(secret))
        s.secrets.append(secret);
}

namespace {

// The exception being handled, as text.
QString current_message()
{
    try {
        // Rethrows the exception in flight to learn its type. Outside a catch block there is none,
        // and the bare throw would end the process.
        throw;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("an exception of an unknown kind");
    }
}

// Whether `what` failing with `message` was logged within the quiet period; notes it.
bool said_lately(const QLoggingCategory& category, const char* what, const QString& message)
{
    State& s = state();
    const QString key = QString::fromUtf8(category.categoryName()) + QLatin1Char('|') + QString::fromUtf8(what)
                        + QLatin1Char('|') + message;
    const auto now = Clock::now();
    // Held only until this function returns: the caller logs next, and the handler takes the same
    // mutex, which is not recursive.
    std::lock_guard lock(s.mutex);
    const auto it = s.last_dropped.constFind(key);
    // A repeat does not renew the time, so a failure met every five seconds is logged at once and
    // again after ten minutes, not silenced for as long as it lasts.
    if (it != s.last_dropped.cend() && now - *it < kRepeatQuiet)
        return true;
    // Messages with changing text would grow the table without limit. Emptying it costs at most
    // some repeats logged early.
    if (s.last_dropped.size() >= kMaxRemembered)
        s.last_dropped.clear();
    s.last_dropped.insert(key, now);
    return false;
}

} // namespace

void dropped(const QLoggingCategory& category, const char* what, const QString& message) noexcept
{
    try {
        // Asked first, so a message that is switched off does not start a quiet period.
        if (!category.isWarningEnabled())
            return;
        if (said_lately(category, what, message))
            return;
        qCWarning(category).noquote() << what << "failed:" << message;
    } catch (...) {
        // Out of memory while logging: the failure goes unrecorded.
    }
}

void dropped(const QLoggingCategory& category, const char* what) noexcept
{
    QString message;
    try {
        // Building the text can itself throw when memory is short, and this function is noexcept.
        message = current_message();
    } catch (...) {
        return;
    }
    dropped(category, what, message);
}

void expected(const QLoggingCategory& category, const char* what) noexcept
{
    try {
        if (!category.isDebugEnabled())
            return;
        const QString message = current_message();
        // Shares the table with dropped(), so the same text logged by either one quiets both.
        if (!said_lately(category, what, message))
            qCDebug(category).noquote() << what << "failed:" << message;
    } catch (...) {
        // Out of memory while logging: the failure goes unrecorded.
    }
}

} // namespace hy::log
