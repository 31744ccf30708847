// The application's log file: after a run it exists in the application folder and holds
// the errors the window handled without a word (here an unreadable settings.json).

#include "core/base/log.h"
#include "support/test_support.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

using namespace hy;
using namespace Qt::StringLiterals;

class TestLogFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void a_run_leaves_its_log()
    {
        test::TempHome home;
        test::write_file(home.path() + u"/.hearthyard/settings.json"_s, "{\"language\": ");
        QProcess app;
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(QStringLiteral(HY_APP_PATH), {});
        QVERIFY(app.waitForStarted(5000));
        const QString path = log::log_path();
        QVERIFY2(path.startsWith(home.path()), qPrintable(path));
        QString text;
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && !text.contains(u"settings.json"_s)) {
            QTest::qWait(50);
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                text = QString::fromUtf8(f.readAll());
        }
        app.kill();
        app.waitForFinished(5000);
        QVERIFY2(text.contains(u"info hy.startup: Hearthyard "_s), qPrintable(text));
        QVERIFY2(text.contains(u"warning hy.base: reading settings.json failed: "_s), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestLogFile)
#include "test_log_file.moc"
