// The page's configuration operations without a window: what they store and what
// they tell. The page's own tests show the same operations wired to its widgets, and
// the RCON paths against a running fake server.

#include "core/server/config.h"
#include "core/server/server_config.h"
#include "support/test_support.h"

#include <QDir>
#include <QtTest>

#include <optional>

using namespace hy;
using namespace Qt::StringLiterals;
using json_io::Json;
using server_config::Outcome;
using Box = Outcome::Box;

namespace {

QString shown(const Outcome& o)
{
    static const char* const names[] = {"none", "information", "warning", "critical"};
    return u"%1 | %2 | %3"_s.arg(QLatin1String(names[int(o.box)]), o.title, o.text);
}

} // namespace

class TestServerConfig : public QObject {
    Q_OBJECT

    std::optional<test::TempHome> m_home;

    // A catalogue with one entry of 6 GB whose folder holds a server.properties.
    server_manager::ServerEntry add_entry()
    {
        auto entry = server_manager::create_server_entry(u"S"_s, u"vanilla"_s);
        server_manager::set_ram_gb(entry, 6);
        server_manager::update_server(entry);
        test::write_file(QDir(server_manager::path(entry)).filePath(u"server.properties"_s),
                         "online-mode=false\nwhite-list=false\n");
        return entry;
    }

private Q_SLOTS:
    void init()
    {
        m_home.emplace();
        config::ensure_dirs();
    }
    void cleanup() { m_home.reset(); }

    void memory_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("saved"); // 0: refused
        QTest::addRow("lowest") << u"2"_s << 2;
        QTest::addRow("highest, blanks around") << u" 24 "_s << 24;
        QTest::addRow("with a sign") << u"+12"_s << 12;
        QTest::addRow("below") << u"1"_s << 0;
        QTest::addRow("above") << u"25"_s << 0;
        QTest::addRow("negative") << u"-4"_s << 0;
        QTest::addRow("decimal") << u"8.5"_s << 0;
        QTest::addRow("blank") << u"   "_s << 0;
        QTest::addRow("letters") << u"eight"_s << 0;
        QTest::addRow("too long for a number") << u"99999999999999999999"_s << 0;
    }

    void memory()
    {
        QFETCH(QString, typed);
        QFETCH(int, saved);
        auto entry = add_entry();
        const QByteArray catalogue = test::read_file(config::DB_PATH());
        const Outcome o = server_config::save_ram(entry, typed);
        if (saved == 0) {
            QCOMPARE(shown(o), u"warning | RAM | Enter a number between 2 and 24"_s);
            QCOMPARE(test::read_file(config::DB_PATH()), catalogue);
            QCOMPARE(server_manager::ram_gb(entry), 6);
            return;
        }
        QCOMPARE(shown(o), u"information | RAM | ✅ RAM saved: %1 GB\nApplies on next start."_s.arg(saved));
        QCOMPARE(server_manager::ram_gb(*server_manager::get_server(server_manager::id(entry))), saved);
        QCOMPARE(server_manager::ram_gb(entry), saved);
    }

    // A catalogue that cannot be rewritten: nothing changes, the entry included, and
    // the file system's message is what the user sees.
    void catalogue_cannot_be_written()
    {
        auto entry = add_entry();
        const QString props = QDir(server_manager::path(entry)).filePath(u"server.properties"_s);
        const QByteArray before = test::read_file(props);
        QVERIFY(QFile::remove(config::DB_PATH()));
        QVERIFY(QDir().mkpath(config::DB_PATH()));

        bool stored = true;
        const Outcome cracked = server_config::set_cracked(entry, false, stored);
        QVERIFY(!stored);
        const Outcome ram = server_config::save_ram(entry, u"10"_s);
        for (const Outcome& o : {cracked, ram}) {
            QCOMPARE(o.box, Box::Critical);
            QCOMPARE(o.title, u"Error"_s);
            QVERIFY2(o.text.contains(u"servers.json"_s), qPrintable(o.text));
        }
        QCOMPARE(server_manager::ram_gb(entry), 6);
        QVERIFY(server_manager::allow_non_premium(entry));
        QCOMPARE(test::read_file(props), before);
    }

    void blank_names_do_nothing()
    {
        const auto entry = add_entry();
        QCOMPARE(server_config::whitelist_edit(entry, u"  "_s, true), Outcome{});
        QCOMPARE(server_config::grant_op(entry, u"\t"_s), Outcome{});
        QVERIFY(!QFile::exists(QDir(server_manager::path(entry)).filePath(u"whitelist.json"_s)));
    }
};

QTEST_GUILESS_MAIN(TestServerConfig)
#include "test_server_config.moc"
