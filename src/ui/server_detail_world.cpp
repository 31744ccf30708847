// The advanced tab of the server page: world sizes, backups and their restore,
// regeneration of a dimension, and the deletion of the whole server. Nothing is
// removed outright: what a restore or a regeneration replaces moves into the server's
// deleted folder, a deleted server into the application's.

#include "core/backup/backup_schedule.h"
#include "core/backup/backup_store.h"
#include "core/backup/world_hold.h"
#include "core/backup/world_tools.h"
#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/server/server_folder.h"
#include "ui/message_box.h"
#include "ui/server_deletion.h"
#include "ui/server_detail.h"
#include "ui/slot_guard.h"
#include "ui/theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStorageInfo>
#include <QTimeEdit>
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

// The check box under the restore and regenerate questions.
const char* const SAFETY_CHECK =
    QT_TRANSLATE_NOOP("server_detail_world", "Take a safety backup of the current world first");

// The schedule's choices in the combo box: 0 off, then the intervals, then daily.
int combo_index(const backup_schedule::Schedule& s)
{
    if (s.mode == backup_schedule::Schedule::Every)
        return 1 + int(backup_schedule::intervals().indexOf(s.hours));
    if (s.mode == backup_schedule::Schedule::Daily)
        return 1 + int(backup_schedule::intervals().size());
    return 0;
}

} // namespace

void ServerDetail::_build_advanced_tab()
{
    auto* layout = qobject_cast<QVBoxLayout*>(m_tab_advanced->layout());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    QWidget* tab = m_tab_advanced;

    layout->addWidget(_section(i18n::tr("server_detail_world", "World management")));
    m_lbl_world_size = new QLabel(world_tools::size_unknown(), tab);
    m_lbl_world_size->setObjectName(QStringLiteral("WorldSize"));
    layout->addWidget(m_lbl_world_size);
    auto* world_row = new QHBoxLayout;
    world_row->setSpacing(10);
    m_btn_backup = button(i18n::tr("server_detail_world", "📦  Backup world (.zip)"), "BtnBackup", tab);
    m_btn_regen_over = button(i18n::tr("server_detail_world", "🔄  Regenerate overworld"), "WarnBtn", tab);
    m_btn_regen_nether = button(i18n::tr("server_detail_world", "🔄  Regenerate nether"), "WarnBtn", tab);
    for (QPushButton* b : {m_btn_backup, m_btn_regen_over, m_btn_regen_nether})
        world_row->addWidget(b);
    layout->addLayout(world_row);
    m_lbl_backup_progress = hint(i18n::tr("server_detail_world", "⏳ Backing up the world…"), QString(), tab);
    m_lbl_backup_progress->setObjectName(QStringLiteral("BackupProgress"));
    m_lbl_backup_progress->hide();
    layout->addWidget(m_lbl_backup_progress);
    layout->addWidget(
        hint(i18n::tr("server_detail_world", "⚠️ Regenerating DELETES the current world. It will be moved to a "
                                             "backup folder before being deleted."),
             QStringLiteral("warn"), tab));
    layout->addSpacing(10);
    _build_schedule(layout);
    layout->addSpacing(10);

    layout->addWidget(_section(i18n::tr("server_detail_world", "Previous backups")));
    m_lbl_last_backup = new QLabel(tab);
    m_lbl_last_backup->setObjectName(QStringLiteral("LastBackup"));
    m_lbl_last_backup->setWordWrap(true);
    layout->addWidget(m_lbl_last_backup);
    m_list_backups = new QListWidget(tab);
    m_list_backups->setObjectName(QStringLiteral("BackupList"));
    m_list_backups->setMinimumHeight(140);
    layout->addWidget(m_list_backups);
    auto* backup_row = new QHBoxLayout;
    backup_row->setSpacing(10);
    m_btn_refresh_backups = button(i18n::tr("server_detail_world", "🔃  Refresh"), "RefreshBackups", tab);
    m_btn_restore_backup = button(i18n::tr("server_detail_world", "⏪  Restore backup"), "WarnBtn", tab);
    backup_row->addWidget(m_btn_refresh_backups);
    backup_row->addWidget(m_btn_restore_backup);
    backup_row->addStretch(1);
    layout->addLayout(backup_row);
    layout->addWidget(
        hint(i18n::tr("server_detail_world", "Tip: turn off the server before restoring. The current world will "
                                             "be saved in the 'deleted' folder."),
             QString(), tab));
    layout->addSpacing(16);

    layout->addWidget(_section(i18n::tr("server_detail_world", "Danger zone")));
    layout->addWidget(
        hint(i18n::tr("server_detail_world", "These actions are irreversible. Make sure you have a backup before "
                                             "continuing."),
             QStringLiteral("danger"), tab));
    m_btn_delete_server = button(i18n::tr("server_detail_world", "🗑️  Delete server"), "DangerBtn", tab);
    m_btn_delete_server->setMaximumWidth(250);
    layout->addWidget(m_btn_delete_server);
    layout->addStretch(1);

    refresh_backups();
    show_last_backup(backup_store::last_backup(_path()));
}

void ServerDetail::_build_schedule(QVBoxLayout* layout)
{
    QWidget* tab = m_tab_advanced;
    layout->addWidget(_section(i18n::tr("server_detail_world", "Scheduled backups")));
    const backup_schedule::Schedule s = backup_schedule::from_entry(m_entry);

    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    m_combo_schedule = new QComboBox(tab);
    m_combo_schedule->setObjectName(QStringLiteral("ScheduleMode"));
    m_combo_schedule->addItem(i18n::tr("server_detail_world", "Off"));
    for (int h : backup_schedule::intervals())
        m_combo_schedule->addItem(h == 1 ? i18n::tr("server_detail_world", "Every hour")
                                         : i18n::tr("server_detail_world", "Every %1 hours").arg(h));
    m_combo_schedule->addItem(i18n::tr("server_detail_world", "Daily at"));
    m_combo_schedule->setCurrentIndex(combo_index(s));
    m_time_schedule = new QTimeEdit(s.at, tab);
    m_time_schedule->setObjectName(QStringLiteral("ScheduleTime"));
    m_time_schedule->setDisplayFormat(QStringLiteral("HH:mm"));
    row->addWidget(new QLabel(i18n::tr("server_detail_world", "Back up the world:"), tab));
    row->addWidget(m_combo_schedule);
    row->addWidget(m_time_schedule);
    row->addStretch(1);
    layout->addLayout(row);

    m_chk_only_players =
        new QCheckBox(i18n::tr("server_detail_world", "Only while players were online since the last backup"), tab);

    m_chk_only_players->setObjectName(QStringLiteral("ScheduleOnlyPlayers"));
    m_chk_only_players->setChecked(s.only_with_players);
    layout->addWidget(m_chk_only_players);

    auto* keep_row = new QHBoxLayout;
    keep_row->setSpacing(10);
    m_spin_keep = new QSpinBox(tab);
    m_spin_keep->setObjectName(QStringLiteral("ScheduleKeep"));
    m_spin_keep->setRange(1, 999);
    m_spin_keep->setValue(s.keep_last);
    keep_row->addWidget(new QLabel(i18n::tr("server_detail_world", "Keep the last"), tab));
    keep_row->addWidget(m_spin_keep);
    m_lbl_retention = new QLabel(tab);
    m_lbl_retention->setObjectName(QStringLiteral("ScheduleHint"));
    m_lbl_retention->setWordWrap(true);
    keep_row->addWidget(m_lbl_retention, 1);
    layout->addLayout(keep_row);
    _show_schedule_widgets();
}

void ServerDetail::_show_schedule_widgets()
{
    const backup_schedule::Schedule s = backup_schedule::from_entry(m_entry);
    const bool on = m_combo_schedule->currentIndex() != 0;
    m_time_schedule->setVisible(m_combo_schedule->currentIndex() == m_combo_schedule->count() - 1);
    m_chk_only_players->setEnabled(on);
    m_spin_keep->setEnabled(on);
    m_lbl_retention->setText(i18n::tr("server_detail_world",
                                      "scheduled backups, plus one a day for 7 days and one a week for 4 weeks. "
                                      "Oldest scheduled ones go first past %1 of backups in all. "
                                      "Manual backups and safety copies are never removed.")
                                 .arg(backup_store::fmt_size(s.budget_bytes)));
}

void ServerDetail::_connect_advanced_tab()
{
    connect(m_combo_schedule, &QComboBox::currentIndexChanged, this, &ServerDetail::save_schedule);
    connect(m_time_schedule, &QTimeEdit::timeChanged, this, &ServerDetail::save_schedule);
    connect(m_chk_only_players, &QCheckBox::toggled, this, &ServerDetail::save_schedule);
    connect(m_spin_keep, &QSpinBox::valueChanged, this, &ServerDetail::save_schedule);
    connect(m_btn_backup, &QPushButton::clicked, this, &ServerDetail::backup_world);
    connect(m_btn_refresh_backups, &QPushButton::clicked, this, &ServerDetail::refresh_backups);
    connect(m_btn_restore_backup, &QPushButton::clicked, this, &ServerDetail::restore_selected_backup);
    connect(m_btn_regen_over, &QPushButton::clicked, this, [this] { regen_dimension(QStringLiteral("overworld")); });
    connect(m_btn_regen_nether, &QPushButton::clicked, this, [this] { regen_dimension(QStringLiteral("nether")); });
    connect(m_btn_delete_server, &QPushButton::clicked, this, &ServerDetail::delete_this_server);
}

std::pair<QString, QString> ServerDetail::_world_paths() const
{
    const auto w = server_folder::world_paths(_path());
    return {w.overworld, w.nether};
}

void ServerDetail::_update_world_sizes() { m_lbl_world_size->setText(world_tools::world_size_line(_path())); }

bool ServerDetail::_server_running() const
{
    return world_tools::server_started_or_running(server_manager::id(m_entry), _path());
}

bool ServerDetail::_started_meanwhile(const QString& title, const QString& stop_first)
{
    if (!_server_running())
        return false;
    message_box::warning(
        this, title,
        lines({stop_first, i18n::tr("server_detail_world",
                                    "It was started while the question was open, so nothing was changed.")}));
    return true;
}

backup_job::Server ServerDetail::_backup_server() const { return backup_job::server_of(m_entry); }

bool ServerDetail::_safety_copy(bool wanted, const QString& reason, const QString& title)
{
    if (!wanted || !QFileInfo::exists(server_folder::world_paths(_path()).overworld))
        return true;
    try {
        const WaitCursor wait;
        backup_job::take_backup(_backup_server(), backup_store::Kind::Safety, reason);
    } catch (const std::exception& e) {
        message_box::critical(
            this, title,
            lines(
                {i18n::tr("server_detail_world", "The safety backup failed, so nothing was changed:"), error_text(e)}));
        return false;
    }
    return true;
}

// ---- Slots --------------------------------------------------------------------------

void ServerDetail::save_schedule()
{
    guarded([&] {
        auto fresh = server_manager::get_server(m_server_id);
        if (!fresh)
            return;
        const backup_schedule::Schedule before = backup_schedule::from_entry(*fresh);
        backup_schedule::Schedule s = before;
        const int index = m_combo_schedule->currentIndex();
        const int n = int(backup_schedule::intervals().size());
        s.mode = index == 0   ? backup_schedule::Schedule::Off
                 : index <= n ? backup_schedule::Schedule::Every
                              : backup_schedule::Schedule::Daily;
        if (index >= 1 && index <= n)
            s.hours = backup_schedule::intervals()[index - 1];
        s.at = m_time_schedule->time();
        s.only_with_players = m_chk_only_players->isChecked();
        s.keep_last = m_spin_keep->value();
        if (s.mode != backup_schedule::Schedule::Off && before.mode == backup_schedule::Schedule::Off) {
            const QStorageInfo volume(_path());
            s.budget_bytes = backup_schedule::default_budget(volume.isValid() ? volume.bytesAvailable() : 0);
        }
        backup_schedule::to_entry(*fresh, s);
        try {
            server_manager::update_server(*fresh);
        } catch (const std::exception& e) {
            message_box::critical(this, i18n::tr("server_detail_world", "Backup"), error_text(e));
            return;
        }
        backup_schedule::to_entry(m_entry, s);
        _show_schedule_widgets();
    });
}

void ServerDetail::show_last_backup(const backup_store::LastBackup& last)
{
    m_lbl_last_backup->setText(backup_store::last_backup_text(last));
    theme::set_state(m_lbl_last_backup, "failed", last.failed_at ? QStringLiteral("true") : QStringLiteral("false"));
}

void ServerDetail::scheduled_result(const backup_job::TurnResult& result)
{
    guarded([&] {
        show_last_backup(result.last);
        if (result.kind != backup_job::TurnResult::Created)
            return;
        // The list is rebuilt, keeping the row the user had chosen when it is still there.
        const QListWidgetItem* current = m_list_backups->currentItem();
        const QString chosen = current ? current->data(Qt::UserRole).toString() : QString();
        refresh_backups();
        for (int i = 0; !chosen.isEmpty() && i < m_list_backups->count(); ++i) {
            if (m_list_backups->item(i)->data(Qt::UserRole).toString() == chosen)
                m_list_backups->setCurrentRow(i);
        }
    });
}

void ServerDetail::refresh_backups()
{
    guarded([&] {
        m_list_backups->clear();
        for (const auto& b : world_tools::backup_items(_path())) {
            auto* item = new QListWidgetItem(b.label, m_list_backups);
            if (!b.path.isEmpty())
                item->setData(Qt::UserRole, b.path);
        }
    });
}

void ServerDetail::backup_world()
{
    guarded([&] {
        const QString title = i18n::tr("server_detail_world", "Backup");
        if (_refuse_missing_entry())
            return;
        // Held from the click to the end: a restore or a regeneration meanwhile is
        // refused, and the schedule waits.
        std::shared_ptr<backup_job::Busy> busy = _take_world(title);
        if (!busy)
            return;
        m_btn_backup->setEnabled(false);
        m_lbl_backup_progress->show();
        // A running server is saved first through its console (save-off, save-all,
        // save-on around the archive); the window stays free meanwhile.
        m_tasks.run([server = _backup_server(), busy] { return backup_job::take_manual(server); },
                    [this, title](const backup_job::ManualResult& result) {
                        guarded([&] {
                            m_btn_backup->setEnabled(true);
                            m_lbl_backup_progress->hide();
                            _show_backup_result(title, result);
                        });
                    });
    });
}

void ServerDetail::_show_backup_result(const QString& title, const backup_job::ManualResult& result)
{
    switch (result.kind) {
    case backup_job::ManualResult::NoWorld:
        message_box::information(this, title,
                                 lines({i18n::tr("server_detail_world", "The world folder does not exist yet."),
                                        i18n::tr("server_detail_world", "Start the server at least once.")}));
        break;
    case backup_job::ManualResult::NoConsole:
        message_box::warning(
            this, title,
            lines({i18n::tr("server_detail_world", "To create a backup, first STOP the server."), result.message}));
        break;
    case backup_job::ManualResult::Failed: // names the file or folder and the reason
        message_box::critical(this, title, result.message);
        break;
    case backup_job::ManualResult::Cancelled: // the application is closing
        break;
    case backup_job::ManualResult::Created:
        message_box::information(this, title,
                                 lines({i18n::tr("server_detail_world", "✅ Backup created:"), result.path}));
        refresh_backups();
        show_last_backup(backup_store::last_backup(_path()));
        break;
    }
}

// Held while the Backup button's backup runs, so that no other backup of the server
// runs meanwhile; none, after a warning titled `title`, while one does.
std::unique_ptr<backup_job::Busy> ServerDetail::_take_world(const QString& title)
{
    auto busy = backup_job::Busy::try_take(_path());
    if (!busy)
        _say_backup_under_way(title);
    return busy;
}

std::unique_ptr<world_hold::Hold> ServerDetail::_hold_world(const QString& title)
{
    auto hold = world_hold::Hold::try_take(m_server_id, _path());
    if (!hold)
        _say_backup_under_way(title);
    return hold;
}

void ServerDetail::_say_backup_under_way(const QString& title)
{
    message_box::warning(
        this, title, i18n::tr("server_detail_world", "A backup of this server is under way. Try again in a moment."));
}

void ServerDetail::restore_selected_backup()
{
    guarded([&] {
        const QString title = i18n::tr("server_detail_world", "Restore");
        if (_refuse_missing_entry())
            return;
        const QListWidgetItem* item = m_list_backups->currentItem();
        if (!item) {
            message_box::information(this, title, i18n::tr("server_detail_world", "Select a backup from the list."));
            return;
        }
        const QString archive = item->data(Qt::UserRole).toString();
        if (archive.isEmpty())
            return; // the placeholder
        if (!QFileInfo::exists(archive)) {
            message_box::warning(this, title, i18n::tr("server_detail_world", "That backup no longer exists."));
            refresh_backups();
            return;
        }
        const QString stop_first = i18n::tr("server_detail_world", "To restore a backup, first STOP the server.");
        if (_server_running()) {
            message_box::warning(this, title, stop_first);
            return;
        }
        // From the question to the end of the work nothing automatic starts the server
        // or backs it up; it ends however this slot is left.
        const auto hold = _hold_world(title);
        if (!hold)
            return;
        bool safety = true;
        const auto answer = message_box::question_with_check(
            this, i18n::tr("server_detail_world", "⚠️ Restore backup"),
            lines({i18n::tr("server_detail_world", "Restore this backup?"), QString(), QFileInfo(archive).fileName(),
                   QString(),
                   i18n::tr("server_detail_world", "The current world will be moved to the 'deleted' folder.")}),
            i18n::tr("server_detail_world", SAFETY_CHECK), safety);
        if (answer != QMessageBox::Yes || _started_meanwhile(title, stop_first))
            return;
        try {
            const WaitCursor wait;
            world_tools::restore_backup(_path(), archive, [&] {
                if (safety && QFileInfo::exists(server_folder::world_paths(_path()).overworld))
                    backup_job::take_backup(_backup_server(), backup_store::Kind::Safety, QStringLiteral("restore"));
            });
        } catch (const std::exception& e) {
            message_box::critical(this, title, error_text(e));
            return;
        }
        hold->done();
        message_box::information(this, title,
                                 i18n::tr("server_detail_world", "✅ Backup restored. You can now start the server."));
        _update_world_sizes();
        refresh_backups(); // the safety copy joined the list
    });
}

void ServerDetail::regen_dimension(const QString& dimension)
{
    guarded([&] {
        const QString title = i18n::tr("server_detail_world", "Regenerate");
        if (_refuse_missing_entry())
            return;
        const QString stop_first = i18n::tr("server_detail_world", "To regenerate, first STOP the server.");
        if (_server_running()) {
            message_box::warning(this, title, stop_first);
            return;
        }
        const auto target = world_tools::regen_target(_path(), dimension);
        const QString missing =
            i18n::tr("server_detail_world", "The folder to regenerate (%1) does not exist yet.").arg(target.shown);
        if (!QFileInfo::exists(target.path)) {
            message_box::information(this, title, missing);
            return;
        }
        const auto hold = _hold_world(title);
        if (!hold)
            return;
        bool safety = true;
        const auto answer = message_box::question_with_check(
            this, i18n::tr("server_detail_world", "⚠️ Confirm regeneration"),
            lines({i18n::tr("server_detail_world", "Are you sure you want to regenerate %1?").arg(target.shown),
                   QString(),
                   i18n::tr("server_detail_world", "This action will DELETE the current %1 world.").arg(target.shown),
                   i18n::tr("server_detail_world", "It will be moved to a backup folder before deleting.")}),
            i18n::tr("server_detail_world", SAFETY_CHECK), safety);
        if (answer != QMessageBox::Yes || _started_meanwhile(title, stop_first))
            return;
        if (!_safety_copy(safety, QStringLiteral("regen-") + target.label, title))
            return;
        const auto result = world_tools::regenerate(_path(), dimension);
        switch (result.kind) {
        case world_tools::RegenResult::Missing: // gone while the question was open
            message_box::information(this, title, missing);
            break;
        case world_tools::RegenResult::Failed: message_box::critical(this, title, result.message); break;
        case world_tools::RegenResult::Moved:
            hold->done();
            message_box::information(
                this, title,
                lines({i18n::tr("server_detail_world", "✅ %1 regenerated.").arg(target.title),
                       i18n::tr("server_detail_world", "It will be recreated when the server starts again.")}));
            _update_world_sizes();
            refresh_backups();
            break;
        }
    });
}

void ServerDetail::delete_this_server()
{
    guarded([&] {
        if (!server_deletion::delete_after_question(this, m_entry))
            return;
        message_box::information(this, i18n::tr("server_detail_world", "Delete"),
                                 lines({i18n::tr("server_detail_world", "✅ Server deleted (moved to deleted folder)."),
                                        i18n::tr("server_detail_world", "Go back to refresh the list.")}));
        Q_EMIT server_deleted(m_server_id); // the window goes back to the refreshed list
    });
}

} // namespace hy::ui
