#pragma once

#include <QDialog>
#include <QString>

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
};

// The access guide that follows the creation of a server: a modal, maximised dialog
// of a few pages that walks the user through letting friends connect, either through
// the Playit tunnel service or through port forwarding on the router. It stores
// nothing; the only file it may write is the Playit agent in the server folder.
// Everything runs on the UI thread, the agent's download included (the dialog does
// not respond until it ends). "Close" and "✅  Finish" both accept it.
class ExposureWizard : public QDialog {
    Q_OBJECT
public:
    explicit ExposureWizard(const ExposureParams& params, QWidget* parent = nullptr);

    // Style sheet of the large action buttons of the Playit pages.
    static const QString CARD_QSS;

    ExposureParams params;
    QStackedWidget* stack = nullptr;
    QPushButton* btn_cancel = nullptr;
    QPushButton* btn_back = nullptr;
    QPushButton* btn_next = nullptr;

    // Building blocks of the pages.
    QWidget* _title(const QString& title, const QString& subtitle);
    QLabel* _step_number(int step, int steps);
    QLabel* _info_block(const QString& html);
    // Copies `text` when clicked and shows "✅ Copied" for 1500 ms. The label passes
    // through the translation hook; the restore sets the label as given.
    QPushButton* _copy_button(const QString& text, const QString& label = QStringLiteral("📋 Copy"));

public Q_SLOTS:
    void back();
    void next();
    // Downloads the agent when needed and starts it; a failure shows the "Playit" box.
    void _playit_install_run();
    void _open_playit_web();

private:
    void _build_playit();
    void _build_portforward();
    void _update_nav();
};

} // namespace hy::ui
