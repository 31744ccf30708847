#pragma once

#include "core/server/server_manager.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace hy::ui {

// What the create-server wizard hands back when it ends accepted.
using WizardResult = server_manager::NewServer;

// The three-page dialog that collects a new server's kind, access method and
// settings. Made for one use: show it with exec(); only Next on the last page with a
// name entered accepts it, and only then is result_value() present.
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

private:
    QWidget* _build_step_bar();
    QWidget* _build_kind_page();
    QWidget* _build_exposure_page();
    QWidget* _build_settings_page();
    void _update_nav();

    // Empty until a card has been clicked.
    QString m_kind;
    QString m_exposure;
    std::optional<WizardResult> m_result;

    QStackedWidget* m_pages = nullptr;
    QList<QLabel*> m_step_labels;
    QPushButton* m_card_vanilla = nullptr;
    QPushButton* m_card_modpack = nullptr;
    QPushButton* m_card_playit = nullptr;
    QPushButton* m_card_portforward = nullptr;
    QLineEdit* m_in_name = nullptr;
    QLineEdit* m_in_emoji = nullptr;
    QCheckBox* m_chk_cracked = nullptr;
    QSpinBox* m_spin_ram = nullptr;
    QPushButton* m_btn_close = nullptr;
    QPushButton* m_btn_back = nullptr;
    QPushButton* m_btn_next = nullptr;
};

} // namespace hy::ui
