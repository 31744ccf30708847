#include "core/backup/live_backup.h"

#include "core/backup/saving_off.h"
#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/rcon/rcon.h"
#include "core/rcon/rcon_reply.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <exception>

namespace hy::live_backup {

namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds since(Clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t);
}

bool quitting(const Options& o) { return o.quit && o.quit->load(); }

// Whether the console printed the save's end after `mark` (a count of lines appended).
bool console_saw_done(const console_capture::LineRing& ring, std::uint64_t mark)
{
    const QStringList fresh = ring.copy_since(mark).lines;
    return std::any_of(fresh.begin(), fresh.end(), [](const QString& l) { return is_save_done(l); });
}

// Whether the log file grew past `offset` with a line that tells the save's end.
bool log_saw_done(const QString& path, qint64 offset)
{
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly) || f.size() <= offset || !f.seek(offset))
        return false;
    return is_save_done(QString::fromUtf8(f.read(1 << 20)));
}

qint64 file_size(const QString& path) { return path.isEmpty() ? 0 : QFileInfo(path).size(); }

} // namespace

bool is_save_done(const QString& text)
{
    // 1.13 and later: "Saved the game"; 1.7 to 1.12: "Saved the world".
    return text.contains(QLatin1String("Saved the game"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("Saved the world"), Qt::CaseInsensitive);
}

bool is_save_failure(const QString& reply) { return !is_save_done(reply) && rcon_reply::read(reply).refused; }

void run(const Target& target, const std::function<void()>& archive, const Options& options, Timings* timings)
{
    const auto send = [&](const QString& cmd) {
        return rcon::command(target.host, target.rcon_port, target.password, cmd);
    };
    const bool recorded = !target.server_id.isEmpty();
    if (recorded) {
        try {
            saving_off::mark({target.server_id, target.server_dir, target.rcon_port, target.server_created});
        } catch (const std::exception& e) {
            // The backup is worth more than the record: without it only an end of this
            // process in the middle would leave saving off.
            qCWarning(log::backup).noquote() << "a live backup goes on without its saving-off record:" << error_text(e);
        }
    }
    const auto started = Clock::now();
    // Tried twice: a console busy with the end of a save may miss one connection.
    const auto save_on = [&]() -> QString {
        QString why;
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                send(QStringLiteral("save-on"));
                if (recorded)
                    saving_off::clear(target.server_id);
                return {};
            } catch (const std::exception& e) {
                why = error_text(e);
                QThread::msleep(1000);
            }
        }
        return why; // the record stays: the next start tries again
    };

    try {
        send(QStringLiteral("save-off"));
    } catch (const std::exception& e) {
        // The command may have arrived even though its answer did not.
        save_on();
        // Unless nothing was let in: then the server's saving is as it was, and the
        // record would only tell the next start of a saving that was never off.
        const auto* refused = dynamic_cast<const rcon::RconError*>(&e);
        if (recorded && refused &&
            (refused->kind() == rcon::RconError::Kind::Unreachable ||
             refused->kind() == rcon::RconError::Kind::WrongPassword))
            saving_off::clear(target.server_id);
        throw NoConsole(i18n::tr("live_backup", "The server's console (RCON) does not answer: %1").arg(error_text(e)));
    }

    std::exception_ptr failure;
    bool cancelled = false;
    try {
        const std::uint64_t mark = target.console ? target.console->total_appended() : 0;
        const qint64 log_mark = file_size(target.log_file);
        const QString reply = send(QStringLiteral("save-all flush"));
        if (is_save_failure(reply))
            throw Error(
                i18n::tr("live_backup", "The server could not save its world: %1").arg(rcon_reply::read(reply).line));
        if (!is_save_done(reply)) {
            const auto deadline = Clock::now() + options.save_timeout;
            for (;;) {
                if (target.console && console_saw_done(*target.console, mark))
                    break;
                if (log_saw_done(target.log_file, log_mark))
                    break;
                if (quitting(options))
                    throw Cancelled();
                if (Clock::now() >= deadline)
                    throw Error(i18n::tr("live_backup", "The server did not finish saving the world within %1 seconds.")
                                    .arg(options.save_timeout.count() / 1000.0));
                QThread::msleep(50);
            }
        }
        if (quitting(options))
            throw Cancelled();
        const auto archive_started = Clock::now();
        archive();
        if (timings)
            timings->archive = since(archive_started);
        if (quitting(options))
            cancelled = true;
    } catch (const Cancelled&) {
        cancelled = true;
    } catch (...) {
        failure = std::current_exception();
    }

    const QString save_on_failure = save_on();
    if (timings)
        timings->saving_off = since(started);
    if (cancelled)
        throw Cancelled();
    if (failure)
        std::rethrow_exception(failure);
    if (!save_on_failure.isEmpty())
        throw Error(i18n::tr("live_backup", "The backup was made, but saving could not be turned back on: %1. "
                                            "Type \"save-on\" in the server's console.")
                        .arg(save_on_failure));
}

} // namespace hy::live_backup
