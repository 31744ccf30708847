// The log file: every message with its level and category, secrets replaced, rotation
// at a bounded size with a few earlier files kept, and dropped errors logged once per
// quiet period whatever a poll repeats.

#include "core/base/log.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using namespace hy;
using namespace Qt::StringLiterals;

namespace {

QString read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void drop(const char* what, const char* message)
{
    try {
        throw std::runtime_error(message);
    } catch (...) {
        log::dropped(log::run(), what);
    }
}

} // namespace

class TestLog : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

private Q_SLOTS:
    void init()
    {
        m_path = m_dir.filePath(u"logs/hearthyard.log"_s);
        for (const QString& name : QDir(m_dir.filePath(u"logs"_s)).entryList(QDir::Files))
            QFile::remove(m_dir.filePath(u"logs/"_s + name));
        log::install_file_log(m_path);
    }

    void lines_name_level_and_category()
    {
        qCWarning(log::backup) << "the disk is full";
        qCInfo(log::net) << "asked the router";
        qCDebug(log::net) << "not written by default";
        const QString text = read(m_path);
        QVERIFY2(text.contains(u" warning hy.backup: the disk is full\n"_s), qPrintable(text));
        QVERIFY2(text.contains(u" info hy.net: asked the router\n"_s), qPrintable(text));
        QVERIFY(!text.contains(u"not written"_s));
    }

    void secrets_never_reach_the_file()
    {
        log::add_secret(u"Xy7secretPw"_s);
        log::add_secret(QString()); // nothing to hide: no effect
        qCWarning(log::rcon).noquote() << "login with Xy7secretPw refused";
        drop("logging in", "wrong password Xy7secretPw");
        const QString text = read(m_path);
        QVERIFY(!text.contains(u"Xy7secretPw"_s));
        QVERIFY2(text.contains(u"login with ••• refused"_s), qPrintable(text));
        QVERIFY2(text.contains(u"logging in failed: wrong password •••"_s), qPrintable(text));
    }

    void dropped_errors_once_per_quiet_period()
    {
        for (int i = 0; i < 50; ++i)
            drop("the status ping", "Connection refused");
        drop("the status ping", "timed out");
        drop("another step", "Connection refused");
        try {
            throw 42;
        } catch (...) {
            log::dropped(log::run(), "an odd throw");
        }
        const QString text = read(m_path);
        QCOMPARE(text.count(u"the status ping failed: Connection refused"_s), 1);
        QCOMPARE(text.count(u"the status ping failed: timed out"_s), 1);
        QCOMPARE(text.count(u"another step failed: Connection refused"_s), 1);
        QVERIFY(text.contains(u"an odd throw failed: an exception of an unknown kind"_s));
    }

    void rotates_at_a_bounded_size()
    {
        const QString line(200, u'x');
        const qint64 total = 6 * log::MAX_FILE_BYTES;
        for (qint64 written = 0; written < total; written += line.size() + 40)
            qCInfo(log::base).noquote() << line;
        const QStringList files = QDir(m_dir.filePath(u"logs"_s)).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files, (QStringList{u"hearthyard.log"_s, u"hearthyard.log.1"_s, u"hearthyard.log.2"_s,
                                     u"hearthyard.log.3"_s}));
        for (const QString& name : files)
            QVERIFY(QFileInfo(m_dir.filePath(u"logs/"_s + name)).size() <= log::MAX_FILE_BYTES + 1024);
        qCWarning(log::base) << "after the rotation";
        QVERIFY(read(m_path).contains(u"after the rotation"_s));
    }
};

QTEST_GUILESS_MAIN(TestLog)
#include "test_log.moc"
