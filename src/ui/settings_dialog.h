#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace hy::ui {

// The application's settings: the language the window is shown in, and the folder new
// servers are made in. OK stores what changed in settings.json; the window keeps its
// language until the next start, which the user is told, and the servers made before
// stay where they are.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget* parent = nullptr);

    // The setting selected in the list: "system", "en" or "es".
    QString chosen_language() const;
    // The servers folder shown: empty for the default.
    QString chosen_servers_folder() const { return m_servers_folder; }

public Q_SLOTS:
    // Stores a changed choice and closes; a choice that cannot be stored is told in a
    // critical box and the dialog stays open.
    void accept() override;

private:
    void show_servers_folder();

    QString m_stored; // the setting as it was when the dialog opened
    QString m_stored_folder;  // the servers folder setting as it was (empty: the default)
    QString m_servers_folder; // as chosen now

    QComboBox* m_combo_language = nullptr; // object name "SettingsLanguage"
    QLineEdit* m_servers_field = nullptr;  // object name "SettingsServersFolder", read-only
    QPushButton* m_btn_choose_folder = nullptr;
    QPushButton* m_btn_default_folder = nullptr;
    QPushButton* m_btn_ok = nullptr;
    QPushButton* m_btn_cancel = nullptr;
};

} // namespace hy::ui
