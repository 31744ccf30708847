// The installation dialog on its own: the progress-to-bar rule, the status line and
// log lines, a server pack without a ZIP, and the text form of the result record.
// Installations against the outside-world fake are in test_creation_flow.

#include "support/widgets.h"
#include "ui/install_progress.h"
#include "ui/message_box.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace hy;
using namespace Qt::StringLiterals;
using installers::InstallResult;
using ui::InstallParams;
using ui::InstallProgressDialog;

namespace {

// A dialog whose installation has already ended: a server pack without a ZIP fails
// before it does anything.
std::unique_ptr<InstallProgressDialog> ended_dialog(QWidget* parent, const InstallParams& params)
{
    auto dialog = std::make_unique<InstallProgressDialog>(params, parent);
    if (!QTest::qWaitFor([&] { return dialog->installation_ended(); }, 10000))
        qFatal("the installation did not end");
    return dialog;
}

InstallParams pack_without_zip()
{
    InstallParams p;
    p.server_dir = u"/nonexistent/server"_s;
    p.kind = u"modpack"_s;
    return p;
}

QStringList log_lines(const InstallProgressDialog& d)
{
    return test::child<QTextEdit>(&d, "InstallLog")->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

class TestInstallProgress : public QObject {
    Q_OBJECT

    QWidget m_host;

private Q_SLOTS:
    void bar_follows_fractions_data()
    {
        QTest::addColumn<QList<double>>("fractions");
        QTest::addColumn<QList<int>>("shown");

        QTest::addRow("vanilla's fixed steps")
            << QList<double>{0.02, 0.05, 0.08, 0.32, 0.35, 0.74, 0.82, 1.0} << QList<int>{2, 5, 8, 32, 35, 74, 82, 100};
        QTest::addRow("server pack's fixed steps")
            << QList<double>{0.05, 0.2, 0.46, 0.55, 0.7, 1.0} << QList<int>{5, 20, 46, 55, 70, 100};
        // 0.58 × 100 is 57.99999999999999 in double precision.
        QTest::addRow("truncated, not rounded") << QList<double>{0.58, 0.999} << QList<int>{57, 99};
        // The ends of the installers' download ranges, as they compute them.
        QTest::addRow("download ranges complete")
            << QList<double>{0.08 + 0.22 * 1.0, 0.2 + 0.25 * 1.0, 0.35 + 0.35 * 1.0} << QList<int>{30, 45, 70};
        QTest::addRow("above 1 keeps the bar") << QList<double>{0.4, 1.2, 0.5} << QList<int>{40, 40, 50};
        QTest::addRow("nonsense keeps the bar")
            << QList<double>{0.4, -0.2, std::nan(""), 1e300, -1e300, std::numeric_limits<double>::infinity()}
            << QList<int>{40, 40, 40, 40, 40, 40};
    }

    void bar_follows_fractions()
    {
        QFETCH(QList<double>, fractions);
        QFETCH(QList<int>, shown);
        const auto d = ended_dialog(&m_host, pack_without_zip());
        QList<int> got;
        for (const double f : fractions) {
            d->on_progress({u"step"_s, f, u"detail"_s});
            got << test::child<QProgressBar>(d, "InstallBar")->value();
        }
        QCOMPARE(got, shown);
    }

    void status_and_log_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("added");

        QTest::addRow("detail logged") << "java"
                                       << "Descargando Java portable"
                                       << "java: Descargando Java portable"
                                       << QStringList{u"[java] Descargando Java portable"_s};
        QTest::addRow("empty detail adds no line") << "done"
                                                   << ""
                                                   << "done: " << QStringList{};
        QTest::addRow("markup stays text")
            << "zip"
            << "<b>a</b> &amp; <br>b"
            << "zip: <b>a</b> &amp; <br>b" << QStringList{u"[zip] <b>a</b> &amp; <br>b"_s};
    }

    void status_and_log()
    {
        QFETCH(QString, step);
        QFETCH(QString, detail);
        QFETCH(QString, label);
        QFETCH(QStringList, added);
        const auto d = ended_dialog(&m_host, pack_without_zip());
        const QStringList before = log_lines(*d);
        d->on_progress({step, 0.5, detail});
        QCOMPARE(test::child<QLabel>(d, "InstallStep")->text(), label);
        QCOMPARE(log_lines(*d), before + added);
    }

    // Reports as (step, detail) pairs, all at the same fraction's pace: a download
    // reports every chunk with one detail, and only a change of it is logged.
    void log_follows_changed_details_data()
    {
        QTest::addColumn<QList<QStringList>>("reports");
        QTest::addColumn<QStringList>("added");

        const QStringList chunk{u"server.jar"_s, u"Descargando server.jar"_s};
        QTest::addRow("one download, many chunks")
            << QList<QStringList>{chunk, chunk, chunk, chunk} << QStringList{u"[server.jar] Descargando server.jar"_s};
        QTest::addRow("detail changes, then comes back")
            << QList<QStringList>{chunk, {u"java"_s, u"Extrayendo"_s}, {u"java"_s, u"Extrayendo"_s}, chunk}
            << QStringList{u"[server.jar] Descargando server.jar"_s, u"[java] Extrayendo"_s,
                           u"[server.jar] Descargando server.jar"_s};
        QTest::addRow("same detail, new step")
            << QList<QStringList>{{u"a"_s, u"x"_s}, {u"b"_s, u"x"_s}} << QStringList{u"[a] x"_s, u"[b] x"_s};
        QTest::addRow("empty details between") << QList<QStringList>{chunk, {u"done"_s, QString()}, chunk}
                                               << QStringList{u"[server.jar] Descargando server.jar"_s};
    }

    void log_follows_changed_details()
    {
        QFETCH(QList<QStringList>, reports);
        QFETCH(QStringList, added);
        const auto d = ended_dialog(&m_host, pack_without_zip());
        const QStringList before = log_lines(*d);
        int percent = 0;
        for (const auto& r : reports) {
            percent += 10;
            d->on_progress({r[0], percent / 100.0, r[1]});
        }
        QCOMPARE(log_lines(*d), before + added);
        QCOMPARE(test::child<QProgressBar>(d, "InstallBar")->value(), percent); // the bar still follows every report
    }

    void pack_without_zip_fails_at_once_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("zip"); // invalid: none given
        QTest::addRow("modpack, no ZIP") << "modpack" << QVariant();
        QTest::addRow("modpack, empty ZIP path") << "modpack" << QVariant(QString());
        QTest::addRow("any other kind") << "bmc5" << QVariant();
    }

    void pack_without_zip_fails_at_once()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, zip);
        InstallParams p = pack_without_zip();
        p.kind = kind;
        if (zip.isValid())
            p.zip_path = zip.toString();
        InstallProgressDialog d(p, &m_host);
        QCOMPARE(test::child<QLabel>(&d, "InstallStep")->text(), u"Preparing..."_s);
        QVERIFY(!test::child<QPushButton>(&d, "InstallClose")->isEnabled());

        QTRY_VERIFY(d.installation_ended());
        QCOMPARE(test::child<QLabel>(&d, "InstallStep")->text(), u"Error"_s);
        QCOMPARE(test::child<QProgressBar>(&d, "InstallBar")->value(), -1); // no progress report came
        QCOMPARE(test::child<QTextEdit>(&d, "InstallLog")->toPlainText(), u"\nERROR: Missing zip_path for modpack"_s);
        QVERIFY(test::child<QPushButton>(&d, "InstallClose")->isEnabled());
        QCOMPARE(d.outcome().end, ui::InstallEnd::Failed);
        QCOMPARE(d.outcome().failure, u"Missing zip_path for modpack"_s);
    }

    void closing_the_dialog_data()
    {
        QTest::addColumn<QString>("told"); // what the dialog heard before it was closed
        QTest::addColumn<ui::InstallEnd>("end");
        QTest::addRow("nothing yet") << "" << ui::InstallEnd::Stopped;
        QTest::addRow("the failure") << "failed" << ui::InstallEnd::Failed;
        QTest::addRow("the success") << "ok" << ui::InstallEnd::Succeeded;
    }

    // Closed by Escape or the title bar: a stop while the installation has told
    // nothing; once it has told its outcome, that outcome, though its thread may not
    // have ended yet.
    void closing_the_dialog()
    {
        QFETCH(QString, told);
        QFETCH(ui::InstallEnd, end);
        InstallProgressDialog d(pack_without_zip(), &m_host);
        // The thread's own reports are queued: nothing has reached the dialog yet.
        if (told == u"failed")
            d.on_fail(u"no space left"_s);
        else if (told == u"ok")
            d.on_ok({{u"zip"_s, u"pack.zip"_s}});
        d.reject();
        QCOMPARE(d.outcome().end, end);
        QCOMPARE(d.stopped_by_close(), end == ui::InstallEnd::Stopped);
        QCOMPARE(d.outcome().failure, told == u"failed" ? u"no space left"_s : QString());
        QTRY_VERIFY(d.installation_ended());
    }

    void result_text_data()
    {
        QTest::addColumn<InstallResult>("record");
        QTest::addColumn<QString>("text");

        QTest::addRow("vanilla on Windows")
            << InstallResult{{u"mc_version"_s, u"1.21.4"_s},
                             {u"java_exe"_s, u"C:\\Srv\\s1\\runtime\\java\\jre\\bin\\java.exe"_s},
                             {u"server_jar"_s, u"C:\\Srv\\s1\\server.jar"_s}}
            << uR"({'mc_version': '1.21.4', 'java_exe': 'C:\\Srv\\s1\\runtime\\java\\jre\\bin\\java.exe', 'server_jar': 'C:\\Srv\\s1\\server.jar'})"_s;
        QTest::addRow("order kept") << InstallResult{{u"zip"_s, u"/p/a.zip"_s}, {u"java"_s, u"/s/bin/java"_s}}
                                    << u"{'zip': '/p/a.zip', 'java': '/s/bin/java'}"_s;
        QTest::addRow("empty") << InstallResult{} << u"{}"_s;
        QTest::addRow("single quote: double quotes")
            << InstallResult{{u"zip"_s, u"C:\\Bob's\\pack.zip"_s}} << uR"({'zip': "C:\\Bob's\\pack.zip"})"_s;
        QTest::addRow("double quote only") << InstallResult{{u"zip"_s, u"say \"hi\""_s}} << uR"({'zip': 'say "hi"'})"_s;
        QTest::addRow("both quotes") << InstallResult{{u"zip"_s, u"it's \"x\""_s}} << uR"({'zip': 'it\'s "x"'})"_s;
        QTest::addRow("empty value") << InstallResult{{u"java"_s, QString()}} << u"{'java': ''}"_s;
    }

    void result_text()
    {
        QFETCH(InstallResult, record);
        QFETCH(QString, text);
        QCOMPARE(ui::result_text(record), text);
    }
};

QTEST_MAIN(TestInstallProgress)
#include "test_install_progress.moc"
