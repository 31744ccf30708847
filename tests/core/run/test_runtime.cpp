// The runtime registry against real children (the fake game server and pack start
// scripts), and the console capture underneath it: line splitting and the ring.

#include "core/base/error.h"
#include "core/platform/process_table.h"
#include "core/rcon/mc_control.h"
#include "core/run/launch.h"
#include "core/run/runtime.h"
#include "core/run/server_stop.h"
#include "support/fake_server_folder.h"
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

using namespace hy;
using namespace Qt::Literals::StringLiterals;
using console_capture::LineRing;
using console_capture::LineSplitter;
using runtime::RunningServerPtr;
using runtime::RuntimeRegistry;

namespace {

// Both ends are included, so numbered(2, 2001) gives 2000 texts, and a last below first gives an
// empty list. The number inside each text is what lets the ring tests tell which lines were kept
// and in what order.
QStringList numbered(int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out.append(QStringLiteral("line %1").arg(i));
    return out;
}

// Gives false when wait_until gives up, so call it inside QVERIFY. Tests that compare a whole log
// wait here first: lines may still be arriving from the child, and a comparison made too early
// would see just part of them.
bool output_ended(const RunningServerPtr& row)
{
    return test::wait_until([&] { return row->output_ended.load(); });
}

// Takes a fresh copy of the ring at each look, because the log grows while the test waits.
// Matching a fragment leaves out the parts of a console line that change from run to run, such as
// the time behind "Done (". A line pushed out of the ring between two looks would be missed, so
// use this for servers that print little.
bool ring_has(const RunningServerPtr& row, const QString& fragment)
{
    return test::wait_until([&] {
        const auto lines = row->log.copy();
        return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(fragment); });
    });
}

} // namespace

// The slots share one temporary folder, one registry and one folder counter. They stay independent
// because each server gets a folder of its own and cleanup() empties the registry after every test
// function and data row.
class TestRuntime : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // why_a_server_ended is the exception among these tests: it goes through the process-wide
    // runtime::REGISTRY, which cleanup() does not touch, and drops its own row at the end.
    RuntimeRegistry m_registry; // REGISTRY itself is exercised by the window's tests
    int m_folders = 0;

    // The counter is raised before use, so the first folder is "servers/s1 with space" and no two
    // calls share one. That matters because processes are looked up by folder: a leftover from
    // another test could otherwise be taken for this one's server. The space makes launch and
    // lookup cope with such paths in every test.
    QString new_folder() { return m_tmp.filePath(QStringLiteral("servers/s%1 with space").arg(++m_folders)); }

    // A server that prints the bytes of a file and exits.
    test::FakeServerFolder printing_server(const QByteArray& bytes)
    {
        const auto srv = test::make_fake_server_folder(new_folder());
        test::write_file(QDir(srv.dir).filePath(QStringLiteral("print.txt")), bytes);
        return srv;
    }

    // Expects a folder made by printing_server(), since the path it passes is that folder's
    // print.txt. The file is read by the child and not here, so a test may rewrite it and start
    // the same folder again to get different output.
    RunningServerPtr start_printing(const QString& id, const test::FakeServerFolder& srv)
    {
        // Must be declared before the start and outlive it: a child takes its environment at
        // launch, so a variable set afterwards would not reach it.
        test::ScopedEnv env(
            {QStringLiteral("HY_FAKE_PRINT_FILE=") + QDir(srv.dir).filePath(QStringLiteral("print.txt"))});
        return m_registry.start(id, QStringLiteral("vanilla"), srv.dir, 2);
    }

private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, also when a check failed and
    // returned early, so a failing test does not leave its server to the next one.
    void cleanup()
    {
        // The list also holds rows whose child has already ended, as end_launcher_keeps_the_row
        // shows. Those have to be dropped too, or their ids would turn up in the next test's list.
        for (const auto& id : m_registry.list_running_ids()) {
            const auto row = m_registry.get(id);
            server_stop::stop_and_drop(id, row->server_dir, m_registry);
        }
    }

    // ---- Line splitting -------------------------------------------------------

    void splitting_data()
    {
        // Each entry of "reads" becomes one feed() call, so the position of the commas is part of
        // the test: the same bytes cut elsewhere must give the same lines.
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QStringList>("lines");
        using L = QList<QByteArray>;
        // The break after "b" ends that line and opens no further one, so finish() must not add an
        // empty line here.
        QTest::addRow("LF") << L{"a\nb\n"} << QStringList{u"a"_s, u"b"_s};
        QTest::addRow("CR LF") << L{"a\r\nb\r\n"} << QStringList{u"a"_s, u"b"_s};
        QTest::addRow("lone CR") << L{"a\rb\r"} << QStringList{u"a"_s, u"b"_s};
        // The splitter has to remember across calls that the last byte was a CR. Without that, the
        // LF opening the second read would count as a break of its own and the result would be a,
        // "", b, "".
        QTest::addRow("CR LF split across reads") << L{"a\r", "\nb\r", "\n"} << QStringList{u"a"_s, u"b"_s};
        // The counterpart of the row above: when text follows instead of LF, the CR was a full
        // line end, and the "b" must not be joined to "a" or lost.
        QTest::addRow("CR at a read's end, then text") << L{"a\r", "b\n"} << QStringList{u"a"_s, u"b"_s};
        // An empty read must leave the remembered CR alone. If it were cleared there, the LF in
        // the third read would add an empty line between a and b.
        QTest::addRow("CR then an empty read then LF") << L{"a\r", "", "\nb"} << QStringList{u"a"_s, u"b"_s};
        // Traced: LF ends the first empty line, CR LF the second, the CR at the end of the read
        // the third, and the CR LF of the next read the fourth. The CR that opens the second read
        // is not an LF, so it does not pair with the one before it.
        QTest::addRow("empty lines kept") << L{"\n\r\n\r", "\r\n"} << QStringList{u""_s, u""_s, u""_s, u""_s};
        // The first CR ends "a"; the second pairs with the LF and ends an empty line. The "b" has
        // no break after it and comes out through finish().
        QTest::addRow("CR CR LF is two ends") << L{"a\r\r\nb"} << QStringList{u"a"_s, u""_s, u"b"_s};
        QTest::addRow("line across reads") << L{"ab", "c", "d\ne"} << QStringList{u"abcd"_s, u"e"_s};
        QTest::addRow("last line without end") << L{"a\nlast"} << QStringList{u"a"_s, u"last"_s};
        // The two bytes of é arrive in different reads. Decoding each read by itself would give
        // two replacement characters, so bytes have to be joined into a line before they are
        // decoded.
        QTest::addRow("UTF-8 split across reads") << L{"caf\xc3", "\xa9\n"} << QStringList{QStringLiteral("café")};
        // The literal is cut before "b" because a hex escape in C++ takes every hex digit that
        // follows, and "\xfeb" would be one escape. In the second line a lone lead byte stands
        // before the LF: it becomes one replacement character and must not swallow the line break.
        QTest::addRow("bytes that are not UTF-8")
            << L{"a\xff\xfe"
                 "b\n\xc3\n"}
            << QStringList{QStringLiteral("a\uFFFD\uFFFDb"), QStringLiteral("\uFFFD")};
        // A line longer than the cap keeps its start, however it arrives, and the cut
        // never splits a UTF-8 sequence.
        const QByteArray cap(console_capture::MAX_LINE_BYTES, 'x');
        // The bytes pass the cap in the second read. From there the rest of the line, "tail"
        // included, is thrown away up to its LF, and "next" must come out whole, which shows that
        // the discarding ends with the line.
        QTest::addRow("long line across reads")
            << L{cap.left(40000), cap, "tail\nnext\n"} << QStringList{QString::fromLatin1(cap), u"next"_s};
        // Here the excess and the following line sit in the same read, so the splitter must skip
        // "more" and go on at the LF instead of dropping the rest of the buffer.
        QTest::addRow("long line in one read")
            << L{cap + "more\nnext"} << QStringList{QString::fromLatin1(cap), u"next"_s};
        // With no line break at all the capped start still has to come out, through finish().
        QTest::addRow("long last line without end") << L{cap, cap} << QStringList{QString::fromLatin1(cap)};
        const QByteArray before_e = cap.left(cap.size() - 1);
        // One byte of room is left and é needs two. Filling it would keep half a character, which
        // decodes to a replacement character, so the line ends one byte below the cap. The "r" of
        // "rest" would fit in that byte but must not be taken either.
        QTest::addRow("cap inside a UTF-8 sequence") << L{before_e + "\xc3\xa9"
                                                                     "rest\n"}
                                                     << QStringList{QString::fromLatin1(before_e)};
    }

    void splitting()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QStringList, lines);
        // One splitter takes all reads of a row, because the unfinished line and a pending CR live
        // in it between calls. finish() comes once, after the last read, to hand out a line that
        // had no break.
        LineSplitter splitter;
        QStringList out;
        for (const auto& r : reads)
            splitter.feed(r.constData(), r.size(), out);
        splitter.finish(out);
        QCOMPARE(out, lines);
    }

    // ---- The ring --------------------------------------------------------------

    void ring_keeps_the_last_2000_lines()
    {
        LineRing ring;
        for (const auto& l : numbered(1, 2001))
            ring.append({l});
        QCOMPARE(ring.copy(), numbered(2, 2001));
        // One more after the ring is full: the oldest line goes, the size stays at 2000, and the
        // copy still runs from oldest to newest although the storage has wrapped.
        ring.append({QStringLiteral("line 2002")});
        QCOMPARE(ring.size(), qsizetype(2000));
        QCOMPARE(ring.copy(), numbered(3, 2002));

        // The second append brings 2500 lines, more than fit, on top of 10 held. The last 2000 of
        // 2510 stay, which begin at 2510 - 2000 + 1 = 511.
        LineRing batch; // one append longer than the ring
        batch.append(numbered(1, 10));
        batch.append(numbered(11, 2510));
        QCOMPARE(batch.copy(), numbered(511, 2510));
        // Counts every line handed in, also those that fell out at once: 10 + 2500. Callers number
        // lines by this count, so it must not follow the ring's size.
        QCOMPARE(batch.total_appended(), std::uint64_t(2510));
    }

    // Copies from a line on: only the lines after it, or every line held when some
    // after it have dropped out; numbering goes on across the ring's wrap.
    void copying_since_a_line_data()
    {
        QTest::addColumn<int>("seen");
        QTest::addColumn<int>("first"); // the number before the first line copied
        QTest::addRow("nothing seen") << 0 << 5;
        QTest::addRow("some dropped out unseen") << 3 << 5;
        QTest::addRow("the line before the oldest") << 5 << 5;
        QTest::addRow("a few new") << 8 << 8;
        QTest::addRow("all seen") << 10 << 10;
    }

    void copying_since_a_line()
    {
        QFETCH(int, seen);
        QFETCH(int, first);
        LineRing ring(5);
        // Seven lines into five places, then three more: the second append writes across the end
        // of the storage, so the copy has to be put together from both parts.
        ring.append(numbered(1, 7));
        ring.append(numbered(8, 10));
        const auto tail = ring.copy_since(std::uint64_t(seen));
        QCOMPARE(tail.first, std::uint64_t(first));
        QCOMPARE(tail.end, std::uint64_t(10));
        // Line texts count from 1, so the line after number "first" reads first + 1. With
        // everything seen, first equals 10 and the list must be empty while "end" still says 10.
        QCOMPARE(tail.lines, first < 10 ? numbered(first + 1, 10) : QStringList());
        QVERIFY(ring.id() != 0);
        // Two rings never share an id here even with equal size. A count of lines seen means
        // something just for the ring it was taken from, and the id is what lets a caller notice
        // that a new start brought a new ring.
        QVERIFY(LineRing(5).id() != ring.id());
    }

    // ---- The registry with real children ---------------------------------------

    void output_reaches_the_ring_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QStringList>("lines");
        QByteArray many;
        for (const auto& l : numbered(1, 2001))
            many += l.toUtf8() + "\n";
        // The same limit as in the ring's own test, now through a real child and its pipe: 2001
        // lines printed, the first one dropped.
        QTest::addRow("2001 lines") << many << numbered(2, 2001);
        // "last" has no line break, so it reaches the ring when the child's output ends, not
        // before.
        QTest::addRow("CR LF and lone CR") << QByteArray("[INFO]: one\r\n[WARN]: two\rthree\r\nlast")
                                           << QStringList{u"[INFO]: one"_s, u"[WARN]: two"_s, u"three"_s, u"last"_s};
        QTest::addRow("undecodable bytes") << QByteArray("ok\n\xff\xfe bad\nafter\n")
                                           << QStringList{u"ok"_s, QStringLiteral("\uFFFD\uFFFD bad"), u"after"_s};
        // Printing without line breaks keeps only the line's start, not all of it.
        const QByteArray endless(8 << 20, 'z');
        // Bounds what a single line may hold: 8388608 bytes go in and MAX_LINE_BYTES of them stay,
        // as the second line after "first".
        QTest::addRow("8 MiB without a line break")
            << (QByteArray("first\n") + endless)
            << QStringList{u"first"_s, QString::fromLatin1(endless.left(console_capture::MAX_LINE_BYTES))};
    }

    void output_reaches_the_ring()
    {
        QFETCH(QByteArray, output);
        QFETCH(QStringList, lines);
        // Any earlier comparison than after output_ended() could meet a half-filled ring, above
        // all with the 8 MiB row.
        const auto row = start_printing(QStringLiteral("p1"), printing_server(output));
        QVERIFY(output_ended(row));
        QCOMPARE(row->log.copy(), lines);
    }

    void start_stop_and_the_table()
    {
        const auto srv = test::make_fake_server_folder(new_folder());
        const auto row = m_registry.start(QStringLiteral("v1"), QStringLiteral("vanilla"), srv.dir, 2);
        QCOMPARE(row->server_id, QStringLiteral("v1"));
        QCOMPARE(row->server_dir, srv.dir);
        QCOMPARE(row->kind, QStringLiteral("vanilla"));
        QVERIFY(ring_has(row, QStringLiteral("[Server thread/INFO]: Done (")));
        QVERIFY(m_registry.is_running(QStringLiteral("v1")));
        // The console line and the port are two separate signs of being ready. The command below
        // needs the port, so it is waited for by itself.
        QVERIFY(test::wait_until([&] { return test::port_answers(srv.rcon_port); }));
        const QString list =
            mc_control::rcon_command(QStringLiteral("127.0.0.1"), srv.rcon_port, srv.password, u"list"_s);
        QCOMPARE(list, u"There are 0 of a max of 20 players online: "_s);
        QCOMPARE(mc_control::query_status(QStringLiteral("127.0.0.1"), srv.game_port).max, std::optional<int>(20));
        QCOMPARE(m_registry.get(QStringLiteral("v1")), row);
        QVERIFY(!m_registry.get(QStringLiteral("other")));
        QVERIFY(!m_registry.is_running(QStringLiteral("other")));

        // A second start while the child lives launches nothing.
        const auto again = m_registry.start(QStringLiteral("v1"), QStringLiteral("modpack"), m_tmp.path(), 24);
        // The folder, kind and memory passed differ from the first call on purpose. The registry
        // goes by the id alone while the child lives and hands back the same row, so its kind is
        // still "vanilla".
        QCOMPARE(again, row);
        QCOMPARE(again->kind, QStringLiteral("vanilla"));
        // A vanilla server is the direct child, so the process found by folder is the one the row
        // holds. For packs the two differ, see stop_leaves_no_script_behind.
        QCOMPARE(launch::find_server_proc(srv.dir)->pid(), row->popen->pid());

        server_stop::stop_and_drop(QStringLiteral("v1"), srv.dir, m_registry);
        // Checked without waiting: stop_and_drop() must not return before the child has ended and
        // its exit code is known.
        QVERIFY(row->popen->exit_code().has_value());
        QVERIFY(!launch::find_server_proc(srv.dir));
        QVERIFY(!m_registry.get(QStringLiteral("v1")));
        QVERIFY(m_registry.list_running_ids().isEmpty());
        // The test's own pointer keeps the row alive after the registry let go of it, so the rest
        // of the output can still be read.
        QVERIFY(output_ended(row));
        QVERIFY(ring_has(row, QStringLiteral("All chunks are saved"))); // the lines outlive the row's place
    }

    void a_start_after_the_end_gives_a_new_row()
    {
        const auto first_srv = printing_server("first run\n");
        const auto first = start_printing(QStringLiteral("again"), first_srv);
        QVERIFY(output_ended(first));
        // The end of the output and the end of the process are waited for one after the other. If
        // start() met a child that still lives, it would return the old row and launch nothing.
        QVERIFY(test::wait_until([&] { return !m_registry.is_running(QStringLiteral("again")); }));
        QVERIFY(first->popen->exit_code() == 0);

        test::write_file(QDir(first_srv.dir).filePath(QStringLiteral("print.txt")), "second run\n");
        const auto second = start_printing(QStringLiteral("again"), first_srv);
        // A new row brings a new log. The first run's lines stay with the first row and do not
        // show up in front of the second's, and the id is listed once.
        QVERIFY(second != first);
        QVERIFY(output_ended(second));
        QCOMPARE(second->log.copy(), QStringList{QStringLiteral("second run")});
        QCOMPARE(first->log.copy(), QStringList{QStringLiteral("first run")});
        QCOMPARE(m_registry.list_running_ids(), QStringList{QStringLiteral("again")});
    }

    void a_failed_launch_leaves_the_earlier_row()
    {
        const auto srv = printing_server("earlier\n");
        const auto earlier = start_printing(QStringLiteral("f1"), srv);
        QVERIFY(output_ended(earlier));
        QVERIFY(test::wait_until([&] { return !m_registry.is_running(QStringLiteral("f1")); }));
        // Taken away only after the first child has ended; with a living child, start() would
        // return the existing row and not get as far as looking for the jar.
        QVERIFY(QFile::remove(QDir(srv.dir).filePath(QStringLiteral("server.jar"))));
        try {
            m_registry.start(QStringLiteral("f1"), QStringLiteral("vanilla"), srv.dir, 2);
            QFAIL("started without server.jar");
        } catch (const Error& e) {
            QCOMPARE(e.message(), QStringLiteral("server.jar not found. Is it installed?"));
        }
        // The new row may replace the old one only once the launch has worked. Replacing it
        // earlier would lose the console of the last run on a failed start.
        QCOMPARE(m_registry.get(QStringLiteral("f1")), earlier);
    }

    void unsupported_kinds_launch_nothing_data()
    {
        // Kinds are compared exactly: "Modpack" is refused although "modpack" starts.
        QTest::addColumn<QString>("kind");
        QTest::addRow("empty") << "";
        QTest::addRow("unknown") << "forge";
        QTest::addRow("other letter case") << "Modpack";
    }

    void unsupported_kinds_launch_nothing()
    {
        QFETCH(QString, kind);
        const auto srv = test::make_fake_server_folder(new_folder());
        // The folder is given all a pack needs to run, so the refusal can come from the kind and
        // not from a missing file.
        test::write_pack_start_script(srv, false);
        test::write_file(QDir(srv.dir).filePath(QStringLiteral("variables.txt")), "JAVA_ARGS=\"-Xmx4G\"\n");
        try {
            m_registry.start(QStringLiteral("k1"), kind, srv.dir, 2);
            QFAIL("an unsupported kind was started");
        } catch (const Error& e) {
            QCOMPARE(e.message(), QStringLiteral("Tipo no soportado"));
        }
        QVERIFY(m_registry.list_running_ids().isEmpty());
        // Time for a script started by mistake to leave its mark; checked at once, the missing
        // file would prove nothing.
        QTest::qWait(200);
        QVERIFY(!QFileInfo::exists(QDir(srv.dir).filePath(QStringLiteral("script-ran.txt"))));
        // Starting a pack rewrites JAVA_ARGS in this file, so an unchanged file shows that the
        // kind is checked before anything is written.
        QCOMPARE(test::read_file(QDir(srv.dir).filePath(QStringLiteral("variables.txt"))),
                 QByteArray("JAVA_ARGS=\"-Xmx4G\"\n"));
    }

    void bmc5_starts_like_a_pack_and_keeps_its_kind()
    {
        const auto srv = test::make_fake_server_folder(new_folder());
        test::write_pack_start_script(srv, false);
        test::write_file(QDir(srv.dir).filePath(QStringLiteral("variables.txt")), "JAVA_ARGS=\"-Xmx4G\"\n");
        // The last argument is the memory in gigabytes. With 6, the 4G in variables.txt becomes
        // -Xmx6G, and the starting heap is half of it, -Xms3G.
        const auto row = m_registry.start(QStringLiteral("b1"), QStringLiteral("bmc5"), srv.dir, 6);
        QCOMPARE(row->kind, QStringLiteral("bmc5"));
        QVERIFY(ring_has(row, QStringLiteral("Done (")));
        // The fake would print "Done (" either way; this file is the proof that the start went
        // through the pack's script.
        QVERIFY(QFileInfo::exists(QDir(srv.dir).filePath(QStringLiteral("script-ran.txt"))));
        QVERIFY(test::read_file(QDir(srv.dir).filePath(QStringLiteral("variables.txt")))
                    .startsWith("JAVA_ARGS=\"-Xmx6G -Xms3G\""));
    }

    // A start script that ignores the termination request and starts its server again
    // whenever it ends must not survive the registry's stop, or it would bring the
    // server back.
    void stop_leaves_no_script_behind()
    {
        const auto srv = test::make_fake_server_folder(new_folder());
        test::write_pack_start_script(srv, true);
        const auto row = m_registry.start(QStringLiteral("loop"), QStringLiteral("modpack"), srv.dir, 2);
        QVERIFY(ring_has(row, QStringLiteral("Done (")));
        const auto java = launch::find_server_proc(srv.dir);
        QVERIFY(java);
        // For a pack the registry's child is the script and the Java process a different one.
        // Ending one of them is not enough: the script would start a new server, and a server left
        // alone would keep the folder in use.
        QVERIFY(java->pid() != row->popen->pid());

        server_stop::stop_and_drop(QStringLiteral("loop"), srv.dir, m_registry);
        QVERIFY(row->popen->exit_code().has_value());
        // Asks through the handle taken before the stop, so it is about that very process, while
        // the folder search below would also find a successor.
        QVERIFY(!java->is_running());
        QVERIFY(output_ended(row)); // nothing holds the pipe any more
        QTest::qWait(500);          // longer than the script's pause before a restart
        QVERIFY(!launch::find_server_proc(srv.dir));
        QVERIFY(m_registry.list_running_ids().isEmpty());
    }

    void stop_all_stops_every_row_in_order()
    {
        const auto a = test::make_fake_server_folder(new_folder());
        const auto b = test::make_fake_server_folder(new_folder());
        // Prints its text and exits without being told to, so stop_all() also has to get past a
        // row whose child may be gone already.
        const auto ended = printing_server("gone\n");
        const auto row_a = m_registry.start(QStringLiteral("a"), QStringLiteral("vanilla"), a.dir, 2);
        const auto row_ended = start_printing(QStringLiteral("ended"), ended);
        const auto row_b = m_registry.start(QStringLiteral("b"), QStringLiteral("vanilla"), b.dir, 2);
        // The order is that of the starts; sorted by name, "ended" would come last.
        QCOMPARE(m_registry.list_running_ids(), (QStringList{u"a"_s, u"ended"_s, u"b"_s}));
        QVERIFY(ring_has(row_a, QStringLiteral("Done (")) && ring_has(row_b, QStringLiteral("Done (")));

        server_stop::stop_all(m_registry);
        QVERIFY(m_registry.list_running_ids().isEmpty());
        QVERIFY(!launch::find_server_proc(a.dir) && !launch::find_server_proc(b.dir));
        QVERIFY(row_a->popen->exit_code() && row_b->popen->exit_code());
    }

    void end_launcher_keeps_the_row()
    {
        const auto srv = test::make_fake_server_folder(new_folder());
        test::write_pack_start_script(srv, true);
        const auto row = m_registry.start(QStringLiteral("page"), QStringLiteral("modpack"), srv.dir, 2);
        QVERIFY(ring_has(row, QStringLiteral("Done (")));
        // The page's own stop: the Java process first, then what is left of the script.
        launch::terminate_proc(*launch::find_server_proc(srv.dir), 5.0);
        // Ends the process the registry launched, here the script, and leaves the row in place so
        // that its console can still be shown.
        m_registry.end_launcher(QStringLiteral("page"));
        QVERIFY(row->popen->exit_code().has_value());
        QTest::qWait(500);
        QVERIFY(!launch::find_server_proc(srv.dir));
        // A row can be listed without running: the list goes by rows held, is_running() by the
        // child itself.
        QCOMPARE(m_registry.list_running_ids(), QStringList{QStringLiteral("page")});
        QVERIFY(!m_registry.is_running(QStringLiteral("page")));
    }

    // ---- Exit while threads run --------------------------------------------------

    void quitting_while_reader_and_poll_run_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addRow("quick exit") << "quick";
        QTest::addRow("return from main") << "return";
    }

    // Repeated, since a fault here shows only now and then; the sanitizer build turns
    // a touch of freed memory into a failed exit.
    void quitting_while_reader_and_poll_run()
    {
        QFETCH(QString, mode);
        const auto srv = test::make_fake_server_folder(new_folder());
        for (int round = 0; round < 10; ++round) {
            QProcess app;
            auto env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HY_FAKE_FLOOD_SECONDS"), QStringLiteral("5"));
            app.setProcessEnvironment(env);
            app.start(QStringLiteral(HY_EXIT_RACE_PATH), {mode, srv.dir});
            QVERIFY(app.waitForFinished(30000));
            const QByteArray err = app.readAllStandardError();
            // The app prints the server's process id as its whole standard output, which is why it
            // is read as one number.
            const auto server = platform::Process::open(app.readAllStandardOutput().trimmed().toUInt());
            // Comes before the checks, because a failing QVERIFY2 returns from the test and would
            // leave the server running.
            if (server)
                server->kill(); // outlives the app by design
            QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0, err.constData());
            // Looked for in the text as well, since the undefined behaviour sanitizer by default
            // reports a "runtime error" and lets the program go on to a normal exit.
            QVERIFY2(!err.contains("Sanitizer") && !err.contains("runtime error"), err.constData());
            // The next round uses the same folder, so the killed server has to be gone first.
            if (server)
                QVERIFY(server->wait(std::chrono::seconds(5)));
        }
    }

    // ---- Why a server ended ----------------------------------------------------

    void why_a_server_ended_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("exit_code"); // -1: any
        using runtime::EndKind;
        using runtime::StopReason;
        // In this row and the next the application asked for the stop, and the reason says from
        // where. The exit code is left open, as it depends on how the server was brought to its
        // end.
        QTest::addRow("the page's stop") << "page" << int(EndKind::Stopped) << int(StopReason::Page) << -1;
        QTest::addRow("the close prompt") << "close" << int(EndKind::Stopped) << int(StopReason::ClosePrompt) << -1;
        QTest::addRow("by itself, with a code") << "crash" << int(EndKind::Crashed) << int(StopReason::None) << 3;
        // A child ended by a signal is reported as 128 plus the signal's number, for SIGKILL 128 +
        // 9 = 137.
        QTest::addRow("killed from outside")
            << "kill" << int(EndKind::Crashed) << int(StopReason::None) << 128 + SIGKILL;
        // Nobody in the application asked for this stop, so the reason is None as with a crash;
        // the kind is what keeps the two apart.
        QTest::addRow("stop typed in the game") << "game" << int(EndKind::StoppedInGame) << int(StopReason::None) << 0;
    }

    void why_a_server_ended()
    {
        QFETCH(QString, how);
        QFETCH(int, kind);
        QFETCH(int, reason);
        QFETCH(int, exit_code);
        // The page's stop below is called without a registry, so the row must be in the
        // process-wide one to get its reason recorded.
        auto& reg = runtime::REGISTRY;
        const QString id = QStringLiteral("end-") + how;
        const auto srv = test::make_fake_server_folder(new_folder());
        RunningServerPtr row;
        {
            test::ScopedEnv env({how == QLatin1String("crash") ? u"HY_FAKE_EXIT_AFTER=0.3"_s : u"HY_FAKE_EXIT_AFTER="_s,
                                 u"HY_FAKE_EXIT_CODE=3"_s});
            row = reg.start(id, QStringLiteral("vanilla"), srv.dir, 2);
        }
        QVERIFY(ring_has(row, QStringLiteral("Done (")));
        QCOMPARE(int(runtime::outcome(*row).kind), int(runtime::EndKind::Running));
        QVERIFY(test::wait_until([&] { return test::port_answers(srv.rcon_port); }));

        if (how == QLatin1String("page")) {
            // Filled by position: id and folder are both strings, and swapping them would still
            // compile.
            server_stop::StopTarget t{id, srv.dir, srv.rcon_port, srv.password};
            server_stop::stop(t);
        } else if (how == QLatin1String("close")) {
            server_stop::stop_and_drop(id, srv.dir, reg);
        } else if (how == QLatin1String("kill")) {
            ::kill(static_cast<pid_t>(row->popen->pid()), SIGKILL);
        } else if (how == QLatin1String("game")) {
            mc_control::rcon_command(QStringLiteral("127.0.0.1"), srv.rcon_port, srv.password, u"stop"_s);
        }
        // Waits for both the exit code and the end of the output, so the outcome is read when
        // nothing about the child can change any more.
        QVERIFY(test::wait_until([&] { return row->popen->exit_code().has_value() && row->output_ended.load(); }));
        const auto o = runtime::outcome(*row);
        QCOMPARE(int(o.kind), kind);
        QCOMPARE(int(o.reason), reason);
        if (exit_code >= 0)
            QCOMPARE(o.exit_code.value_or(-1), exit_code);
        // Depends on the way it ended: stop_and_drop() has already removed the row, while the
        // page's stop keeps it.
        if (reg.get(id))
            server_stop::stop_and_drop(id, srv.dir, reg);
    }
};

// Needs no window system, as it creates a QCoreApplication. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRuntime)
#include "test_runtime.moc"
