#pragma once

#include "core/base/json_io.h"
#include "core/base/ui_post.h"
#include "core/platform/platform_profile.h"

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace hy::ui {

// What one access guide is about.
struct ExposureParams {
    QString server_name; // carried for callers; the pages do not show it
    QString server_dir;  // the server folder
    QString exposure;    // "playit" selects the tunnel pages, any other value port forwarding
    int port = 25565;    // the game port
    // Whose firewall the help speaks of: the host's unless a caller hands another.
    platform::PlatformProfile profile = platform::PlatformProfile::host();
};

// The guide's parameters for a catalogue entry: its name and folder, its access method
// ("playit" when empty or absent) and its game port (25565 when absent).
ExposureParams exposure_params_for(const json_io::Json& entry);

// The access guide that follows the creation of a server: a modal, maximised dialog
// of a few pages that walks the user through letting friends connect, either through
// the Playit tunnel service or through port forwarding on the router. It stores
// nothing; the only file it may write is the Playit agent in the server folder.
// Everything runs on the UI thread, the agent's download included (the dialog does
// not respond until it ends). The one worker is the public address lookup of the
// port-forwarding pages, whose result reaches the dialog through its mailbox and is
// dropped when the dialog has gone. "Close" and "✅  Finish" both accept it.
class ExposureWizard : public QDialog {
    Q_OBJECT
public:
    explicit ExposureWizard(const ExposureParams& params, QWidget* parent = nullptr);

    // What the guide was opened for.
    const ExposureParams& params() const { return m_params; }

    // Building blocks of the pages.
    QWidget* _title(const QString& title, const QString& subtitle);
    QLabel* _step_number(int step, int steps);
    QLabel* _info_block(const QString& html);
    // Copies `text` when clicked and shows "✅ Copied" for 1500 ms, then `label` (the
    // text as shown, translated by the caller) again. At most 120 px wide, or as wide
    // as its label needs when that is wider, so that no label is cut off.
    QPushButton* _copy_button(const QString& text, const QString& label);

public Q_SLOTS:
    void back();
    void next();
    // Downloads the agent when needed and starts it; a failure shows the "Playit" box.
    void _playit_install_run();
    void _open_playit_web();

public:
    // The public address lookup's result, on the UI thread: shows "address:port" and
    // makes the copy button copy exactly that, or shows "Unavailable".
    void apply(const std::optional<QString>& address);

private:
    void _build_playit();
    void _build_portforward();
    void _fetch_public_ip_async();
    void _update_nav();
    void _refresh_claim();

    std::optional<QString> m_claim_link;

    ui_post::Inbox m_inbox; // the lookup's result; closed with the dialog
    // The catalogue entry of the guide's server (found by its folder), which the
    // reachability panel reads and updates; a bare one when the catalogue has none.
    json_io::Json m_entry;
    QString m_local_ip_shown;

    ExposureParams m_params;
    QStackedWidget* m_stack = nullptr;
    QPushButton* m_btn_cancel = nullptr;
    QPushButton* m_btn_back = nullptr;
    QPushButton* m_btn_next = nullptr;
    // Port-forwarding pages only (null on the Playit pages).
    QLabel* m_lbl_public_ip_title = nullptr;
    QLabel* m_lbl_public_ip = nullptr; // "Detecting...", then "address:port" or "Unavailable"
    QPushButton* m_btn_copy_public_ip = nullptr;
    class ReachabilityPanel* m_reach_panel = nullptr; // the check and "Open the port on my router"
    // Playit's last page where the agent has no window (not Windows): its claim link
    // from the agent's log, and where that log is; null elsewhere.
    QLabel* m_lbl_playit_claim = nullptr;
    QPushButton* m_btn_open_claim = nullptr;
    QPushButton* m_btn_read_log = nullptr;
};

} // namespace hy::ui
