#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

class QPushButton;
class QStackedLayout;

namespace hy::ui {

class ServerGrid;

// The one top-level window: a top bar (back, power, create) over a page stack whose
// page 0 is the home grid; server pages are added the first time they are opened.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow();

    // Re-reads the catalogue, rebuilds the cards and shows the home page.
    void refresh_home();

    QPushButton* btn_back = nullptr;
    QPushButton* btn_top_power = nullptr;
    QPushButton* btn_create = nullptr;
    QStackedLayout* stack = nullptr;
    ServerGrid* grid = nullptr;
    QMap<QString, QWidget*> _detail_widgets;

public Q_SLOTS:
    void go_home();
    void open_server(const QString& server_id);
    void open_wizard();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace hy::ui
