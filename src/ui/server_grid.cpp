#include "ui/server_grid.h"

#include "core/base/log.h"

#include "core/base/i18n.h"
#include "core/health/health_display.h"
#include "core/health/health_monitor.h"
#include "core/run/launch.h"
#include "ui/message_box.h"
#include "ui/theme.h"

#include <QDir>
#include <QFileInfo>
#include <QDateTime>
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

ServerCard::ServerCard(const ServerEntry& entry, bool running, QWidget* parent) : QFrame(parent), server(entry)
{
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("ServerCard"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 18);
    layout->setSpacing(8);

    auto* header = new QHBoxLayout;
    auto* emoji = new QLabel(server_manager::emoji(server), this);
    emoji->setObjectName(QStringLiteral("CardEmoji"));
    emoji->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->addWidget(emoji);
    header->addStretch(1);

    auto* status = new QLabel(this);
    const auto health = health_monitor::HEALTH().health(server_manager::id(server));
    const health_display::Shown shown = health_display::shown(health, running);
    status->setText(shown.text(QStringLiteral(" ")));
    QLabel* health_line = nullptr;
    if (shown.trouble())
        status->setProperty("health", shown.health); // coloured by the theme
    else
        status->setProperty("state", shown.state);
    if (shown.reason) {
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

    auto* name = new QLabel(server_manager::name(server, i18n::tr("server_grid", "(unnamed)")), this);
    name->setObjectName(QStringLiteral("CardName"));
    name->setWordWrap(true);

    auto* kind = new QLabel(_format_kind(server_manager::kind(server)), this);
    kind->setObjectName(QStringLiteral("CardKind"));
    kind->setWordWrap(true);

    lbl_backup = new QLabel(this);
    lbl_backup->setObjectName(QStringLiteral("CardBackup"));
    lbl_backup->setWordWrap(true);
    set_last_backup(backup_store::last_backup(json_io::text(server, "path")));

    setMinimumSize(260, 170);

    layout->addLayout(header);
    layout->addWidget(name);
    layout->addWidget(kind);
    layout->addWidget(lbl_backup);
    if (health_line)
        layout->addWidget(health_line);
    layout->addStretch(1);
}

void ServerCard::set_last_backup(const backup_store::LastBackup& last)
{
    const QString fmt = QStringLiteral("yyyy-MM-dd HH:mm");
    const bool failed = last.failed_at.has_value();
    if (failed)
        lbl_backup->setText(i18n::tr("server_grid", "⚠ Backup failed %1: %2").arg(last.failed_at->toString(fmt), last.failure));
    else if (last.time)
        lbl_backup->setText(QStringLiteral("💾 %1 · %2").arg(last.time->toString(fmt), backup_store::fmt_size(last.size)));
    else
        lbl_backup->setText(i18n::tr("server_grid", "💾 No backup yet"));
    theme::set_state(lbl_backup, "failed", failed ? QStringLiteral("true") : QStringLiteral("false"));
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

QString ServerCard::_format_kind(const QString& kind)
{
    if (kind == QLatin1String("vanilla"))
        return QStringLiteral("⚡ Vanilla");
    if (kind == QLatin1String("bmc5"))
        return QStringLiteral("📦 Better MC 5");
    return kind;
}

void ServerCard::mousePressEvent(QMouseEvent* event)
{
    const QString id = server_manager::id(server);
    if (!id.isEmpty())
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

    empty_widget = new QWidget(this);

    empty_widget->setObjectName(QStringLiteral("EmptyGrid"));
    auto* empty = new QVBoxLayout(empty_widget);
    empty->setAlignment(Qt::AlignCenter);
    empty->setSpacing(10);
    auto* icon = new QLabel(QStringLiteral("📦"), empty_widget);
    icon->setObjectName(QStringLiteral("EmptyIcon"));
    auto* empty_title = new QLabel(i18n::tr("server_grid", "You don't have any servers yet"), empty_widget);
    empty_title->setObjectName(QStringLiteral("EmptyTitle"));
    auto* empty_sub = new QLabel(i18n::tr("server_grid", "Click \"Create server\" to start"), empty_widget);
    empty_sub->setObjectName(QStringLiteral("EmptySubtitle"));
    empty->addStretch(1);
    for (QLabel* l : std::initializer_list<QLabel*>{icon, empty_title, empty_sub}) {
        l->setAlignment(Qt::AlignCenter);
        empty->addWidget(l);
    }
    empty->addStretch(2);
    empty_widget->hide();
    root->addWidget(empty_widget);

    // Shown instead of the cards when the catalogue cannot be read; the texts come
    // from the file system and the JSON parser, so they are shown as plain text.
    unreadable_widget = new QWidget(this);
    unreadable_widget->setObjectName(QStringLiteral("UnreadableGrid"));
    auto* unreadable = new QVBoxLayout(unreadable_widget);
    unreadable->setAlignment(Qt::AlignCenter);
    unreadable->setSpacing(10);
    auto* warn_icon = new QLabel(QStringLiteral("⚠️"), unreadable_widget);
    warn_icon->setObjectName(QStringLiteral("EmptyIcon"));
    auto* unreadable_title = new QLabel(i18n::tr("server_grid", "The server list could not be read"), unreadable_widget);
    unreadable_title->setObjectName(QStringLiteral("UnreadableTitle"));
    unreadable_file = new QLabel(unreadable_widget);
    unreadable_file->setObjectName(QStringLiteral("UnreadableFile"));
    unreadable_file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    unreadable_reason = new QLabel(unreadable_widget);
    unreadable_reason->setObjectName(QStringLiteral("UnreadableReason"));
    unreadable_reason->setWordWrap(true);
    auto* unreadable_hint = new QLabel(
        i18n::tr("server_grid", "The file has been left as it is. Repair it or move it away, then read it again."),
        unreadable_widget);
    unreadable_hint->setObjectName(QStringLiteral("EmptySubtitle"));
    unreadable_hint->setWordWrap(true);
    unreadable->addStretch(1);
    for (QLabel* l : std::initializer_list<QLabel*>{warn_icon, unreadable_title, unreadable_file, unreadable_reason,
                                                    unreadable_hint}) {
        l->setAlignment(Qt::AlignCenter);
        l->setTextFormat(Qt::PlainText);
        unreadable->addWidget(l);
    }
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    btn_open_folder = new QPushButton(i18n::tr("server_grid", "📂  Open its folder"), unreadable_widget);
    btn_open_folder->setObjectName(QStringLiteral("OpenCatalogueFolder"));
    btn_read_again = new QPushButton(i18n::tr("server_grid", "🔄  Read it again"), unreadable_widget);
    btn_read_again->setObjectName(QStringLiteral("ReadCatalogueAgain"));
    buttons->addWidget(btn_open_folder);
    buttons->addWidget(btn_read_again);
    buttons->addStretch(1);
    unreadable->addLayout(buttons);
    unreadable->addStretch(2);
    unreadable_widget->hide();
    root->addWidget(unreadable_widget, 1);
    connect(btn_open_folder, &QPushButton::clicked, this, [this] {
        const QString file = unreadable_file->text();
        message_box::open_url(QUrl::fromLocalFile(QFileInfo(QDir::fromNativeSeparators(file)).absolutePath()));
    });
    connect(btn_read_again, &QPushButton::clicked, this, &ServerGrid::readAgainRequested);

    scroll = new QScrollArea(this);

    scroll->setObjectName(QStringLiteral("GridScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    root->addWidget(scroll, 1);

    container = new QWidget;

    container->setObjectName(QStringLiteral("GridCards"));
    grid = new QGridLayout(container);
    grid->setObjectName(QStringLiteral("CardGrid"));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(14);
    scroll->setWidget(container);
}

ServerCard* ServerGrid::card_of(const QString& server_id) const
{
    for (ServerCard* card : container->findChildren<ServerCard*>()) {
        if (json_io::text(card->server, "id") == server_id && card->isVisible())
            return card;
    }
    return nullptr;
}

bool ServerGrid::refresh_card(const QString& server_id)
{
    ServerCard* old = card_of(server_id);
    const int index = old ? grid->indexOf(old) : -1;
    if (index < 0)
        return false;
    int row = 0, column = 0, row_span = 0, column_span = 0;
    grid->getItemPosition(index, &row, &column, &row_span, &column_span);
    auto* card = new ServerCard(old->server, container);
    connect(card, &ServerCard::clicked, this, &ServerGrid::serverSelected);
    grid->removeWidget(old);
    old->hide();
    old->deleteLater();
    grid->addWidget(card, row, column);
    return true;
}

void ServerGrid::set_servers(const std::vector<ServerEntry>& servers)
{
    while (grid->count() > 0) {
        QLayoutItem* item = grid->takeAt(0);
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }

    unreadable_widget->hide();
    if (servers.empty()) {
        empty_widget->show();
        scroll->hide();
        return;
    }
    empty_widget->hide();
    scroll->show();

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
        auto* card = new ServerCard(servers[i], running[i], container);
        connect(card, &ServerCard::clicked, this, &ServerGrid::serverSelected);
        grid->addWidget(card, static_cast<int>(i) / columns, static_cast<int>(i) % columns);
    }
    for (int c = 0; c < columns; ++c)
        grid->setColumnStretch(c, 1);
    // Spare height goes below the last row, so cards keep their own height instead of
    // stretching to fill the page. Stretches of earlier, longer grids are reset.
    const int rows = (static_cast<int>(servers.size()) + columns - 1) / columns;
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setRowStretch(r, 0);
    grid->setRowStretch(rows, 1);
}

void ServerGrid::show_unreadable(const QString& file, const QString& why)
{
    // The cards of an earlier read would show servers that may no longer be there.
    set_servers({});
    empty_widget->hide();
    unreadable_file->setText(QDir::toNativeSeparators(file));
    unreadable_reason->setText(why);
    unreadable_widget->show();
}

} // namespace hy::ui
