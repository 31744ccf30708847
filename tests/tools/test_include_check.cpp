// The check of the core's layering: the real source tree passes, and each kind of
// fault in a small tree (a cycle between folders, a cycle between modules, base/ or
// platform/ reaching up, a module outside every folder) fails, naming it.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

struct Run {
    int code = -1;
    QString err;
    QString out;
};

Run check(const QString& core_dir, const QStringList& extra = {})
{
    QProcess p;
    p.start(QStringLiteral(HY_INCLUDE_CHECK_PATH), QStringList{core_dir} + extra);
    if (!p.waitForFinished(30000))
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError()), QString::fromUtf8(p.readAllStandardOutput())};
}

// A tree of files given as "path|include,include" (includes relative to core/).
bool write_tree(const QString& root, const QStringList& files)
{
    for (const QString& spec : files) {
        const QString path = spec.section(u'|', 0, 0);
        const QStringList includes = spec.section(u'|', 1).split(u',', Qt::SkipEmptyParts);
        QFile f(QDir(root).filePath(path));
        if (!QDir().mkpath(QFileInfo(f).path()) || !f.open(QIODevice::WriteOnly))
            return false;
        f.write("#pragma once\n");
        for (const QString& inc : includes)
            f.write("#include \"core/" + inc.toUtf8() + "\"\n");
    }
    return true;
}

} // namespace

class TestIncludeCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void the_core_is_layered()
    {
        const Run r = check(QStringLiteral(HY_CORE_SOURCE_DIR), {u"--graph"_s});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY2(r.out.contains(u"base "_s) && r.out.contains(u" -> base ("_s), qPrintable(r.out));
    }

    void faults_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("named");

        const QStringList layered = {
            u"platform/os.h|"_s,
            u"platform/linux/os.cpp|platform/os.h"_s,
            u"base/text.h|platform/os.h"_s,
            u"base/text.cpp|base/text.h"_s,
            u"run/start.h|base/text.h"_s,
            u"run/start.cpp|run/start.h,run/stop.h"_s,
            u"run/stop.h|base/text.h"_s,
            u"health/monitor.cpp|run/start.h,base/text.h"_s,
        };
        QTest::addRow("layered") << layered << 0 << QString();
        QTest::addRow("a back include between folders")
            << (layered + QStringList{u"run/poll.cpp|health/monitor.h"_s, u"health/monitor.h|"_s}) << 1
            << u"the folders health, run include each other: health/monitor.cpp -> core/run/start.h; "
               "run/poll.cpp -> core/health/monitor.h"_s;
        QTest::addRow("a cycle of modules in one folder") << (layered + QStringList{u"run/stop.cpp|run/start.h"_s}) << 1
                                                          << u"the modules run/start, run/stop include each other"_s;
        QTest::addRow("base reaching up") << (layered + QStringList{u"base/paths.cpp|run/start.h"_s}) << 1
                                          << u"base/paths.cpp includes core/run/start.h: base/ may include only base, "
                                             "platform"_s;
        QTest::addRow("platform reaching up") << (layered + QStringList{u"platform/linux/x.cpp|base/text.h"_s}) << 1
                                              << u"platform/ may include only platform"_s;
        QTest::addRow("a module outside the folders")
            << (layered + QStringList{u"loose.cpp|base/text.h"_s}) << 1 << u"loose.cpp: not in a domain folder"_s;
    }

    void faults()
    {
        QFETCH(QStringList, files);
        QFETCH(int, code);
        QFETCH(QString, named);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(write_tree(dir.path(), files));
        const Run r = check(dir.path());
        QVERIFY2(r.code == code, qPrintable(r.err));
        if (!named.isEmpty())
            QVERIFY2(r.err.contains(named), qPrintable(r.err));
    }
};

QTEST_GUILESS_MAIN(TestIncludeCheck)
#include "test_include_check.moc"
