#include "ui/server_grid.h"

#include "core/i18n.h"
#include "core/health_monitor.h"
#include "core/launch.h"

#include <QDateTime>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace hy::ui {


ServerCard::ServerCard(const ServerEntry& entry, QWidget* parent) : QFrame(parent), server(entry)
{
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("ServerCard"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 18);
    layout->setSpacing(8);

    auto* header = new QHBoxLayout;
    auto* emoji = new QLabel(json_io::text(server, "emoji", QStringLiteral("🧱")), this);
    emoji->setObjectName(QStringLiteral("CardEmoji"));
    emoji->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->addWidget(emoji);
    header->addStretch(1);

    auto* status = new QLabel(this);
    const auto health = health_monitor::HEALTH().health(json_io::text(server, "id"));
    const bool running = _check_running(server);
    QLabel* health_line = nullptr;
    if (health.state == health_monitor::State::NotResponding
        || (health.state == health_monitor::State::Crashed && !running)) {
        // Coloured by the theme through the property.
        const bool hung = health.state == health_monitor::State::NotResponding;
        status->setText(hung                   ? QStringLiteral("⚠ ") + i18n::tr(QStringLiteral("Not responding"))
                        : health.failed_start ? QStringLiteral("✖ ") + i18n::tr(QStringLiteral("Did not start"))
                                              : QStringLiteral("✖ ") + i18n::tr(QStringLiteral("Crashed")));
        status->setProperty("health", hung ? QStringLiteral("hung") : QStringLiteral("crashed"));
        QString text = health.why ? health.why->sentence : QString();
        if (const QString r = health_monitor::HealthMonitor::restart_text(health, QDateTime::currentMSecsSinceEpoch());
            !r.isEmpty())
            text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + r;
        health_line = new QLabel(text, this);
        health_line->setObjectName(QStringLiteral("CardHealth"));
        health_line->setProperty("health", status->property("health"));
        health_line->setWordWrap(true);
        health_line->setTextFormat(Qt::PlainText);
    } else if (running) {
        status->setText(QStringLiteral("● ") + i18n::tr(QStringLiteral("ONLINE")));
        status->setStyleSheet(QStringLiteral("color: #00d4aa; font-weight: 700;"));
    } else {
        status->setText(QStringLiteral("○ ") + i18n::tr(QStringLiteral("OFFLINE")));
        status->setStyleSheet(QStringLiteral("color: #3a4a5f; font-weight: 600;"));
    }
    status->setObjectName(QStringLiteral("CardStatus"));
    header->addWidget(status);

    auto* name = new QLabel(json_io::text(server, "name", i18n::tr(QStringLiteral("(unnamed)"))), this);
    name->setObjectName(QStringLiteral("CardName"));
    name->setWordWrap(true);

    auto* kind = new QLabel(_format_kind(json_io::text(server, "kind")), this);
    kind->setObjectName(QStringLiteral("CardKind"));
    kind->setWordWrap(true);

    setMinimumSize(260, 170);

    layout->addLayout(header);
    layout->addWidget(name);
    layout->addWidget(kind);
    if (health_line)
        layout->addWidget(health_line);
    layout->addStretch(1);
}

bool ServerCard::_check_running(const ServerEntry& server)
{
    try {
        const auto proc = launch::find_server_proc(json_io::text(server, "path"));
        return proc && proc->is_running();
    } catch (...) {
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
    const QString id = json_io::text(server, "id");
    if (!id.isEmpty())
        Q_EMIT clicked(id);
    QFrame::mousePressEvent(event);
}

ServerGrid::ServerGrid(QWidget* parent) : QWidget(parent)
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    root->setSpacing(6);

    auto* title = new QLabel(i18n::tr(QStringLiteral("Your servers")), this);
    title->setObjectName(QStringLiteral("GridTitle"));
    auto* subtitle = new QLabel(i18n::tr(QStringLiteral("Select one to manage it")), this);
    subtitle->setObjectName(QStringLiteral("GridSubtitle"));
    root->addWidget(title);
    root->addWidget(subtitle);
    root->addSpacing(8);

    empty_widget = new QWidget(this);
    auto* empty = new QVBoxLayout(empty_widget);
    empty->setAlignment(Qt::AlignCenter);
    empty->setSpacing(10);
    auto* icon = new QLabel(QStringLiteral("📦"), empty_widget);
    icon->setObjectName(QStringLiteral("EmptyIcon"));
    auto* empty_title = new QLabel(i18n::tr(QStringLiteral("You don't have any servers yet")), empty_widget);
    empty_title->setObjectName(QStringLiteral("EmptyTitle"));
    auto* empty_sub = new QLabel(i18n::tr(QStringLiteral("Click \"Create server\" to start")), empty_widget);
    empty_sub->setObjectName(QStringLiteral("EmptySubtitle"));
    empty->addStretch(1);
    for (QLabel* l : std::initializer_list<QLabel*>{icon, empty_title, empty_sub}) {
        l->setAlignment(Qt::AlignCenter);
        empty->addWidget(l);
    }
    empty->addStretch(2);
    empty_widget->hide();
    root->addWidget(empty_widget);

    scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    root->addWidget(scroll, 1);

    container = new QWidget;
    grid = new QGridLayout(container);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(14);
    scroll->setWidget(container);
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

    if (servers.empty()) {
        empty_widget->show();
        scroll->hide();
        return;
    }
    empty_widget->hide();
    scroll->show();

    constexpr int columns = 3;
    for (size_t i = 0; i < servers.size(); ++i) {
        auto* card = new ServerCard(servers[i], container);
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

} // namespace hy::ui
