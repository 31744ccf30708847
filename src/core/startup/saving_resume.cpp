#include "core/startup/saving_resume.h"

#include "core/backup/backup_job.h"
#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/rcon/rcon.h"
#include "core/run/console_notes.h"
#include "core/run/launch.h"
#include "core/server/server_folder.h"

#include <QFile>

namespace hy::saving_resume {

namespace {

void note(const saving_off::Marker& m, const QString& line)
{
    console_notes::add(m.server_id, line);
    qCInfo(log::backup).noquote() << m.server_dir << ":" << line;
}

Outcome turn_on(const saving_off::Marker& m)
{
    Outcome out;
    out.marker = m;
    std::optional<launch::ProcessHandle> proc;
    try {
        proc = launch::find_server_proc(m.server_dir);
    } catch (const std::exception& e) {
        // Whether it runs is not known: the record stays for the next start.
        out.message = error_text(e);
        qCWarning(log::backup).noquote() << "saving left off in" << m.server_dir
                                         << "cannot be looked at:" << out.message;
        return out;
    }
    if (!proc || !proc->is_running()) {
        saving_off::clear(m.server_id);
        out.kind = Outcome::NotRunning;
        return out;
    }
    const auto created = proc->creation_time();
    if (m.process_created && created && *created != *m.process_created) {
        saving_off::clear(m.server_id);
        out.kind = Outcome::Restarted;
        return out;
    }
    try {
        const auto password = server_folder::read_rcon_password(m.server_dir);
        if (!password)
            throw Error(i18n::tr("saving_resume", "the file rcon_password.txt is missing"));
        rcon::command(QStringLiteral("127.0.0.1"), m.rcon_port, *password, QStringLiteral("save-on"));
        saving_off::clear(m.server_id);
        out.kind = Outcome::TurnedOn;
        note(m, i18n::tr("saving_resume", "[Hearthyard] Saving of the world had been left off by a backup that was cut "
                                          "short (Hearthyard ended during it). Saving has been turned back on."));
    } catch (const std::exception& e) {
        out.kind = Outcome::Failed;
        out.message = error_text(e);
        note(m, i18n::tr("saving_resume", "[Hearthyard] Saving of the world had been left off by a backup that was cut "
                                          "short (Hearthyard ended during it), and it could not be turned back on: %1. "
                                          "Type \"save-on\" in this console.")
                    .arg(out.message));
    }
    return out;
}

} // namespace

std::vector<Outcome> turn_back_on()
{
    std::vector<Outcome> out;
    try {
        for (const saving_off::Marker& m : saving_off::list()) {
            // A backup of the server under way holds its folder, and the record is its
            // own by now: it turns saving back on itself.
            const auto busy = backup_job::Busy::try_take(m.server_dir);
            if (!busy || !QFile::exists(saving_off::marker_path(m.server_id)))
                continue;
            out.push_back(turn_on(m));
        }
    } catch (...) {
        log::dropped(log::backup(), "turning saving back on at start-up");
    }
    return out;
}

} // namespace hy::saving_resume
