// The application folders and the server catalogue: the file's exact layout, the
// operations on hand-written catalogues, and a catalogue that does not read.

#include "core/base/error.h"
#include "core/base/text_io.h"
#include "core/server/config.h"
#include "core/server/server_manager.h"
#include "support/test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>
#include <optional>

using namespace hy;
using json_io::Json;

class TestCatalogue : public QObject {
    Q_OBJECT

    std::optional<test::TempHome> m_home;

    static QByteArray eol() { return text_io::native_eol().toUtf8(); }
    static QByteArray with_eol(QByteArray s) { return s.replace("\n", eol()); }

    // Writes a catalogue whose entries' paths are folders of the temporary home.
    static void write_db(const QByteArray& text) { test::write_file(config::DB_PATH(), text); }
    static Json stored_servers() { return json_io::read_json(config::DB_PATH())["servers"]; }

private Q_SLOTS:
    void init() { m_home.emplace(); }
    void cleanup() { m_home.reset(); }

    void first_read_creates_the_folders_but_not_the_file()
    {
        QVERIFY(server_manager::list_servers().empty());
        QVERIFY(QFileInfo(config::APP_DIR()).isDir());
        QVERIFY(QFileInfo(config::SERVERS_DIR()).isDir());
        QVERIFY(QFileInfo(config::DELETED_DIR()).isDir());
        QVERIFY(!QFileInfo::exists(config::DB_PATH()));
        QCOMPARE(config::APP_DIR(), QDir(m_home->path()).filePath(QStringLiteral(".hearthyard")));
    }

    void file_after_one_creation_byte_for_byte()
    {
        const auto entry = server_manager::create_server_entry(QStringLiteral("Überwelt ⚔️ mit Freunden"),
                                                               QStringLiteral("vanilla"));
        const QString id = json_io::text(entry, "id");
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{10}$")).match(id).hasMatch(), qPrintable(id));
        const QString path = json_io::text(entry, "path");
        QCOMPARE(path, QDir::toNativeSeparators(QDir(config::SERVERS_DIR()).filePath(id)));
        QVERIFY(QFileInfo(path).isDir());

        QByteArray escaped_path = path.toUtf8();
        escaped_path.replace("\\", "\\\\");
        const QByteArray expected = with_eol("{\n"
                                             "  \"servers\": [\n"
                                             "    {\n"
                                             "      \"id\": \"" +
                                             id.toUtf8() +
                                             "\",\n"
                                             "      \"name\": \"Überwelt ⚔️ mit Freunden\",\n"
                                             "      \"kind\": \"vanilla\",\n"
                                             "      \"path\": \"" +
                                             escaped_path +
                                             "\",\n"
                                             "      \"port\": 25565,\n"
                                             "      \"rcon_port\": 25575,\n"
                                             "      \"has_playit\": false,\n"
                                             "      \"public_addr\": null,\n"
                                             "      \"exposure\": \"playit\",\n"
                                             "      \"allow_non_premium\": true,\n"
                                             "      \"ram_gb\": 8,\n"
                                             "      \"emoji\": \"🟩\"\n"
                                             "    }\n"
                                             "  ]\n"
                                             "}");
        QCOMPARE(test::read_file(config::DB_PATH()), expected);
    }

    void ids_are_fresh_for_every_entry()
    {
        const auto a = server_manager::create_server_entry(QStringLiteral("a"), QStringLiteral("vanilla"));
        const auto b = server_manager::create_server_entry(QStringLiteral("b"), QStringLiteral("modpack"));
        QVERIFY(a["id"] != b["id"]);
        const auto all = server_manager::list_servers();
        QCOMPARE(all.size(), size_t(2));
        QCOMPARE(all[0]["name"].get<std::string>(), std::string("a"));
        QCOMPARE(all[1]["kind"].get<std::string>(), std::string("modpack"));
    }

    // Hand-written catalogues, one operation each, and the list it leaves.
    void operations_data()
    {
        QTest::addColumn<QByteArray>("initial");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QByteArray>("arg");
        QTest::addColumn<QByteArray>("expected_servers");
        QTest::addColumn<QByteArray>("expected_get");

        const QByteArray two = R"([{"id":"a","name":"A","note":"only on disk"},{"id":"b","name":"B"}])";
        const QByteArray dup = R"([{"id":"x","name":"first"},{"id":"y"},{"id":"x","name":"second"}])";

        QTest::addRow("update replaces whole and keeps place")
            << two << "update" << QByteArray(R"({"id":"a","name":"A2"})")
            << QByteArray(R"([{"id":"a","name":"A2"},{"id":"b","name":"B"}])") << QByteArray();
        QTest::addRow("update of unknown id fails and adds nothing")
            << two << "update-missing" << QByteArray(R"({"id":"zz","name":"Z"})") << two << QByteArray();
        QTest::addRow("update of duplicate id replaces the first")
            << dup << "update" << QByteArray(R"({"id":"x","name":"new"})")
            << QByteArray(R"([{"id":"x","name":"new"},{"id":"y"},{"id":"x","name":"second"}])") << QByteArray();
        QTest::addRow("get returns the first of duplicates")
            << dup << "get" << QByteArray("x") << dup << QByteArray(R"({"id":"x","name":"first"})");
        QTest::addRow("get of unknown id is null") << two << "get" << QByteArray("nope") << two << QByteArray("null");
        QTest::addRow("delete drops every duplicate")
            << dup << "delete" << QByteArray("x") << QByteArray(R"([{"id":"y"}])") << QByteArray();
        QTest::addRow("delete of unknown id changes nothing")
            << two << "delete" << QByteArray("q") << two << QByteArray();
        QTest::addRow("no servers member")
            << QByteArray() << "update-missing" << QByteArray(R"({"id":"a"})") << QByteArray("[]") << QByteArray();

        const QByteArray unfinished =
            R"([{"id":"a","install_incomplete":true,"note":"only on disk"},{"id":"b","install_incomplete":true}])";
        QTest::addRow("mark installed drops only that entry's mark")
            << unfinished << "mark" << QByteArray("a")
            << QByteArray(R"([{"id":"a","note":"only on disk"},{"id":"b","install_incomplete":true}])") << QByteArray();
        QTest::addRow("mark installed of an installed entry changes nothing")
            << two << "mark" << QByteArray("a") << two << QByteArray();
        QTest::addRow("mark installed of unknown id fails and changes nothing")
            << unfinished << "mark-missing" << QByteArray("zz") << unfinished << QByteArray();
    }

    void operations()
    {
        QFETCH(QByteArray, initial);
        QFETCH(QString, op);
        QFETCH(QByteArray, arg);
        QFETCH(QByteArray, expected_servers);
        QFETCH(QByteArray, expected_get);

        Json db = Json::object();
        db["format"] = "kept";
        if (!initial.isEmpty())
            db["servers"] = Json::parse(initial.toStdString());
        db["extra"] = Json{{"also", "kept"}};
        json_io::write_json(config::DB_PATH(), db);

        if (op == QLatin1String("update")) {
            server_manager::update_server(Json::parse(arg.toStdString()));
        } else if (op == QLatin1String("mark")) {
            server_manager::mark_installed(QString::fromUtf8(arg));
        } else if (op.endsWith(QLatin1String("-missing"))) {
            QString failure;
            try {
                if (op == QLatin1String("mark-missing"))
                    server_manager::mark_installed(QString::fromUtf8(arg));
                else
                    server_manager::update_server(Json::parse(arg.toStdString()));
            } catch (const Error& e) {
                failure = e.message();
            }
            QCOMPARE(failure, QStringLiteral("Server not found"));
        } else if (op == QLatin1String("get")) {
            const auto got = server_manager::get_server(QString::fromUtf8(arg));
            QCOMPARE(QByteArray::fromStdString(got ? got->dump() : Json(nullptr).dump()),
                     QByteArray::fromStdString(Json::parse(expected_get.toStdString()).dump()));
        } else {
            server_manager::delete_server(QString::fromUtf8(arg), false);
        }

        const Json after = json_io::read_json(config::DB_PATH());
        QCOMPARE(QByteArray::fromStdString(after.value("servers", Json::array()).dump()),
                 QByteArray::fromStdString(Json::parse(expected_servers.toStdString()).dump()));
        QCOMPARE(after["format"].get<std::string>(), std::string("kept"));
        QCOMPARE(after["extra"]["also"].get<std::string>(), std::string("kept"));
        QCOMPARE(after.begin().key(), std::string("format"));
    }

    // What a server page checks before each action on its server.
    void entry_problem_data()
    {
        QTest::addColumn<QByteArray>("catalogue"); // empty: no file
        QTest::addColumn<QString>("problem");      // a part of the message; empty: none
        QTest::addRow("present") << QByteArray(R"({"servers": [{"id": "a"}, {"id": "b"}]})") << QString();
        QTest::addRow("deleted") << QByteArray(R"({"servers": [{"id": "b"}]})") << QStringLiteral("deleted");
        QTest::addRow("no servers member") << QByteArray("{}") << QStringLiteral("deleted");
        QTest::addRow("no catalogue") << QByteArray() << QStringLiteral("deleted");
        QTest::addRow("unreadable") << QByteArray("{ broken") << QStringLiteral("servers.json");
    }

    void entry_problem()
    {
        QFETCH(QByteArray, catalogue);
        QFETCH(QString, problem);
        if (!catalogue.isEmpty())
            write_db(catalogue);
        const auto got = server_manager::entry_problem(QStringLiteral("a"));
        if (problem.isEmpty()) {
            QVERIFY2(!got, qPrintable(got.value_or(QString())));
        } else {
            QVERIFY(got);
            QVERIFY2(got->contains(problem), qPrintable(*got));
        }
    }

    // The typed reads fall back to their defaults for members that are missing or of
    // another type, and the setters leave members they do not own alone.
    void entry_members_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("expected"); // port rcon ram cracked emoji exposure addr incomplete
        QTest::newRow("all stored") << QByteArray(R"({"port": 25600, "rcon_port": 25601, "ram_gb": 4,
            "allow_non_premium": false, "emoji": "🌲", "exposure": "portforward", "public_addr": "1.2.3.4",
            "install_incomplete": true})")
                                    << u"25600 25601 4 0 🌲 portforward 1.2.3.4 1"_qs;
        QTest::newRow("empty") << QByteArray("{}") << u"25565 25575 8 1 🧱  - 0"_qs;
        QTest::newRow("wrong types") << QByteArray(R"({"port": "x", "rcon_port": [], "ram_gb": null,
            "allow_non_premium": "yes", "emoji": 3, "exposure": false, "public_addr": null,
            "install_incomplete": "yes"})")
                                     << u"25565 25575 8 1 🧱  - 0"_qs;
        QTest::newRow("not an object") << QByteArray("[1]") << u"25565 25575 8 1 🧱  - 0"_qs;
    }

    void entry_members()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, expected);
        namespace sm = server_manager;
        const Json e = json_io::parse(entry, u"entry"_qs);
        const QString got = QStringList{QString::number(sm::port(e)),
                                        QString::number(sm::rcon_port(e)),
                                        QString::number(sm::ram_gb(e)),
                                        QString::number(sm::allow_non_premium(e)),
                                        sm::emoji(e),
                                        sm::exposure(e),
                                        sm::public_addr(e).value_or(u"-"_qs),
                                        QString::number(sm::install_incomplete(e))}
                                .join(u' ');
        QCOMPARE(got, expected);
    }

    void launch_kind_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("kind");
        QTest::newRow("vanilla") << QByteArray(R"({"kind": "vanilla"})") << u"vanilla"_qs;
        QTest::newRow("modpack") << QByteArray(R"({"kind": "modpack"})") << u"modpack"_qs;
        QTest::newRow("bmc5 starts as a pack") << QByteArray(R"({"kind": "bmc5"})") << u"modpack"_qs;
        QTest::newRow("paper starts its jar as vanilla does") << QByteArray(R"({"kind": "paper"})") << u"vanilla"_qs;
        QTest::newRow("purpur too") << QByteArray(R"({"kind": "purpur"})") << u"vanilla"_qs;
        QTest::newRow("forge starts as its installer set it up") << QByteArray(R"({"kind": "forge"})") << u"modpack"_qs;
        QTest::newRow("neoforge too") << QByteArray(R"({"kind": "neoforge"})") << u"modpack"_qs;
        QTest::newRow("quilt's launch jar through the pack start")
            << QByteArray(R"({"kind": "quilt"})") << u"modpack"_qs;
        QTest::newRow("fabric's launcher too") << QByteArray(R"({"kind": "fabric"})") << u"vanilla"_qs;
        QTest::newRow("unknown kept for the registry to refuse") << QByteArray(R"({"kind": "spigot"})") << u"spigot"_qs;
        QTest::newRow("none") << QByteArray("{}") << QString();
    }

    void launch_kind()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, kind);
        QCOMPARE(server_manager::launch_kind(json_io::parse(entry, u"entry"_qs)), kind);
    }

    // The creation flow's entry: the wizard's choices over the defaults, a blank
    // emoji replaced, and stored.
    void add_new_server_stores_the_choices()
    {
        server_manager::NewServer n{u"Hill"_qs, u"modpack"_qs, u"portforward"_qs, false, 12, QString()};
        bool recorded = false;
        const Json e = server_manager::add_new_server(n, recorded);
        QVERIFY(recorded);
        QCOMPARE(stored_servers().size(), 1u);
        QCOMPARE(stored_servers()[0], e);
        QCOMPARE(QString::fromStdString(e["exposure"]), u"portforward"_qs);
        QCOMPARE(e["allow_non_premium"], Json(false));
        QCOMPARE(e["ram_gb"], Json(12));
        QCOMPARE(QString::fromStdString(e["emoji"]), u"🧱"_qs);
        QCOMPARE(QString::fromStdString(e["kind"]), u"modpack"_qs);
        QVERIFY(server_manager::install_incomplete(e)); // until its installation has ended well
    }

    void setters_keep_unknown_members()
    {
        Json e = json_io::parse(R"({"id": "a", "future": {"x": 1}, "ram_gb": 2})", u"entry"_qs);
        server_manager::set_ram_gb(e, 6);
        server_manager::set_emoji(e, u"⚔️"_qs);
        QCOMPARE(
            QString::fromUtf8(json_io::dump(e)),
            u"{\n  \"id\": \"a\",\n  \"future\": {\n    \"x\": 1\n  },\n  \"ram_gb\": 6,\n  \"emoji\": \"⚔️\"\n}"_qs);
    }

    void delete_moves_the_folder_of_the_last_duplicate()
    {
        const QString first = QDir(m_home->path()).filePath(QStringLiteral("first"));
        const QString second = QDir(m_home->path()).filePath(QStringLiteral("second"));
        test::write_file(first + QStringLiteral("/keep.txt"), "1");
        test::write_file(second + QStringLiteral("/world/level.dat"), "2");
        Json servers = Json::array();
        servers.push_back({{"id", "x"}, {"path", first.toStdString()}});
        servers.push_back({{"id", "x"}, {"path", second.toStdString()}});
        json_io::write_json(config::DB_PATH(), Json{{"servers", servers}});

        server_manager::delete_server(QStringLiteral("x"));

        QVERIFY(stored_servers().empty());
        QVERIFY(QFileInfo::exists(first + QStringLiteral("/keep.txt")));
        QVERIFY(!QFileInfo::exists(second));
        const QStringList moved = QDir(config::DELETED_DIR()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(moved.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^second_\\d{8}-\\d{6}$")).match(moved[0]).hasMatch(),
                 qPrintable(moved[0]));
        QCOMPARE(
            test::read_file(config::DELETED_DIR() + QLatin1Char('/') + moved[0] + QStringLiteral("/world/level.dat")),
            QByteArray("2"));
    }

    void delete_with_folder_gone_or_kept()
    {
        const auto gone = server_manager::create_server_entry(QStringLiteral("gone"), QStringLiteral("vanilla"));
        const auto kept = server_manager::create_server_entry(QStringLiteral("kept"), QStringLiteral("vanilla"));
        QVERIFY(QDir(json_io::text(gone, "path")).removeRecursively());

        server_manager::delete_server(json_io::text(gone, "id"));
        server_manager::delete_server(json_io::text(kept, "id"), false);

        QVERIFY(server_manager::list_servers().empty());
        QVERIFY(QFileInfo(json_io::text(kept, "path")).isDir());
        QVERIFY(QDir(config::DELETED_DIR()).isEmpty());
    }

    // A catalogue that does not read is never changed, whatever the operation.
    void unreadable_catalogue_stays_byte_identical_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message_part");
        QTest::addRow("not JSON") << QByteArray("{\"servers\": [ {\"id\": \"a\",, }") << "parse error";
        QTest::addRow("not UTF-8") << QByteArray("{\"servers\": [{\"name\": \"\xff\xfe\"}]}") << "UTF-8";
        QTest::addRow("top level not an object") << QByteArray("[1, 2]") << "JSON object";
        QTest::addRow("servers not a list") << QByteArray("{\"servers\": 7}") << "not a list";
        QTest::addRow("empty file") << QByteArray() << "parse error";
    }

    void unreadable_catalogue_stays_byte_identical()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message_part);
        config::ensure_dirs();
        write_db(content);

        const auto expect_failure = [&](const std::function<void()>& op) {
            try {
                op();
                QFAIL("the operation did not fail");
            } catch (const Error& e) {
                QVERIFY2(e.message().contains(config::DB_PATH()), qPrintable(e.message()));
                QVERIFY2(e.message().contains(message_part, Qt::CaseInsensitive), qPrintable(e.message()));
            }
            QCOMPARE(test::read_file(config::DB_PATH()), content);
        };
        expect_failure([] { server_manager::list_servers(); });
        expect_failure([] { server_manager::create_server_entry(QStringLiteral("n"), QStringLiteral("vanilla")); });
        expect_failure([] { server_manager::update_server(Json{{"id", "a"}}); });
        expect_failure([] { server_manager::delete_server(QStringLiteral("a")); });
        expect_failure([] { server_manager::get_server(QStringLiteral("a")); });
        QVERIFY2(QDir(config::SERVERS_DIR()).isEmpty(), "a failed creation left a folder behind");
    }

    // A write that fails half-way (here: the file-size limit, which root cannot
    // ignore) leaves the previous catalogue whole.
    void failed_write_keeps_the_previous_file()
    {
        server_manager::create_server_entry(QStringLiteral("first"), QStringLiteral("vanilla"));
        const QByteArray before = test::read_file(config::DB_PATH());

        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = static_cast<rlim_t>(before.size() + 10);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        bool failed = false;
        try {
            server_manager::create_server_entry(QStringLiteral("second, with a long name to pass the limit"),
                                                QStringLiteral("vanilla"));
        } catch (const Error& e) {
            failed = e.message().contains(config::DB_PATH());
        }
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, old_handler);

        QVERIFY(failed);
        QCOMPARE(test::read_file(config::DB_PATH()), before);
        QCOMPARE(QDir(config::APP_DIR()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("servers.json")});
        QCOMPARE(QDir(config::SERVERS_DIR()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    }

    // Two processes creating servers at the same moment, round after round: every
    // entry either of them created is in the catalogue afterwards.
    void two_processes_creating_at_once_lose_no_entry()
    {
        constexpr int rounds = 5;
        constexpr int per_process = 15;
        for (int round = 0; round < rounds; ++round) {
            m_home.emplace();
            QProcess a;
            QProcess b;
            a.setProcessChannelMode(QProcess::ForwardedChannels);
            b.setProcessChannelMode(QProcess::ForwardedChannels);
            a.start(QStringLiteral(HY_CATALOGUE_WRITER_PATH),
                    {QStringLiteral("create"), QString::number(per_process), QStringLiteral("a")});
            b.start(QStringLiteral(HY_CATALOGUE_WRITER_PATH),
                    {QStringLiteral("create"), QString::number(per_process), QStringLiteral("b")});
            QVERIFY(a.waitForFinished(60000));
            QVERIFY(b.waitForFinished(60000));
            QCOMPARE(a.exitCode(), 0);
            QCOMPARE(b.exitCode(), 0);

            QSet<QString> names;
            for (const auto& entry : server_manager::list_servers())
                names.insert(json_io::text(entry, "name"));
            QSet<QString> expected;
            for (int i = 0; i < per_process; ++i)
                expected << QStringLiteral("a-%1").arg(i) << QStringLiteral("b-%1").arg(i);
            QVERIFY2(names == expected, qPrintable(QStringLiteral("round %1: %2 of %3 entries kept")
                                                       .arg(round)
                                                       .arg(names.size())
                                                       .arg(expected.size())));
            QVERIFY(!QFileInfo::exists(config::DB_PATH() + QStringLiteral(".lock")));
        }
    }

    // A process that ended while it held the lock (killed, crashed) does not block the
    // catalogue: its lock is taken over at once.
    void lock_of_a_dead_process_is_taken_over()
    {
        QProcess holder;
        holder.start(QStringLiteral(HY_CATALOGUE_WRITER_PATH), {QStringLiteral("hold")});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));
        holder.kill();
        QVERIFY(holder.waitForFinished(5000));
        QVERIFY(QFileInfo::exists(config::DB_PATH() + QStringLiteral(".lock")));

        QElapsedTimer clock;
        clock.start();
        server_manager::create_server_entry(QStringLiteral("after"), QStringLiteral("vanilla"));
        QVERIFY2(clock.elapsed() < 5000, "the dead process's lock was waited for");
        QCOMPARE(server_manager::list_servers().size(), size_t(1));
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
