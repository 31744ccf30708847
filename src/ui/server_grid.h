#pragma once

#include "core/server_manager.h"

#include <QFrame>
#include <QWidget>

#include <vector>

class QGridLayout;
class QScrollArea;

namespace hy::ui {

using server_manager::ServerEntry;

// One server of the home grid: icon, running status, name and kind.
class ServerCard : public QFrame {
    Q_OBJECT
public:
    explicit ServerCard(const ServerEntry& server, QWidget* parent = nullptr);
    // With the running status already known (the grid finds it for all cards at once).
    ServerCard(const ServerEntry& server, bool running, QWidget* parent = nullptr);

    // Whether a server process runs from the entry's folder; false on any failure.
    static bool _check_running(const ServerEntry& server);
    // The kind's label: "⚡ Vanilla", "📦 Better MC 5", or the kind text itself.
    static QString _format_kind(const QString& kind);

    const ServerEntry server;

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

    // Rebuilds the cards from the list, in list order. Whether each card's server runs
    // is found now, for all cards with one walk over the process table.
    void set_servers(const std::vector<ServerEntry>& servers);

    QWidget* empty_widget = nullptr;
    QScrollArea* scroll = nullptr;
    QWidget* container = nullptr;
    QGridLayout* grid = nullptr;

Q_SIGNALS:
    void serverSelected(const QString& id);
};

} // namespace hy::ui
