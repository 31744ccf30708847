// Where the window opens: as asked when it fits the screen's free area with its frame,
// maximised and no larger than that area otherwise.

#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

using namespace hy::ui::window_placement;

class TestWindowPlacement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void place_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<QSize>("size");
        // The window asks for 1100 x 750 inside a frame of 8 x 44.
        QTest::addRow("large screen") << QRect(0, 0, 1920, 1040) << false << QSize(1100, 750);
        QTest::addRow("exactly fits") << QRect(0, 0, 1108, 794) << false << QSize(1100, 750);
        QTest::addRow("title bar does not fit") << QRect(0, 0, 1108, 793) << true << QSize(1100, 749);
        QTest::addRow("1024 x 768 with a panel") << QRect(0, 32, 1024, 736) << true << QSize(1016, 692);
        QTest::addRow("narrow only") << QRect(0, 0, 1000, 1200) << true << QSize(992, 750);
        QTest::addRow("tiny") << QRect(0, 0, 640, 480) << true << QSize(632, 436);
    }

    void place()
    {
        QFETCH(QRect, available);
        QFETCH(bool, maximised);
        QFETCH(QSize, size);
        const Placement p = hy::ui::window_placement::place(QSize(1100, 750), QMargins(4, 40, 4, 4), available);
        QCOMPARE(p.maximised, maximised);
        QCOMPARE(p.size, size);
    }

    // On a screen smaller than the window (the offscreen one) the shown window lies
    // within the free area.
    void shown_window_stays_on_a_small_screen()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(available.width() < 1100 || available.height() < 750);
        QWidget window;
        window.resize(1100, 750);
        show_fitted(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.isMaximized());
        QVERIFY2(available.contains(window.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                            .arg(window.frameGeometry().x())
                                                                            .arg(window.frameGeometry().y())
                                                                            .arg(window.frameGeometry().width())
                                                                            .arg(window.frameGeometry().height())));
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "test_window_placement.moc"
