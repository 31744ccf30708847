#pragma once

#include "core/base/json_io.h"
#include "core/base/ui_post.h"
#include "core/net/port_mapping.h"
#include "core/net/reachability.h"

#include <QWidget>

#include <vector>

class QDialog;
class QLabel;
class QPushButton;
class QTimer;

namespace hy::ui {

// "Can my friends join?": the reachability check's one-line summary with its buttons
// (check again, the whole list, open or close the port on the router), for a server
// whose friends come in through a forwarded port. Shown on the server page beside the
// address row and on the port-forwarding guide.
//
// The check and every router request run on detached worker threads; their results
// come back through the panel's inbox and are dropped once the panel is gone.
class ReachabilityPanel : public QWidget {
    Q_OBJECT

public:
    // `entry` is the owner's copy of the catalogue entry and must outlive the panel:
    // the panel keeps the port-mapping fields there as well as in the catalogue, so
    // that the owner's own later saves carry them.
    ReachabilityPanel(json_io::Json& entry, QWidget* parent = nullptr);
    ~ReachabilityPanel() override;

    // Runs the check again unless one is running; the summary reads "Checking…" meanwhile.
    void run_check();
    // The owner's public address lookup ended: remembered for every later check (the
    // address is looked up once per page), and the first check runs.
    void set_public_address(const std::optional<QString>& address);
    // After the server started: check, and renew the mapping when there is one.
    void server_started();
    // The user forwarded the port by hand to `lan_addr` (the guide was finished).
    void record_manual_forward(const QString& lan_addr);
    // The list of every check, in a dialog; returned for tests.
    QDialog* open_details();

    const std::vector<reachability::Check>& checks() const { return m_checks; }

Q_SIGNALS:
    void checked();         // a check's result is shown
    void mapping_changed(); // a router request's result is shown

private:
    struct MapAttempt {
        bool removing = false;
        bool renewing = false;
        QString lan;
        std::optional<port_mapping::Gateway> gateway;
        port_mapping::MapResult result;
        bool removed = false;
        bool skipped = false; // a renewal while the server is not running
    };

    void _toggle_mapping();
    void _request(bool removing, bool renewing);
    void _map_done(const MapAttempt& a);
    void _show_check(const reachability::Facts& facts);
    void _show_map_button();

    json_io::Json& m_entry;
    ui_post::Inbox m_inbox;
    bool m_checking = false;
    bool m_public_given = false;
    std::optional<QString> m_public;
    bool m_map_busy = false;
    QTimer* m_renew = nullptr;
    std::vector<reachability::Check> m_checks;

    QLabel* m_lbl_summary = nullptr;
    QLabel* m_lbl_mapping = nullptr;
    QPushButton* m_btn_check = nullptr;
    QPushButton* m_btn_details = nullptr;
    QPushButton* m_btn_map = nullptr;
};

} // namespace hy::ui
