#include "ui/server_grid.h"

#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/health/health_display.h"
#include "core/health/health_monitor.h"
#include "core/run/launch.h"
#include "core/server/server_kind.h"
#include "ui/message_box.h"
#include "ui/theme.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace hy::ui {

ServerCard::ServerCard(const ServerEntry& entry, QWidget* parent) : ServerCard(entry, _check_running(entry), parent) {}

ServerCard::ServerCard(const ServerEntry& entry, bool running, QWidget* parent) : QFrame(parent), m_server(entry)
{
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("ServerCard"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 18);
    layout->setSpacing(8);

    auto* header = new QHBoxLayout;
    auto* emoji = new QLabel(server_manager::emoji(m_server), this);
    emoji->setObjectName(QStringLiteral("CardEmoji"));
    emoji->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->addWidget(emoji);
    header->addStretch(1);

    const bool incomplete = server_manager::install_incomplete(m_server);
    if (incomplete) {
        setCursor(Qt::ArrowCursor);
        setProperty("incomplete", QStringLiteral("true")); // no hover: a click opens nothing
    }
    auto* status = new QLabel(this);
    const auto health = health_monitor::HEALTH().health(server_manager::id(m_server));
    const health_display::Shown shown = health_display::shown(health, running);
    QLabel* health_line = nullptr;
    if (incomplete) {
        status->setText(i18n::tr("server_grid", "⚠ Incomplete"));
        status->setProperty("state", QStringLiteral("incomplete"));
    } else {
        status->setText(shown.text(QStringLiteral(" ")));
        if (shown.trouble())
            status->setProperty("health", shown.health); // coloured by the theme
        else
            status->setProperty("state", shown.state);
    }
    if (shown.reason && !incomplete) {
        QString text = health.why ? health.why->sentence : QString();
        if (const QString r = health_monitor::HealthMonitor::restart_text(health, QDateTime::currentMSecsSinceEpoch());
            !r.isEmpty())
            text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + r;
        health_line = new QLabel(text, this);
        health_line->setObjectName(QStringLiteral("CardHealth"));
        health_line->setProperty("health", shown.reason_health);
        health_line->setWordWrap(true);
        health_line->setTextFormat(Qt::PlainText);
    }
    status->setObjectName(QStringLiteral("CardStatus"));
    header->addWidget(status);

    auto* name = new QLabel(server_manager::name(m_server, i18n::tr("server_grid", "(unnamed)")), this);
    name->setObjectName(QStringLiteral("CardName"));
    name->setWordWrap(true);

    auto* kind = new QLabel(server_kind::label(m_server), this);
    kind->setObjectName(QStringLiteral("CardKind"));
    kind->setWordWrap(true);

    m_lbl_backup = new QLabel(this);
    m_lbl_backup->setObjectName(QStringLiteral("CardBackup"));
    m_lbl_backup->setWordWrap(true);
    set_last_backup(backup_store::last_backup(json_io::text(m_server, "path")));

    setMinimumSize(260, 170);

    layout->addLayout(header);
    layout->addWidget(name);
    layout->addWidget(kind);
    layout->addWidget(m_lbl_backup);
    if (health_line)
        layout->addWidget(health_line);
    if (incomplete) {
        m_lbl_backup->hide(); // nothing to back up yet
        auto* why =
            new QLabel(i18n::tr("server_grid", "This server is not completely installed: it cannot start yet."), this);
        why->setObjectName(QStringLiteral("CardIncomplete"));
        why->setWordWrap(true);
        layout->addWidget(why);
        auto* actions = new QHBoxLayout;
        actions->setSpacing(8);
        auto* finish = new QPushButton(i18n::tr("server_grid", "Finish installing"), this);
        finish->setObjectName(QStringLiteral("CardFinishInstall"));
        auto* remove = new QPushButton(i18n::tr("server_grid", "Delete"), this);
        remove->setObjectName(QStringLiteral("CardDelete"));
        actions->addWidget(finish);
        actions->addWidget(remove);
        actions->addStretch(1);
        layout->addLayout(actions);
        const QString id = server_manager::id(m_server);
        connect(finish, &QPushButton::clicked, this, [this, id] { Q_EMIT finish_install_requested(id); });
        connect(remove, &QPushButton::clicked, this, [this, id] { Q_EMIT delete_requested(id); });
    }
    layout->addStretch(1);
}

void ServerCard::set_last_backup(const backup_store::LastBackup& last)
{
    const QString fmt = QStringLiteral("yyyy-MM-dd HH:mm");
    const bool failed = last.failed_at.has_value();
    if (failed)
        m_lbl_backup->setText(
            i18n::tr("server_grid", "⚠ Backup failed %1: %2").arg(last.failed_at->toString(fmt), last.failure));
    else if (last.time)
        m_lbl_backup->setText(
            QStringLiteral("💾 %1 · %2").arg(last.time->toString(fmt), backup_store::fmt_size(last.size)));
    else
        m_lbl_backup->setText(i18n::tr("server_grid", "💾 No backup yet"));
    theme::set_state(m_lbl_backup, "failed", failed ? QStringLiteral("true") : QStringLiteral("false"));
}

bool ServerCard::_check_running(const ServerEntry& server)
{
    try {
        const auto proc = launch::find_server_proc(server_manager::path(server));
        return proc && proc->is_running();
    } catch (...) {
        log::dropped(log::ui(), "process discovery for a card");
        return false;
    }
}

QString ServerCard::_format_kind(const QString& kind) { return server_kind::display_name(kind); }

void ServerCard::mousePressEvent(QMouseEvent* event)
{
    const QString id = server_manager::id(m_server);
    if (!id.isEmpty() && !server_manager::install_incomplete(m_server))
        Q_EMIT clicked(id);
    QFrame::mousePressEvent(event);
}

ServerGrid::ServerGrid(QWidget* parent) : QWidget(parent)
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    root->setSpacing(6);

    auto* title = new QLabel(i18n::tr("server_grid", "Your servers"), this);
    title->setObjectName(QStringLiteral("GridTitle"));
    auto* subtitle = new QLabel(i18n::tr("server_grid", "Select one to manage it"), this);
    subtitle->setObjectName(QStringLiteral("GridSubtitle"));
    root->addWidget(title);
    root->addWidget(subtitle);
    root->addSpacing(8);

    m_empty_widget = new QWidget(this);

    m_empty_widget->setObjectName(QStringLiteral("EmptyGrid"));
    auto* empty = new QVBoxLayout(m_empty_widget);
    empty->setAlignment(Qt::AlignCenter);
    empty->setSpacing(10);
    auto* icon = new QLabel(QStringLiteral("📦"), m_empty_widget);
    icon->setObjectName(QStringLiteral("EmptyIcon"));
    auto* empty_title = new QLabel(i18n::tr("server_grid", "You don't have any servers yet"), m_empty_widget);
    empty_title->setObjectName(QStringLiteral("EmptyTitle"));
    auto* empty_sub = new QLabel(i18n::tr("server_grid", "Click \"Create server\" to start"), m_empty_widget);
    empty_sub->setObjectName(QStringLiteral("EmptySubtitle"));
    empty->addStretch(1);
    for (QLabel* l : std::initializer_list<QLabel*>{icon, empty_title, empty_sub}) {
        l->setAlignment(Qt::AlignCenter);
        empty->addWidget(l);
    }
    empty->addStretch(2);
    m_empty_widget->hide();
    root->addWidget(m_empty_widget);

    // Shown instead of the cards when the catalogue cannot be read; the texts come
    // from the file system and the JSON parser, so they are shown as plain text.
    m_unreadable_widget = new QWidget(this);
    m_unreadable_widget->setObjectName(QStringLiteral("UnreadableGrid"));
    auto* unreadable = new QVBoxLayout(m_unreadable_widget);
    unreadable->setAlignment(Qt::AlignCenter);
    unreadable->setSpacing(10);
    auto* warn_icon = new QLabel(QStringLiteral("⚠️"), m_unreadable_widget);
    warn_icon->setObjectName(QStringLiteral("EmptyIcon"));
    auto* unreadable_title =
        new QLabel(i18n::tr("server_grid", "The server list could not be read"), m_unreadable_widget);
    unreadable_title->setObjectName(QStringLiteral("UnreadableTitle"));
    m_unreadable_file = new QLabel(m_unreadable_widget);
    m_unreadable_file->setObjectName(QStringLiteral("UnreadableFile"));
    m_unreadable_file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_unreadable_reason = new QLabel(m_unreadable_widget);
    m_unreadable_reason->setObjectName(QStringLiteral("UnreadableReason"));
    m_unreadable_reason->setWordWrap(true);
    auto* unreadable_hint = new QLabel(
        i18n::tr("server_grid", "The file has been left as it is. Repair it or move it away, then read it again."),
        m_unreadable_widget);
    unreadable_hint->setObjectName(QStringLiteral("EmptySubtitle"));
    unreadable_hint->setWordWrap(true);
    unreadable->addStretch(1);
    for (QLabel* l : std::initializer_list<QLabel*>{warn_icon, unreadable_title, m_unreadable_file, m_unreadable_reason,
                                                    unreadable_hint}) {
        l->setAlignment(Qt::AlignCenter);
        l->setTextFormat(Qt::PlainText);
        unreadable->addWidget(l);
    }
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    m_btn_open_folder = new QPushButton(i18n::tr("server_grid", "📂  Open its folder"), m_unreadable_widget);
    m_btn_open_folder->setObjectName(QStringLiteral("OpenCatalogueFolder"));
    m_btn_read_again = new QPushButton(i18n::tr("server_grid", "🔄  Read it again"), m_unreadable_widget);
    m_btn_read_again->setObjectName(QStringLiteral("ReadCatalogueAgain"));
    buttons->addWidget(m_btn_open_folder);
    buttons->addWidget(m_btn_read_again);
    buttons->addStretch(1);
    unreadable->addLayout(buttons);
    unreadable->addStretch(2);
    m_unreadable_widget->hide();
    root->addWidget(m_unreadable_widget, 1);
    connect(m_btn_open_folder, &QPushButton::clicked, this, [this] {
        const QString file = m_unreadable_file->text();
        message_box::open_url(QUrl::fromLocalFile(QFileInfo(QDir::fromNativeSeparators(file)).absolutePath()));
    });
    connect(m_btn_read_again, &QPushButton::clicked, this, &ServerGrid::read_again_requested);

    m_scroll = new QScrollArea(this);

    m_scroll->setObjectName(QStringLiteral("GridScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    root->addWidget(m_scroll, 1);

    m_container = new QWidget;

    m_container->setObjectName(QStringLiteral("GridCards"));
    m_grid = new QGridLayout(m_container);
    m_grid->setObjectName(QStringLiteral("CardGrid"));
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(14);
    m_grid->setVerticalSpacing(14);
    m_scroll->setWidget(m_container);
}

ServerCard* ServerGrid::_make_card(const ServerEntry& server, bool running)
{
    auto* card = new ServerCard(server, running, m_container);
    connect(card, &ServerCard::clicked, this, &ServerGrid::server_selected);
    connect(card, &ServerCard::finish_install_requested, this, &ServerGrid::finish_install_requested);
    connect(card, &ServerCard::delete_requested, this, &ServerGrid::delete_requested);
    return card;
}

ServerCard* ServerGrid::card_of(const QString& server_id) const
{
    for (ServerCard* card : m_container->findChildren<ServerCard*>()) {
        if (json_io::text(card->entry(), "id") == server_id && card->isVisible())
            return card;
    }
    return nullptr;
}

bool ServerGrid::refresh_card(const QString& server_id)
{
    ServerCard* old = card_of(server_id);
    const int index = old ? m_grid->indexOf(old) : -1;
    if (index < 0)
        return false;
    int row = 0, column = 0, row_span = 0, column_span = 0;
    m_grid->getItemPosition(index, &row, &column, &row_span, &column_span);
    auto* card = _make_card(old->entry(), ServerCard::_check_running(old->entry()));
    m_grid->removeWidget(old);
    old->hide();
    old->deleteLater();
    m_grid->addWidget(card, row, column);
    return true;
}

void ServerGrid::set_servers(const std::vector<ServerEntry>& servers)
{
    while (m_grid->count() > 0) {
        QLayoutItem* item = m_grid->takeAt(0);
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }

    m_unreadable_widget->hide();
    if (servers.empty()) {
        m_empty_widget->show();
        m_scroll->hide();
        return;
    }
    m_empty_widget->hide();
    m_scroll->show();

    QStringList dirs;
    for (const auto& s : servers)
        dirs.append(json_io::text(s, "path"));
    std::vector<bool> running(servers.size(), false);
    try {
        const auto found = launch::find_server_procs(dirs);
        for (size_t i = 0; i < found.size() && i < running.size(); ++i) {
            try {
                running[i] = found[i] && found[i]->is_running();
            } catch (...) {
                log::dropped(log::ui(), "reading a card's process");
                // This card shows offline.
            }
        }
    } catch (...) {
        log::dropped(log::ui(), "process discovery for the cards");
        // Every card shows offline, as each would on its own.
    }

    constexpr int columns = 3;
    for (size_t i = 0; i < servers.size(); ++i) {
        auto* card = _make_card(servers[i], running[i]);
        m_grid->addWidget(card, static_cast<int>(i) / columns, static_cast<int>(i) % columns);
    }
    for (int c = 0; c < columns; ++c)
        m_grid->setColumnStretch(c, 1);
    // Spare height goes below the last row, so cards keep their own height instead of
    // stretching to fill the page. Stretches of earlier, longer grids are reset.
    const int rows = (static_cast<int>(servers.size()) + columns - 1) / columns;
    for (int r = 0; r < m_grid->rowCount(); ++r)
        m_grid->setRowStretch(r, 0);
    m_grid->setRowStretch(rows, 1);
}

void ServerGrid::show_unreadable(const QString& file, const QString& why)
{
    // The cards of an earlier read would show servers that may no longer be there.
    set_servers({});
    m_empty_widget->hide();
    m_unreadable_file->setText(QDir::toNativeSeparators(file));
    m_unreadable_reason->setText(why);
    m_unreadable_widget->show();
}

} // namespace hy::ui
