#pragma once

#include "core/base/ui_post.h"
#include "core/installers/versions/game_version.h"
#include "core/server/server_manager.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace hy::ui {

// What the create-server wizard hands back when it ends accepted.
using WizardResult = server_manager::NewServer;

// The dialog that collects a new server's kind, its game version (and loader version),
// access method and settings. The version page is skipped for a pack the user brings;
// its lists are fetched off the UI thread when it opens. Made for one use: show it with
// exec(); only Next on the last page with a name entered accepts it, and only then is
// result_value() present.
class CreateServerWizard : public QDialog {
    Q_OBJECT
public:
    explicit CreateServerWizard(QWidget* parent = nullptr);

    std::optional<WizardResult> result_value() const { return m_result; }

public Q_SLOTS:
    void back();
    void next();
    void _choose_kind(const QString& kind);
    void _choose_exposure(const QString& exposure);
    // Fetches the kind's game versions again (the "Try again" button).
    void _load_versions();

private:
    QWidget* _build_step_bar();
    QWidget* _build_kind_page();
    QWidget* _build_version_page();
    QWidget* _build_exposure_page();
    QWidget* _build_settings_page();
    void _update_nav();
    void _show_versions();
    void _load_loaders();
    void _show_status(const QString& text, bool failed);
    bool _has_version_page() const;

    // Empty until a card has been clicked.
    QString m_kind;
    QString m_exposure;
    std::optional<WizardResult> m_result;

    QStackedWidget* m_pages = nullptr;
    QList<QLabel*> m_step_labels;
    QList<QPushButton*> m_kind_cards;                            // object name "Kind<Id>", property "kind"
    QList<hy::installers::game_version::GameVersion> m_versions; // of m_versions_kind
    QString m_versions_kind;                                     // whose versions are shown; empty: none yet
    int m_request = 0;                                           // the latest fetch; older answers are dropped
    QLabel* m_version_title = nullptr;
    QLabel* m_version_status = nullptr;
    QPushButton* m_btn_retry = nullptr;
    QComboBox* m_combo_game = nullptr;
    QCheckBox* m_chk_snapshots = nullptr;
    QLabel* m_loader_label = nullptr;
    QComboBox* m_combo_loader = nullptr;
    QPushButton* m_card_playit = nullptr;
    QPushButton* m_card_portforward = nullptr;
    QLineEdit* m_in_name = nullptr;
    QLineEdit* m_in_emoji = nullptr;
    QCheckBox* m_chk_cracked = nullptr;
    QSpinBox* m_spin_ram = nullptr;
    QPushButton* m_btn_close = nullptr;
    QPushButton* m_btn_back = nullptr;
    QPushButton* m_btn_next = nullptr;
    ui_post::Inbox m_inbox; // last: closed first, so no answer reaches a half-destroyed page
};

} // namespace hy::ui
