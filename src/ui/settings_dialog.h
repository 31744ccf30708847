#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;

namespace hy::ui {

// The application's settings: for now the language the window is shown in. OK stores
// a changed choice in settings.json; the window keeps its language until the next
// start, which the user is told.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget* parent = nullptr);

    // The setting selected in the list: "system", "en" or "es".
    QString chosen_language() const;

public Q_SLOTS:
    // Stores a changed choice and closes; a choice that cannot be stored is told in a
    // critical box and the dialog stays open.
    void accept() override;

private:
    QString m_stored; // the setting as it was when the dialog opened

    QComboBox* m_combo_language = nullptr; // object name "SettingsLanguage"
    QPushButton* m_btn_ok = nullptr;
    QPushButton* m_btn_cancel = nullptr;
};

} // namespace hy::ui
