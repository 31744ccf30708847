// The advanced tab of the server page: world sizes, backups and their restore,
// regeneration of a dimension, and the deletion of the whole server. Nothing is
// removed outright: what a restore or a regeneration replaces moves into the server's
// deleted folder, a deleted server into the application's.

#include "ui/server_detail.h"

#include "core/error.h"
#include "core/i18n.h"
#include "core/address.h"
#include "core/mapping_record.h"
#include "core/world_tools.h"
#include "ui/message_box.h"
#include "ui/slot_guard.h"
#include "ui/theme.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace hy::ui {

namespace {

// A hint line; `tone` "warn" or "danger" colours it, empty leaves it plain.
QLabel* hint(const QString& text, const QString& tone, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("Hint"));
    if (!tone.isEmpty())
        label->setProperty("tone", tone);
    label->setWordWrap(true);
    return label;
}

QPushButton* button(const QString& text, const char* object_name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    if (object_name)
        b->setObjectName(QLatin1String(object_name));
    return b;
}

// The wait cursor for an operation that blocks the window, put back however it ends.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QString lines(std::initializer_list<QString> parts) { return QStringList(parts).join(QLatin1Char('\n')); }

} // namespace

void ServerDetail::_build_advanced_tab()
{
    auto* layout = qobject_cast<QVBoxLayout*>(tab_advanced->layout());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    QWidget* tab = tab_advanced;

    layout->addWidget(_section(QStringLiteral("World management")));
    lbl_world_size = new QLabel(world_tools::SIZE_UNKNOWN, tab);
    lbl_world_size->setObjectName(QStringLiteral("WorldSize"));
    layout->addWidget(lbl_world_size);
    auto* world_row = new QHBoxLayout;
    world_row->setSpacing(10);
    btn_backup = button(i18n::tr(QStringLiteral("📦  Backup world (.zip)")), nullptr, tab);
    btn_regen_over = button(i18n::tr(QStringLiteral("🔄  Regenerate overworld")), "WarnBtn", tab);
    btn_regen_nether = button(i18n::tr(QStringLiteral("🔄  Regenerate nether")), "WarnBtn", tab);
    for (QPushButton* b : {btn_backup, btn_regen_over, btn_regen_nether})
        world_row->addWidget(b);
    layout->addLayout(world_row);
    layout->addWidget(hint(i18n::tr(QStringLiteral("⚠️ Regenerating DELETES the current world. It will be moved to a "
                                                   "backup folder before being deleted.")),
                           QStringLiteral("warn"), tab));
    layout->addSpacing(10);

    layout->addWidget(_section(QStringLiteral("Previous backups")));
    list_backups = new QListWidget(tab);
    list_backups->setMinimumHeight(140);
    layout->addWidget(list_backups);
    auto* backup_row = new QHBoxLayout;
    backup_row->setSpacing(10);
    btn_refresh_backups = button(i18n::tr(QStringLiteral("🔃  Refresh")), nullptr, tab);
    btn_restore_backup = button(i18n::tr(QStringLiteral("⏪  Restore backup")), "WarnBtn", tab);
    backup_row->addWidget(btn_refresh_backups);
    backup_row->addWidget(btn_restore_backup);
    backup_row->addStretch(1);
    layout->addLayout(backup_row);
    layout->addWidget(hint(i18n::tr(QStringLiteral("Tip: turn off the server before restoring. The current world will "
                                                   "be saved in the 'deleted' folder.")),
                           QString(), tab));
    layout->addSpacing(16);

    layout->addWidget(_section(QStringLiteral("Danger zone")));
    layout->addWidget(hint(i18n::tr(QStringLiteral("These actions are irreversible. Make sure you have a backup before "
                                                   "continuing.")),
                           QStringLiteral("danger"), tab));
    btn_delete_server = button(i18n::tr(QStringLiteral("🗑️  Delete server")), "DangerBtn", tab);
    btn_delete_server->setMaximumWidth(250);
    layout->addWidget(btn_delete_server);
    layout->addStretch(1);

    refresh_backups();
}

void ServerDetail::_connect_advanced_tab()
{
    connect(btn_backup, &QPushButton::clicked, this, &ServerDetail::backup_world);
    connect(btn_refresh_backups, &QPushButton::clicked, this, &ServerDetail::refresh_backups);
    connect(btn_restore_backup, &QPushButton::clicked, this, &ServerDetail::restore_selected_backup);
    connect(btn_regen_over, &QPushButton::clicked, this, [this] { regen_dimension(QStringLiteral("overworld")); });
    connect(btn_regen_nether, &QPushButton::clicked, this, [this] { regen_dimension(QStringLiteral("nether")); });
    connect(btn_delete_server, &QPushButton::clicked, this, &ServerDetail::delete_this_server);
}

std::pair<QString, QString> ServerDetail::_world_paths() const
{
    const auto w = world_tools::world_paths(_path());
    return {w.overworld, w.nether};
}

void ServerDetail::_update_world_sizes() { lbl_world_size->setText(world_tools::world_size_line(_path())); }

// A process table that cannot be read counts as no server running, as for the poll.
bool ServerDetail::_server_running() const
{
    try {
        return world_tools::server_is_running(_path());
    } catch (...) {
        return false;
    }
}

// ---- Slots --------------------------------------------------------------------------

void ServerDetail::refresh_backups()
{
    guarded([&] {
        list_backups->clear();
        for (const auto& b : world_tools::backup_items(_path())) {
            auto* item = new QListWidgetItem(b.label, list_backups);
            if (!b.path.isEmpty())
                item->setData(Qt::UserRole, b.path);
        }
    });
}

void ServerDetail::backup_world()
{
    guarded([&] {
        const QString title = i18n::tr(QStringLiteral("Backup"));
        if (_refuse_missing_entry())
            return;
        if (_server_running()) {
            message_box::warning(this, title, i18n::tr(QStringLiteral("To create a backup, first STOP the server.")));
            return;
        }
        world_tools::BackupResult result;
        {
            const WaitCursor wait;
            result = world_tools::backup_world(_path());
        }
        switch (result.kind) {
        case world_tools::BackupResult::NoWorld:
            message_box::information(this, title,
                                     lines({i18n::tr(QStringLiteral("The world folder does not exist yet.")),
                                            i18n::tr(QStringLiteral("Start the server at least once."))}));
            break;
        case world_tools::BackupResult::NoBackupsDir: // names the folder and the reason
        case world_tools::BackupResult::Failed:
            message_box::critical(this, title, result.message);
            break;
        case world_tools::BackupResult::Created:
            message_box::information(this, title, lines({i18n::tr(QStringLiteral("✅ Backup created:")), result.path}));
            refresh_backups();
            break;
        }
    });
}

void ServerDetail::restore_selected_backup()
{
    guarded([&] {
        const QString title = i18n::tr(QStringLiteral("Restore"));
        if (_refuse_missing_entry())
            return;
        const QListWidgetItem* item = list_backups->currentItem();
        if (!item) {
            message_box::information(this, title, i18n::tr(QStringLiteral("Select a backup from the list.")));
            return;
        }
        const QString archive = item->data(Qt::UserRole).toString();
        if (archive.isEmpty())
            return; // the placeholder
        if (!QFileInfo::exists(archive)) {
            message_box::warning(this, title, i18n::tr(QStringLiteral("That backup no longer exists.")));
            refresh_backups();
            return;
        }
        if (_server_running()) {
            message_box::warning(this, title, i18n::tr(QStringLiteral("To restore a backup, first STOP the server.")));
            return;
        }
        const auto answer = message_box::question(
            this, i18n::tr(QStringLiteral("⚠️ Restore backup")),
            lines({i18n::tr(QStringLiteral("Restore this backup?")), QString(), QFileInfo(archive).fileName(), QString(),
                   i18n::tr(QStringLiteral("The current world will be moved to the 'deleted' folder."))}));
        if (answer != QMessageBox::Yes)
            return;
        try {
            const WaitCursor wait;
            world_tools::restore_backup(_path(), archive);
        } catch (const std::exception& e) {
            message_box::critical(this, title, error_text(e));
            return;
        }
        message_box::information(this, title,
                                 i18n::tr(QStringLiteral("✅ Backup restored. You can now start the server.")));
        _update_world_sizes();
    });
}

void ServerDetail::regen_dimension(const QString& dimension)
{
    guarded([&] {
        const QString title = i18n::tr(QStringLiteral("Regenerate"));
        if (_refuse_missing_entry())
            return;
        if (_server_running()) {
            message_box::warning(this, title, i18n::tr(QStringLiteral("To regenerate, first STOP the server.")));
            return;
        }
        const auto target = world_tools::regen_target(_path(), dimension);
        const QString missing =
            i18n::tr(QStringLiteral("The folder to regenerate (%1) does not exist yet.")).arg(target.label);
        if (!QFileInfo::exists(target.path)) {
            message_box::information(this, title, missing);
            return;
        }
        const auto answer = message_box::question(
            this, i18n::tr(QStringLiteral("⚠️ Confirm regeneration")),
            lines({i18n::tr(QStringLiteral("Are you sure you want to regenerate %1?")).arg(target.label), QString(),
                   i18n::tr(QStringLiteral("This action will DELETE the current %1 world.")).arg(target.label),
                   i18n::tr(QStringLiteral("It will be moved to a backup folder before deleting."))}));
        if (answer != QMessageBox::Yes)
            return;
        const auto result = world_tools::regenerate(_path(), dimension);
        switch (result.kind) {
        case world_tools::RegenResult::Missing: // gone while the question was open
            message_box::information(this, title, missing);
            break;
        case world_tools::RegenResult::Failed:
            message_box::critical(this, title, result.message);
            break;
        case world_tools::RegenResult::Moved:
            message_box::information(
                this, title,
                lines({i18n::tr(QStringLiteral("✅ %1 regenerated.")).arg(target.title),
                       i18n::tr(QStringLiteral("It will be recreated when the server starts again."))}));
            _update_world_sizes();
            break;
        }
    });
}

void ServerDetail::delete_this_server()
{
    guarded([&] {
        const QString title = i18n::tr(QStringLiteral("Delete"));
        if (_refuse_missing_entry())
            return;
        if (_server_running()) {
            message_box::warning(this, title, i18n::tr(QStringLiteral("First STOP the server before deleting it.")));
            return;
        }
        const auto answer = message_box::question(
            this, i18n::tr(QStringLiteral("⚠️ Delete server")),
            lines({i18n::tr(QStringLiteral("Delete this server?")), QString(),
                   i18n::tr(QStringLiteral("Its files will be moved to a 'deleted' folder")),
                   i18n::tr(QStringLiteral("so you can recover it if you change your mind."))}));
        if (answer != QMessageBox::Yes)
            return;
        try {
            server_manager::delete_server(server_manager::id(entry), true);
        } catch (const std::exception& e) {
            message_box::critical(this, title, error_text(e));
            return;
        }
        // The router forgets the server too.
        if (const auto record = mapping_record::read(entry); record.enabled)
            mapping_record::release_detached(json_io::integer(entry, "port", 25565),
                                             {record.lan_addr, address::_local_ip()});
        message_box::information(this, title,
                                 lines({i18n::tr(QStringLiteral("✅ Server deleted (moved to deleted folder).")),
                                        i18n::tr(QStringLiteral("Go back to refresh the list."))}));
        Q_EMIT server_deleted(server_id); // the window goes back to the refreshed list
    });
}

} // namespace hy::ui
