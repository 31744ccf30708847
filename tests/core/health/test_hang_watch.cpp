// Telling a hung server from one that is still starting, from ping results and times.

#include "core/health/hang_watch.h"

#include <QtTest>

using namespace hy::hang_watch;

class TestHangWatch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void verdict_data()
    {
        QTest::addColumn<QString>("pings"); // "+" answered, "-" failed, one every 10 s from 0
        QTest::addColumn<qint64>("now_s");
        QTest::addColumn<bool>("hung");

        QTest::addRow("never answered: still starting") << "----------" << qint64(100) << false;
        QTest::addRow("answering") << "++++" << qint64(30) << false;
        QTest::addRow("failing for the whole window") << "+-------" << qint64(70) << true;
        QTest::addRow("failing just short of it") << "+------" << qint64(69) << false;
        QTest::addRow("one answer in between starts the window over") << "+----+----" << qint64(90) << false;
        QTest::addRow("slow start, then answered, then hung") << "---+-------" << qint64(100) << true;
        QTest::addRow("answered again after hanging") << "+-------+" << qint64(80) << false;
    }

    void verdict()
    {
        QFETCH(QString, pings);
        QFETCH(qint64, now_s);
        QFETCH(bool, hung);
        State s;
        for (qsizetype i = 0; i < pings.size(); ++i)
            s = observe(s, pings[i] == QLatin1Char('+'), i * 10000);
        QCOMPARE(not_responding(s, now_s * 1000), hung);
    }
};

QTEST_GUILESS_MAIN(TestHangWatch)
#include "test_hang_watch.moc"
