#pragma once

#include "core/backup_store.h"
#include "core/server_manager.h"

#include <QFrame>
#include <QWidget>

#include <vector>

class QGridLayout;
class QLabel;
class QScrollArea;

namespace hy::ui {

using server_manager::ServerEntry;

// One server of the home grid: icon, running status, name and kind.
class ServerCard : public QFrame {
    Q_OBJECT
public:
    explicit ServerCard(const ServerEntry& server, QWidget* parent = nullptr);

    // Whether a server process runs from the entry's folder; false on any failure.
    static bool _check_running(const ServerEntry& server);
    // The kind's label: "⚡ Vanilla", "📦 Better MC 5", or the kind text itself.
    static QString _format_kind(const QString& kind);

    // The last backup's time and size, or the last scheduled backup's failure.
    void set_last_backup(const backup_store::LastBackup& last);

    const ServerEntry server;
    QLabel* lbl_backup = nullptr; // object name "CardBackup", property "failed"

Q_SIGNALS:
    void clicked(const QString& id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The home page: title, subtitle, and either the empty state or the cards in three
// equal columns.
class ServerGrid : public QWidget {
    Q_OBJECT
public:
    explicit ServerGrid(QWidget* parent = nullptr);

    // Rebuilds the cards from the list, in list order. Each card checks once, now,
    // whether its server runs.
    void set_servers(const std::vector<ServerEntry>& servers);
    // The card of the server, or null.
    ServerCard* card_of(const QString& server_id) const;

    QWidget* empty_widget = nullptr;
    QScrollArea* scroll = nullptr;
    QWidget* container = nullptr;
    QGridLayout* grid = nullptr;

Q_SIGNALS:
    void serverSelected(const QString& id);
};

} // namespace hy::ui
