#include "ui/server_deletion.h"

#include "core/backup/world_hold.h"
#include "core/backup/world_tools.h"
#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/net/address.h"
#include "core/net/mapping_record.h"
#include "ui/message_box.h"

#include <QStringList>

namespace hy::ui::server_deletion {

bool delete_after_question(QWidget* parent, const server_manager::ServerEntry& entry)
{
    const QString title = i18n::tr("server_deletion", "Delete");
    if (const auto why = server_manager::entry_problem(server_manager::id(entry))) {
        message_box::critical(parent, i18n::tr("server_deletion", "Error"), *why);
        return false;
    }
    const QString stop_first = i18n::tr("server_deletion", "First STOP the server before deleting it.");
    if (world_tools::server_started_or_running(server_manager::id(entry), server_manager::path(entry))) {
        message_box::warning(parent, title, stop_first);
        return false;
    }
    // From the question to the end of the work nothing automatic starts the server or
    // backs it up; it ends however this function is left.
    const auto hold = world_hold::Hold::try_take(server_manager::id(entry), server_manager::path(entry));
    if (!hold) {
        message_box::warning(
            parent, title, i18n::tr("server_deletion", "A backup of this server is under way. Try again in a moment."));
        return false;
    }
    const auto answer =
        message_box::question(parent, i18n::tr("server_deletion", "⚠️ Delete server"),
                              QStringList{i18n::tr("server_deletion", "Delete this server?"), QString(),
                                          i18n::tr("server_deletion", "Its files will be moved to a 'deleted' folder\n"
                                                                      "so you can recover it if you change your mind.")}
                                  .join(QLatin1Char('\n')));
    if (answer != QMessageBox::Yes)
        return false;
    if (world_tools::server_started_or_running(server_manager::id(entry), server_manager::path(entry))) {
        message_box::warning(parent, title,
                             QStringList{stop_first, i18n::tr("server_deletion", "It was started while the question "
                                                                                 "was open, so nothing was changed.")}
                                 .join(QLatin1Char('\n')));
        return false;
    }
    try {
        server_manager::delete_server(server_manager::id(entry), true);
    } catch (const std::exception& e) {
        message_box::critical(parent, title, error_text(e));
        return false;
    }
    hold->done();
    // The router forgets the server too.
    if (const auto record = mapping_record::read(entry); record.enabled)
        mapping_record::release_detached(server_manager::port(entry), {record.lan_addr, address::_local_ip()});
    return true;
}

} // namespace hy::ui::server_deletion
