#pragma once

#include "core/backup/backup_store.h"
#include "core/server/server_manager.h"

#include <QFrame>
#include <QWidget>

#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;

namespace hy::ui {

using server_manager::ServerEntry;

// One server of the home grid: icon, running status, name and kind. The card of a server
// whose installation has not ended well says so instead of showing a status, and offers
// to finish installing it or to delete it; a click elsewhere on it opens nothing, since
// its page would offer a start that cannot work.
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

    // The last backup's time and size, or the last scheduled backup's failure.
    void set_last_backup(const backup_store::LastBackup& last);

    // The catalogue entry the card shows.
    const ServerEntry& entry() const { return m_server; }

Q_SIGNALS:
    void clicked(const QString& id);
    // The incomplete card's buttons.
    void finish_install_requested(const QString& id);
    void delete_requested(const QString& id);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    const ServerEntry m_server;
    QLabel* m_lbl_backup = nullptr; // object name "CardBackup", property "failed"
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
    // The card of the server, or null.
    ServerCard* card_of(const QString& server_id) const;
    // Builds the server's card afresh in its place (its health or its process may have
    // changed; the entry stays the one read last). False when no card shows it.
    bool refresh_card(const QString& server_id);

    // In place of the cards: the catalogue `file` could not be read (`why`), with a
    // button that opens the file's folder and one that reads the catalogue again.
    void show_unreadable(const QString& file, const QString& why);

Q_SIGNALS:
    void server_selected(const QString& id);
    void read_again_requested();
    // From the card of a server whose installation has not ended well.
    void finish_install_requested(const QString& id);
    void delete_requested(const QString& id);

private:
    // A new card for `server`, its signals passed on as the grid's.
    ServerCard* _make_card(const ServerEntry& server, bool running);

    QWidget* m_empty_widget = nullptr;
    QWidget* m_unreadable_widget = nullptr;
    QLabel* m_unreadable_file = nullptr;
    QLabel* m_unreadable_reason = nullptr;
    QPushButton* m_btn_open_folder = nullptr;
    QPushButton* m_btn_read_again = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_container = nullptr;
    QGridLayout* m_grid = nullptr;
};

} // namespace hy::ui
