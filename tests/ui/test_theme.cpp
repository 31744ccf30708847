// The theme's style sheets are whole: Qt drops a sheet it cannot parse with no more
// than a warning, and the window would then show none of its colours.

#include "ui/theme.h"

#include <QLabel>
#include <QtTest>

namespace {

QStringList g_warnings;

void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << text;
}

} // namespace

class TestTheme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The sheets come from the resources: a sheet that did not load would leave the
    // window in Qt's default look without a word.
    void sheets_are_loaded()
    {
        QVERIFY(hy::theme::dark_qss().contains(QStringLiteral("QWidget {")));
        QVERIFY(hy::theme::step_indicator_qss().contains(QStringLiteral("QLabel#StepActive")));
    }

    void style_sheets_parse_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addRow("window") << hy::theme::dark_qss();
        QTest::addRow("step indicator") << hy::theme::step_indicator_qss();
    }

    void style_sheets_parse()
    {
        QFETCH(QString, sheet);
        g_warnings.clear();
        const auto previous = qInstallMessageHandler(collect);
        {
            QWidget w;
            w.setStyleSheet(sheet);
            auto* label = new QLabel(QStringLiteral("x"), &w);
            label->setObjectName(QStringLiteral("StateBadge"));
            w.ensurePolished();
            label->ensurePolished();
        }
        qInstallMessageHandler(previous);
        QVERIFY2(g_warnings.filter(QStringLiteral("stylesheet")).isEmpty(), qPrintable(g_warnings.join(u'\n')));
        // Every rule opens and closes its braces in turn: a rule left open swallows the
        // rules after it without any warning.
        int depth = 0;
        QString plain = sheet;
        plain.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
        for (const QChar c : plain) {
            if (c == u'{') {
                QCOMPARE(depth, 0);
                ++depth;
            } else if (c == u'}') {
                --depth;
                QCOMPARE(depth, 0);
            }
        }
        QCOMPARE(depth, 0);
    }
};

QTEST_MAIN(TestTheme)
#include "test_theme.moc"
