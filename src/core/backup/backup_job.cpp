#include "core/backup/backup_job.h"

#include "core/backup/world_tools.h"
#include "core/base/error.h"
#include "core/base/fs_utils.h"
#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/rcon/mc_control.h"
#include "core/run/launch.h"
#include "core/run/runtime.h"
#include "core/server/server_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace hy::backup_job {

namespace {

std::mutex g_busy_mutex;
QSet<QString>& busy_dirs()
{
    static QSet<QString> dirs;
    return dirs;
}

QString key_of(const QString& dir) { return QDir::cleanPath(QFileInfo(dir).absoluteFilePath()); }

bool players_online(const Server& s)
{
    try {
        const auto status = mc_control::query_status(QStringLiteral("127.0.0.1"), s.port);
        if (status.online)
            return *status.online > 0;
    } catch (...) {
        log::expected(log::backup(), "the status ping before a scheduled backup");
    }
    if (!s.rcon_password)
        return false;
    try {
        const QString reply = mc_control::rcon_command(QStringLiteral("127.0.0.1"), s.rcon_port, *s.rcon_password,
                                                       QStringLiteral("list"));
        return !mc_control::parse_list_players(reply).isEmpty();
    } catch (...) {
        log::expected(log::backup(), "asking the server for its players");
        return false;
    }
}

bool running(const QString& dir, const std::shared_ptr<server_poll::SharedScan>& scan = nullptr)
{
    try {
        if (!scan)
            return world_tools::server_is_running(dir);
        const auto proc = scan->find(dir);
        return proc && proc->is_running();
    } catch (...) {
        log::dropped(log::backup(), "process discovery for a backup");
        return false;
    }
}

// The manual backups under way, and the exit's request that they end.
struct Manual {
    std::mutex mutex;
    std::condition_variable ended;
    int under_way = 0;
    std::atomic<bool> quit{false};
};

Manual& manual()
{
    static Manual* m = new Manual; // outlives every worker
    return *m;
}

} // namespace

std::unique_ptr<Busy> Busy::try_take(const QString& server_dir)
{
    const QString key = key_of(server_dir);
    std::lock_guard lock(g_busy_mutex);
    if (busy_dirs().contains(key))
        return nullptr;
    busy_dirs().insert(key);
    return std::unique_ptr<Busy>(new Busy(key));
}

Busy::~Busy()
{
    std::lock_guard lock(g_busy_mutex);
    busy_dirs().remove(m_dir);
}

QString take_backup(const Server& server, backup_store::Kind kind, const QString& reason,
                    const live_backup::Options& options, live_backup::Timings* timings)
{
    const QString world = server_folder::world_paths(server.server_dir).overworld;
    if (!QFileInfo(world).isDir())
        throw NoWorld();
    const QString backups = server_folder::backups_dir(server.server_dir);
    fs_utils::make_dirs(backups);
    const QString path = QDir(backups).filePath(backup_store::file_name(kind, fs_utils::timestamp(), reason));

    std::function<void(const std::function<void()>&)> around;
    std::optional<launch::ProcessHandle> live;
    try {
        live = launch::find_server_proc(server.server_dir);
        if (live && !live->is_running())
            live.reset();
    } catch (...) {
        log::dropped(log::backup(), "process discovery for a backup");
    }
    if (live) {
        const Server s = with_password(server);
        if (!s.rcon_password)
            throw live_backup::NoConsole(i18n::tr("backup_job",
                                                  "The server's console (RCON) cannot be reached without "
                                                  "rcon_password.txt, so its world cannot be saved first."));
        live_backup::Target target;
        target.rcon_port = s.rcon_port;
        target.password = *s.rcon_password;
        target.log_file = QDir(server.server_dir).filePath(QStringLiteral("logs/latest.log"));
        target.server_id = server.server_id;
        target.server_dir = server.server_dir;
        target.server_created = live->creation_time();
        if (const auto row = runtime::REGISTRY.get(server.server_id))
            target.console = std::shared_ptr<const console_capture::LineRing>(row, &row->log);
        around = [target, options, timings](const std::function<void()>& pack) {
            live_backup::run(target, pack, options, timings);
        };
    }
    backup_store::write_checked(world, path, around);
    return QDir::toNativeSeparators(path);
}

Server server_of(const json_io::Json& entry)
{
    Server s;
    s.server_id = json_io::text(entry, "id");
    s.server_dir = json_io::text(entry, "path");
    s.port = json_io::integer(entry, "port", 25565);
    s.rcon_port = json_io::integer(entry, "rcon_port", 25575);
    return s;
}

Server with_password(Server server)
{
    if (!server.rcon_password)
        server.rcon_password = server_folder::read_rcon_password(server.server_dir);
    return server;
}

ManualResult take_manual(const Server& server) noexcept
{
    Manual& m = manual();
    {
        std::lock_guard lock(m.mutex);
        ++m.under_way;
    }
    ManualResult result;
    try {
        if (m.quit) {
            result.kind = ManualResult::Cancelled;
        } else if (!running(server.server_dir)) {
            const world_tools::BackupResult r = world_tools::backup_world(server.server_dir);
            switch (r.kind) {
            case world_tools::BackupResult::Created: result.kind = ManualResult::Created; break;
            case world_tools::BackupResult::NoWorld: result.kind = ManualResult::NoWorld; break;
            case world_tools::BackupResult::NoBackupsDir:
            case world_tools::BackupResult::Failed: result.kind = ManualResult::Failed; break;
            }
            result.path = r.path;
            result.message = r.message;
        } else {
            live_backup::Options options;
            options.quit = &m.quit;
            result.path = take_backup(server, backup_store::Kind::Manual, {}, options);
            result.kind = ManualResult::Created;
        }
    } catch (const NoWorld&) {
        result.kind = ManualResult::NoWorld;
    } catch (const live_backup::NoConsole& e) {
        result.kind = ManualResult::NoConsole;
        result.message = e.message();
    } catch (const live_backup::Cancelled&) {
        result.kind = ManualResult::Cancelled;
    } catch (const std::exception& e) {
        result.kind = ManualResult::Failed;
        result.message = error_text(e);
    } catch (...) {
        log::dropped(log::backup(), "a manual backup");
        result.kind = ManualResult::Failed;
    }
    {
        std::lock_guard lock(m.mutex);
        --m.under_way;
    }
    m.ended.notify_all();
    return result;
}

void end_manual_backups()
{
    Manual& m = manual();
    m.quit = true;
    std::unique_lock lock(m.mutex);
    m.ended.wait(lock, [&] { return m.under_way == 0; });
}

bool changed_since(const QString& dir, const QDateTime& t)
{
    if (QFileInfo(dir).lastModified() > t)
        return true;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().lastModified() > t)
            return true;
    }
    return false;
}

TurnResult run_turn(const Server& server, const backup_schedule::Schedule& schedule, const QDateTime& now,
                    const live_backup::Options& options, qint64 hour_seconds,
                    const std::shared_ptr<server_poll::SharedScan>& scan)
{
    using backup_schedule::Action;
    TurnResult result;
    result.server_id = server.server_id;
    try {
        backup_store::State state = backup_store::read_state(server.server_dir);
        const backup_store::State before = state;
        const bool is_running = running(server.server_dir, scan);
        if (is_running && !state.players_seen && players_online(server))
            state.players_seen = true;

        const auto decision = backup_schedule::decide(schedule, state.last_turn, state.players_seen, now, hour_seconds);
        if (decision.new_last)
            state.last_turn = decision.new_last;
        if (decision.action != Action::Wait)
            state.last_turn = now;

        bool take = decision.action == Action::Run;
        if (decision.action == Action::SkipIdle)
            result.kind = TurnResult::Skipped;
        if (take && !is_running) {
            // A stopped server's world changes only through this application: a copy
            // of an unchanged world would only push distinct older ones out.
            const auto archives = backup_store::list_archives(server.server_dir);
            std::optional<QDateTime> newest;
            for (const auto& a : archives) {
                if (a.kind == backup_store::Kind::Scheduled && (!newest || a.time > *newest))
                    newest = a.time;
            }
            const QString world = server_folder::world_paths(server.server_dir).overworld;
            if (newest && !changed_since(world, *newest)) {
                take = false;
                result.kind = TurnResult::Skipped;
            }
        }

        if (take) {
            const auto busy = Busy::try_take(server.server_dir);
            if (!busy) {
                state.last_turn = before.last_turn; // try again at the next look
                result.kind = TurnResult::Waiting;
            } else {
                try {
                    result.archive = take_backup(server, backup_store::Kind::Scheduled, {}, options);
                    result.kind = TurnResult::Created;
                    state.players_seen = false;
                    state.failed_at.reset();
                    state.failure.clear();
                    backup_retention::Policy policy;
                    policy.keep_last = schedule.keep_last;
                    policy.budget_bytes = schedule.budget_bytes;
                    policy.unfinished_bytes = backup_store::unfinished_bytes(server.server_dir);
                    const QStringList gone =
                        backup_retention::to_remove(backup_store::list_archives(server.server_dir), policy, now);
                    const QStringList left = backup_store::remove_archives(server.server_dir, gone);
                    for (const QString& n : gone) {
                        if (!left.contains(n))
                            result.removed.append(n);
                    }
                } catch (const NoWorld&) {
                    result.kind = TurnResult::Skipped; // nothing to back up before the first start
                } catch (const live_backup::Cancelled&) {
                    state.last_turn = before.last_turn; // the turn runs again at the next start
                    result.kind = TurnResult::Cancelled;
                } catch (const std::exception& e) {
                    result.kind = TurnResult::Failed;
                    result.message = error_text(e);
                    state.failed_at = now;
                    state.failure = result.message;
                }
            }
        }
        if (state.last_turn != before.last_turn || state.players_seen != before.players_seen ||
            state.failed_at != before.failed_at || state.failure != before.failure)
            backup_store::write_state(server.server_dir, state);
    } catch (const std::exception& e) {
        result.kind = TurnResult::Failed;
        result.message = error_text(e);
    }
    // A turn that only waited changes nothing there (and its result goes nowhere).
    if (result.kind != TurnResult::Waiting)
        result.last = backup_store::last_backup(server.server_dir);
    return result;
}

} // namespace hy::backup_job
