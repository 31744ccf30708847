// Archive extraction confined to its folder, listing, and packing a folder as a ZIP.

#include "core/archive/archive.h"
#include "core/base/error.h"
#include "fakes/archive_builder.h"
#include "fakes/handmade_zip.h"
#include "support/small_fs.h"
#include "support/test_support.h"
#include "support/zip_contents.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace hy;
using hy::test::ArchiveEntry;
using hy::test::ArchiveFormat;
using test::failure_of;

// Test columns travel through Qt's meta-type system, so QFETCH can hand these types back only if
// they are declared here. Tree needs no line of its own: Qt covers a QMap whose key and value
// types it already knows.
Q_DECLARE_METATYPE(QList<ArchiveEntry>)
Q_DECLARE_METATYPE(ArchiveFormat)

namespace {

using Tree = QMap<QString, QByteArray>; // relative path -> content, "-> target" for links, "/" for folders

// Everything below `root`, links not followed.
Tree snapshot(const QString& root)
{
    // QMap keeps its keys sorted, so two snapshots compare equal whatever order the file system
    // lists entries in. A missing or empty root gives an empty tree.
    Tree tree;
    // Hidden and System are needed for completeness: without System, Qt leaves out links whose
    // target does not exist, and a stray dangling link would go unnoticed.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString rel = QDir(root).relativeFilePath(path);
        // The link test must come first, because isDir() follows links and would report a link to
        // a folder as a folder. symLinkTarget() returns an absolute path, so the value of a link
        // depends on where the root lies.
        if (info.isSymLink())
            tree[rel] = "-> " + QFile::encodeName(info.symLinkTarget());
        else if (info.isDir())
            tree[rel] = "/";
        else
            tree[rel] = hy::test::read_file(path);
    }
    return tree;
}

// Everything below `root` with each entry's type, permission bits and (for files, and
// folders that carry the archive's time) modification time, links not followed.
Tree detailed_snapshot(const QString& root)
{
    // Keys stay those of snapshot(); each value gets a prefix of mode and time, so a single map
    // comparison covers content and metadata together.
    Tree tree = snapshot(root);
    for (auto it = tree.begin(); it != tree.end(); ++it) {
        // lstat describes the link itself; stat would follow it, and would fail on a dangling one.
        struct stat st {};
        if (::lstat(QFile::encodeName(root + QLatin1Char('/') + it.key()).constData(), &st) != 0)
            qFatal("cannot stat %s", qPrintable(it.key()));
        // A folder that was merely created along the way has the time of the run, which differs
        // between two extractions. It is written as "now" below, so that two trees can still be
        // equal.
        const bool archive_time = st.st_mtim.tv_sec == 1700000000;
        // The octal mode includes the type bits. An executable file comes out as "100755
        // 1700000000.0 #!", and a folder without the archive's time as "40755 now /".
        QByteArray meta = QByteArray::number(st.st_mode, 8) + ' ';
        meta += S_ISDIR(st.st_mode) && !archive_time ? QByteArray("now")
                                                     : QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
                                                           QByteArray::number(qint64(st.st_mtim.tv_nsec));
        it.value() = meta + ' ' + it.value();
    }
    return tree;
}

// A target folder that already holds a file: the extraction then runs on one thread.
const QString ONE_THREAD_MARK = QStringLiteral("keep.me");

// These three helpers fill ArchiveEntry by position: kind, name, data, link target, mode. A file
// has data and no target, a link the reverse.
ArchiveEntry plain(const QByteArray& name, const QByteArray& data, int mode = 0644)
{
    return {ArchiveEntry::File, name, data, {}, mode};
}
ArchiveEntry soft(const QByteArray& name, const QByteArray& target)
{
    return {ArchiveEntry::Symlink, name, {}, target, 0777};
}
// The target of a hard link is the name of another file rather than text to store, so the rows
// that use it expect the linked file's content to appear under the new name.
ArchiveEntry hard(const QByteArray& name, const QByteArray& target)
{
    return {ArchiveEntry::Hardlink, name, {}, target, 0644};
}

} // namespace

// Each slot builds an archive or a folder in a temporary directory, runs the archive functions on
// it and compares what is on disk or in the error text. Slots ending in _data supply the rows for
// the slot of the same name. failure_of() turns a thrown error into its message, and an empty
// message means success. Several slots change process-wide state (locale, file-size limit, signal
// handler) and must restore it before their first check, since a failed check returns from the
// slot at once.
class TestArchive : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Rows give the archive format, its entries, whether extraction must fail, and the exact tree
    // expected in the target. A failing row has an expected tree too, because cleaning up links
    // must also happen on the way out of an error.
    void hostile_archive_stays_inside_data()
    {
        QTest::addColumn<ArchiveFormat>("format");
        QTest::addColumn<QList<ArchiveEntry>>("entries");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<Tree>("inside"); // what the target folder holds afterwards

        // An absolute name that must never be written where it says.
        const QByteArray abs = "/tmp/hy-archive-abs-" + QByteArray::number(QCoreApplication::applicationPid()) + ".txt";
        // The same name without its leading slash, which is where the entry must land inside the
        // target: "/tmp/x" becomes "tmp/x", so a folder "tmp" is expected as well.
        const QByteArray abs_inside = abs.mid(1);

        // Both formats must behave alike, so these four cases run once for each. The hard link
        // rows after the loop are for tar.gz alone.
        for (const auto format : {ArchiveFormat::Zip, ArchiveFormat::TarGz}) {
            const char* f = format == ArchiveFormat::Zip ? "zip" : "tar.gz";
            // Dangerous parts are dropped rather than resolved: "a/./b/../../c.txt" must give
            // "a/b/c.txt", while resolving it would give "c.txt". Drive prefixes go, with or
            // without a slash after them, and backslashes count as separators. The last entry,
            // "../", has nothing left after this and is passed over without an error.
            QTest::addRow("%s: dot-dot, absolute, drive and backslash names", f)
                << format
                << QList<ArchiveEntry>{plain("../up.txt", "1"),
                                       plain(abs, "2"),
                                       plain("C:/Windows/drive.txt", "3"),
                                       plain("..\\..\\back\\slash.txt", "4"),
                                       plain("a/./b/../../c.txt", "5"),
                                       plain("D:rel.txt", "6"),
                                       plain("../", "")}
                << false
                << Tree{{QStringLiteral("up.txt"), "1"},
                        {QString::fromLatin1(abs_inside).section(QLatin1Char('/'), 0, 0), "/"},
                        {QString::fromLatin1(abs_inside), "2"},
                        {QStringLiteral("Windows"), "/"},
                        {QStringLiteral("Windows/drive.txt"), "3"},
                        {QStringLiteral("back"), "/"},
                        {QStringLiteral("back/slash.txt"), "4"},
                        {QStringLiteral("a"), "/"},
                        {QStringLiteral("a/b"), "/"},
                        {QStringLiteral("a/b/c.txt"), "5"},
                        {QStringLiteral("rel.txt"), "6"}};
            // "out" first arrives as a link leading outside, then as the parent of "out/x.txt". It
            // must end up as a real folder, so the file stays inside. "in" is kept although its
            // target comes later in the archive and "sub" never exists, because "sub/../x.txt"
            // still names a place inside.
            QTest::addRow("%s: links pointing out are not kept, nothing is written through them", f)
                << format
                << QList<ArchiveEntry>{soft("out", "../../.."), soft("abs", "/tmp"), plain("out/x.txt", "x"),
                                       soft("in", "sub/../x.txt"), plain("x.txt", "y")}
                << false
                << Tree{{QStringLiteral("out"), "/"},
                        {QStringLiteral("out/x.txt"), "x"},
                        {QStringLiteral("in"), "-> "},
                        {QStringLiteral("x.txt"), "y"}};
            // Judged by its text, "dot/../outside.txt" stays inside the target. On disk "dot"
            // leads to the target itself, so the ".." after it climbs to the parent folder. The
            // check therefore has to consider links as the file system follows them.
            QTest::addRow("%s: a link leading out through another link is removed", f)
                << format << QList<ArchiveEntry>{soft("dot", "."), soft("sneaky", "dot/../outside.txt")} << false
                << Tree{{QStringLiteral("dot"), "-> "}};
            // Even a link that stays inside may not be written through. The failure comes after
            // "sneaky" has been read, and the expected tree shows that it must be gone all the
            // same.
            QTest::addRow("%s: writing through a link fails, and links leading out still go", f)
                << format
                << QList<ArchiveEntry>{soft("dot", "."), soft("sneaky", "dot/../outside.txt"), plain("dot/x.txt", "x")}
                << true << Tree{{QStringLiteral("dot"), "-> "}};
        }
        // The sandbox holds a decoy deep/victim.txt with the content "outside", exactly where
        // "../victim.txt" would lead. The content of "hl" therefore shows which of the two files
        // was linked.
        QTest::addRow("tar.gz: hard link with dot-dot parts is rewritten to the inside file")
            << ArchiveFormat::TarGz << QList<ArchiveEntry>{plain("victim.txt", "inside"), hard("hl", "../victim.txt")}
            << false << Tree{{QStringLiteral("victim.txt"), "inside"}, {QStringLiteral("hl"), "inside"}};
        // The sandbox path is not known while rows are built, so the test puts it in place of the
        // marker later.
        QTest::addRow("tar.gz: hard link to an absolute path outside fails")
            << ArchiveFormat::TarGz << QList<ArchiveEntry>{hard("hl", "/PLACEHOLDER/outside.txt")} << true << Tree{};
    }

    void hostile_archive_stays_inside()
    {
        QFETCH(ArchiveFormat, format);
        QFETCH(QList<ArchiveEntry>, entries);
        QFETCH(bool, fails);
        QFETCH(Tree, inside);

        QTemporaryDir sandbox;
        // Two levels below the sandbox, so that a name climbing one or two folders still lands
        // where the snapshots can see it.
        const QString target = sandbox.filePath(QStringLiteral("deep/target"));
        hy::test::write_file(sandbox.filePath(QStringLiteral("outside.txt")), "precious");
        hy::test::write_file(sandbox.filePath(QStringLiteral("deep/victim.txt")), "outside");
        // Entries without the marker are left as they are, so this can run for all rows.
        for (auto& e : entries)
            e.target.replace("/PLACEHOLDER", QFile::encodeName(sandbox.path()));
        const QString archive = sandbox.filePath(QStringLiteral("a.bin"));
        hy::test::write_file(archive, hy::test::build_archive(format, entries));
        // Taken after the decoys and the archive are written and before extraction, so whatever
        // differs later was caused by extract().
        const Tree before = snapshot(sandbox.path());

        const QString message = failure_of([&] { archive::extract(archive, target); });
        // An unexpected error and a missing one both fail here.
        QCOMPARE(!message.isEmpty(), fails);

        // Outside the target nothing changed (the target folder itself is new).
        Tree after = snapshot(sandbox.path());
        // erase() returns the next iterator, so the loop steps forward itself only when it keeps
        // an entry. The prefix is compared with its slash, so a sibling such as "deep/target2"
        // would still count as a change outside.
        for (auto it = after.begin(); it != after.end();) {
            if (it.key() == QLatin1String("deep/target") || it.key().startsWith(QLatin1String("deep/target/")))
                it = after.erase(it);
            else
                ++it;
        }
        QCOMPARE(after, before);
        // The absolute name lies outside the sandbox, where the snapshots do not look, so it is
        // checked separately.
        QVERIFY(
            !QFileInfo::exists(QStringLiteral("/tmp/hy-archive-abs-%1.txt").arg(QCoreApplication::applicationPid())));
        QCOMPARE(QFileInfo(sandbox.filePath(QStringLiteral("outside.txt"))).size(), qint64(8));

        // The random sandbox path is part of each link's target, so the rows cannot spell it out.
        // They hold a bare "-> ", and the loop cuts the real values down to the same form.
        Tree got = snapshot(target);
        for (auto it = got.begin(); it != got.end(); ++it) {
            if (it.value().startsWith("-> "))
                it.value() = "-> "; // a kept link; where it leads is checked above
        }
        QCOMPARE(got, inside);
    }

    void modes_keep_execute_and_drop_special_bits()
    {
        QTemporaryDir dir;
        const QString archive = dir.filePath(QStringLiteral("m.tar.gz"));
        // 06755 is setuid and setgid on top of 0755. After extraction the mask 07000 must find
        // nothing, while the owner's execute bit 0100 must still be there.
        hy::test::write_file(archive, hy::test::build_archive(ArchiveFormat::TarGz, {plain("bin/java", "#!", 06755),
                                                                                     plain("conf", "c", 0400)}));
        archive::extract(archive, dir.filePath(QStringLiteral("x")));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(dir.filePath(QStringLiteral("x/bin/java"))).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07000), 0);
        QCOMPARE(int(st.st_mode & 0100), 0100);
        // Read-only in the archive, still replaceable by the owner on a second run.
        archive::extract(archive, dir.filePath(QStringLiteral("x")));
    }

    void overwrites_files_and_replaces_links_without_following_them()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("t"));
        hy::test::write_file(dir.filePath(QStringLiteral("t/old.txt")), "old");
        hy::test::write_file(dir.filePath(QStringLiteral("elsewhere.txt")), "keep");
        // If extraction opened "conf" through this link, elsewhere.txt would end up holding
        // "mine". The link itself has to be replaced by a new file.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere.txt")), dir.filePath(QStringLiteral("t/conf"))));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("outside_dir"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside_dir")), dir.filePath(QStringLiteral("t/linked_dir"))));
        const QString archive = dir.filePath(QStringLiteral("o.zip"));
        hy::test::write_file(
            archive, hy::test::build_archive(ArchiveFormat::Zip, {plain("old.txt", "new"), plain("conf", "mine")}));

        // One run covers both cases: a plain file is overwritten in place of its old content, and
        // a link is replaced without touching what it points to.
        archive::extract(archive, target);
        QCOMPARE(hy::test::read_file(dir.filePath(QStringLiteral("t/old.txt"))), QByteArray("new"));
        QVERIFY(!QFileInfo(dir.filePath(QStringLiteral("t/conf"))).isSymLink());
        QCOMPARE(hy::test::read_file(dir.filePath(QStringLiteral("t/conf"))), QByteArray("mine"));
        QCOMPARE(hy::test::read_file(dir.filePath(QStringLiteral("elsewhere.txt"))), QByteArray("keep"));

        // A link to a folder already in the target is not written through.
        hy::test::write_file(archive, hy::test::build_archive(ArchiveFormat::Zip, {plain("linked_dir/x.txt", "x")}));
        // A link that is the final name gets replaced, but one in the middle of a path makes the
        // extraction fail, with a message naming it. The empty outside_dir then shows that the
        // failure came before any write there.
        QVERIFY(failure_of([&] { archive::extract(archive, target); }).contains(QStringLiteral("linked_dir")));
        QVERIFY(QDir(dir.filePath(QStringLiteral("outside_dir"))).isEmpty());
    }

    void non_ascii_names_survive_a_plain_c_locale()
    {
        QTemporaryDir dir;
        const QString archive = dir.filePath(QStringLiteral("u.zip"));
        hy::test::write_file(archive, hy::test::build_archive(ArchiveFormat::Zip, {plain("Ñandú/ü.txt", "u")}));
        // Passing nullptr only asks for the current locale. The string it returns may be
        // overwritten by the next setlocale call, hence the copy.
        const std::string saved = std::setlocale(LC_CTYPE, nullptr);
        std::setlocale(LC_CTYPE, "C");
        // Results are only collected while the C locale is active. Checking them here could leave
        // the slot early and run the later tests under the wrong locale.
        const QString message = failure_of([&] { archive::extract(archive, dir.filePath(QStringLiteral("x"))); });
        const QStringList names = archive::list_entries(archive);
        const QStringList header_names = archive::entry_names(archive);
        std::setlocale(LC_CTYPE, saved.c_str());
        QCOMPARE(message, QString());
        QCOMPARE(names, QStringList{QStringLiteral("Ñandú/ü.txt")});
        // Both ways of listing must decode names alike, so they are compared with each other as
        // well as with the expected name.
        QCOMPARE(header_names, names);
        QCOMPARE(hy::test::read_file(dir.filePath(QStringLiteral("x/Ñandú/ü.txt"))), QByteArray("u"));
    }

    void unreadable_archives_fail_with_the_archive_named_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good =
            hy::test::build_archive(ArchiveFormat::TarGz, {plain("a.txt", QByteArray(200000, 'a'))});
        QTest::addRow("not an archive") << QByteArray("this is not an archive at all, not even close");
        // Half of a valid file still starts with a correct gzip header, so this row fails while
        // reading the data, unlike the row above, which is not recognised at all.
        QTest::addRow("cut short") << good.left(good.size() / 2);
    }

    void unreadable_archives_fail_with_the_archive_named()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.tar.gz"));
        hy::test::write_file(path, bytes);
        // Listing and extracting must share this opening. What follows the colon is left
        // unchecked, as it differs between the two kinds of damage.
        const QString prefix = QStringLiteral("Cannot read the archive ") + path + QStringLiteral(": ");
        QVERIFY(failure_of([&] { archive::list_entries(path); }).startsWith(prefix));
        QVERIFY(failure_of([&] { archive::extract(path, dir.filePath(QStringLiteral("x"))); }).startsWith(prefix));
    }

    // An entry whose bytes on disk would not be the archive's fails the extraction,
    // naming the archive and the entry; listing reads every entry's data and fails too.
    void damaged_entries_fail_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The label goes through "%s" because addRow() treats its first argument as a format
        // string.
        for (const auto& d : hy::test::damaged_zips())
            QTest::addRow("%s", d.label) << d.bytes;
    }

    void damaged_entries_fail()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("damaged.zip"));
        hy::test::write_file(path, bytes);
        const QString entry = QString::fromLatin1(hy::test::DAMAGED_ENTRY);

        const QString message = failure_of([&] { archive::extract(path, dir.filePath(QStringLiteral("x"))); });
        // Both values go into one arg() call, so a "%1" or "%2" that happened to be in the entry
        // name would not be replaced a second time.
        QVERIFY2(message.startsWith(QStringLiteral("Cannot extract %1 from %2: ").arg(entry, path)),
                 qPrintable(message));
        // For listing, just the presence of the entry and the archive path is required, not the
        // exact wording.
        const QString listed = failure_of([&] { archive::list_entries(path); });
        QVERIFY2(listed.contains(entry) && listed.contains(path), qPrintable(listed));
    }

    // A write that fails half-way (the file-size limit, as a full disk) fails with the
    // system's reason instead of leaving a file stretched to its declared size.
    void failed_write_fails_naming_the_entry()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.zip"));
        hy::test::write_file(path, hy::test::handmade_zip({{"big.bin", {}, 4 << 20}}));
        QString message;
        {
            // The limit is 1 MiB and the entry 4 MiB, so the write breaks off after it has begun.
            // The inner scope ends the limit object's life before the checks run.
            const hy::test::FileSizeLimit limit(1 << 20);
            message = failure_of([&] { archive::extract(path, dir.filePath(QStringLiteral("x"))); });
        }
        QVERIFY2(message.startsWith(QStringLiteral("Cannot extract big.bin from %1: ").arg(path)), qPrintable(message));
        // This is the system's text for EFBIG, which shows that the reason for the failed write
        // was passed on and not replaced by a general one.
        QVERIFY2(message.contains(QStringLiteral("File too large")), qPrintable(message));
    }

    // A few kilobytes that unpack to 256 MiB while declaring 1000 bytes: stopped at the
    // declared size, nothing past it written.
    void data_past_its_declared_size_is_not_written()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bomb.zip"));
        hy::test::write_file(path, hy::test::handmade_zip({{"bomb.bin", {}, 256 << 20, true, {}, 1000}}));
        const QString message = failure_of([&] { archive::extract(path, dir.filePath(QStringLiteral("x"))); });
        QVERIFY2(message.startsWith(QStringLiteral("Cannot extract bomb.bin from %1: ").arg(path)),
                 qPrintable(message));
        // QFileInfo reports size 0 for a missing file, so the check holds whether the partial file
        // was removed or cut at the declared 1000 bytes.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("x/bomb.bin"))).size() <= 1000);
    }

    // Gigabytes declared honestly into a small disk: refused before a byte is written.
    void more_than_the_free_space_is_refused_before_writing()
    {
        // Needs a file system of its own with 16 MiB of room. Where that cannot be set up, the
        // test is skipped with the reason instead of failing.
        hy::test::SmallFs disk(16 << 20);
        if (!disk.ok())
            QSKIP(qPrintable(disk.why()));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bomb.zip"));
        hy::test::write_file(path, hy::test::handmade_zip({{"small.txt", "x"}, {"zeros.bin", {}, 512 << 20}}));
        // The archive is under 2 MiB although its contents exceed 512 MiB. Its own size would fit
        // on the disk, so the refusal must come from the declared sizes.
        QVERIFY(QFileInfo(path).size() < 2 << 20);
        const QString target = disk.path() + QStringLiteral("/x");

        const QString message = failure_of([&] { archive::extract(path, target); });
        // 512 MiB are 536,870,912 bytes, about 0.54 GB, so the 0.56 GB asked for is more than the
        // bare contents. Changing how the need is calculated changes this text. The 16 MiB disk
        // rounds to 0.02 GB.
        QCOMPARE(message, QStringLiteral("Not enough free space: needs 0.56 GB, 0.02 GB free"));
        QVERIFY(QDir(target).isEmpty());
    }

    // On several threads (an empty target) and on one (a target that holds a file) an
    // archive gives the same tree, modes and times, or the same error.
    void threads_change_nothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("file_size_limit"); // 0: none
        QTest::addColumn<Tree>("some");              // a few entries as they must come out
        QByteArray noise(3 * 1024 * 1024 + 17, Qt::Uninitialized);
        // The fixed seed repeats the same sequence in each run, and random data hardly deflates,
        // so the entry stays large inside the archive as well.
        QRandomGenerator(5).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        // "conf/" comes first with a mode that denies writing, yet a file must still be created in
        // it, and it appears again at the end with another mode. "late/" follows its own contents,
        // when the folder already exists.
        QList<ArchiveEntry> many{{ArchiveEntry::Dir, "conf/", {}, {}, 0500},
                                 plain("conf/a.toml", "a", 0400),
                                 plain("bin/run.sh", "#!", 06755),
                                 plain("../outside/up.txt", "up"),
                                 plain("/abs/name.txt", "abs"),
                                 plain("Ñandú/ü.txt", "u"),
                                 plain("empty.txt", ""),
                                 plain("late/inner/big.bin", noise, 0600),
                                 {ArchiveEntry::Dir, "late/", {}, {}, 0750},
                                 {ArchiveEntry::Dir, "conf/", {}, {}, 0711}};
        // Sizes grow by 37 bytes from 0 to 7363, and the fill letter changes with each file, so
        // content written to the wrong name or cut short shows up in the comparison.
        for (int i = 0; i < 200; ++i)
            many.append(plain("mods/m" + QByteArray::number(i) + ".jar", QByteArray(i * 37, char('a' + i % 26))));
        // Modes as on one thread: special bits dropped, the owner may write; a folder's
        // entry after its contents still sets its time (not its mode).
        QTest::addRow("files and folders") << hy::test::build_archive(ArchiveFormat::Zip, many) << qint64(0)
                                           << Tree{{QStringLiteral("bin/run.sh"), "100755 1700000000.0 #!"},
                                                   {QStringLiteral("conf/a.toml"), "100600 1700000000.0 a"},
                                                   {QStringLiteral("late"), "40755 1700000000.0 /"}};
        // Rows that fail leave the last column empty, because the test returns after comparing the
        // two messages.
        for (const auto& d : hy::test::damaged_zips())
            QTest::addRow("%s", d.label) << d.bytes << qint64(0) << Tree{};
        // The bad entry sits between two good ones, so a thread may already be busy with "z.txt"
        // when it fails. The error reported must still be the one for "bomb.bin".
        QTest::addRow("data past its declared size")
            << hy::test::handmade_zip({{"a.txt", "a"}, {"bomb.bin", {}, 64 << 20, true, {}, 1000}, {"z.txt", "z"}})
            << qint64(0) << Tree{};
        // A CRC can be judged only once the last piece is in, so the pieces before it have been
        // accepted by the time the mismatch appears.
        QTest::addRow("a bad CRC at the end of a file of several pieces")
            << hy::test::handmade_zip({{"a.txt", "a"}, {"big.bin", noise, 0, true, 0x12345678u}, {"z.txt", "z"}})
            << qint64(0) << Tree{};
        // Large files are read by several readers (on machines with the cores for them),
        // each a range of the entries; the first failure in archive order still wins.
        QList<ArchiveEntry> large;
        QList<hy::test::HandmadeEntry> large_damaged;
        for (int i = 0; i < 12; ++i) {
            const QByteArray name = "region/r." + QByteArray::number(i) + ".mca";
            // Each file starts 1000 bytes further into the noise and is one byte longer than the
            // one before, from 307,200 bytes up. No two are alike, so swapped ranges cannot pass
            // unnoticed.
            const QByteArray data = noise.mid(i * 1000, 300 * 1024 + i);
            large.append(plain(name, data));
            large_damaged.append({name, data, 0, i % 2 == 0});
        }
        QTest::addRow("large files") << hy::test::build_archive(ArchiveFormat::Zip, large) << qint64(0) << Tree{};
        // Entry 9 may be found bad before entry 3 if another reader has it. On one thread, entry 3
        // is met first, so the error must name r.3 in both runs.
        large_damaged[9].crc = 1;
        large_damaged[3].crc = 2;
        QTest::addRow("large files, two of them damaged")
            << hy::test::handmade_zip(large_damaged) << qint64(0) << Tree{};
        QTest::addRow("a write failing half-way")
            << hy::test::handmade_zip({{"a.txt", "a"}, {"big.bin", {}, 4 << 20}, {"z.txt", "z"}}) << qint64(1 << 20)
            << Tree{};
    }

    void threads_change_nothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, file_size_limit);
        QFETCH(Tree, some);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.zip"));
        hy::test::write_file(path, bytes);
        // This folder does not exist yet, which allows several threads. Its counterpart gets the
        // marker file and so is handled by one.
        const QString several = dir.filePath(QStringLiteral("several"));
        const QString one = dir.filePath(QStringLiteral("one"));
        hy::test::write_file(one + QLatin1Char('/') + ONE_THREAD_MARK, "");

        QString several_failure, one_failure;
        {
            // optional lets the limit exist just for rows that ask for it, and the block ends it
            // after both extractions, so that the two run under the same conditions.
            std::optional<hy::test::FileSizeLimit> limit;
            if (file_size_limit > 0)
                limit.emplace(file_size_limit);
            several_failure = failure_of([&] { archive::extract(path, several); });
            one_failure = failure_of([&] { archive::extract(path, one); });
        }
        // Both runs read the same archive path, so the messages can be compared whole, including
        // the names in them.
        QCOMPARE(several_failure, one_failure);
        if (!several_failure.isEmpty())
            return; // what a failed extraction leaves is not kept (staged_extract)
        // The marker is not part of the archive and would make the trees differ. Removing it
        // alters the modification time of the top folder, which does not matter, as the snapshot
        // covers just what lies below it.
        QVERIFY(QFile::remove(one + QLatin1Char('/') + ONE_THREAD_MARK));
        const Tree got = detailed_snapshot(several);
        QCOMPARE(got, detailed_snapshot(one));
        // value() gives an empty array for a missing key, so an entry that was never extracted
        // fails here too. This guards against both runs being wrong in the same way.
        for (auto it = some.begin(); it != some.end(); ++it)
            QCOMPARE(got.value(it.key()), it.value());
    }

    void pack_zip_round_trip()
    {
        QTemporaryDir dir;
        const QString src = dir.filePath(QStringLiteral("world"));
        hy::test::write_file(src + QStringLiteral("/level.dat"), QByteArray(100000, 'L'));
        hy::test::write_file(src + QStringLiteral("/region/r.0.0.mca"), "region");
        hy::test::write_file(src + QStringLiteral("/DIM-1/region/r.mca"), "nether");
        QVERIFY(QDir().mkpath(src + QStringLiteral("/empty")));
        // The archive may be written inside the folder being packed.
        const QString zip = src + QStringLiteral("/backups/w.zip");
        hy::test::write_file(zip, "previous backup");

        archive::pack_zip(src, zip);

        QStringList names = archive::list_entries(zip);
        // Listing keeps the archive's order, which this test does not fix. Sorting puts capitals
        // first, hence "DIM-1/" ahead of "backups/".
        names.sort();
        // "backups/" is listed without w.zip: neither the earlier archive nor the one being
        // written may end up inside itself. The packed folder gets no entry of its own.
        QCOMPARE(names, (QStringList{QStringLiteral("DIM-1/"), QStringLiteral("DIM-1/region/"),
                                     QStringLiteral("DIM-1/region/r.mca"), QStringLiteral("backups/"),
                                     QStringLiteral("empty/"), QStringLiteral("level.dat"), QStringLiteral("region/"),
                                     QStringLiteral("region/r.0.0.mca")}));
        // level.dat alone has 100,000 bytes, so a smaller archive means the data was compressed.
        QVERIFY(QFileInfo(zip).size() < 100000); // deflated
        archive::extract(zip, dir.filePath(QStringLiteral("restored")));
        Tree original = snapshot(src);
        // The source now contains the finished archive, which was rightly left out of the packing,
        // so it must go before the trees can match.
        original.remove(QStringLiteral("backups/w.zip"));
        QCOMPARE(snapshot(dir.filePath(QStringLiteral("restored"))), original);
    }

    void pack_zip_failure_keeps_the_previous_archive()
    {
        QTemporaryDir dir;
        const QString zip = dir.filePath(QStringLiteral("b.zip"));
        hy::test::write_file(zip, "previous");
        // The source folder does not exist, so packing must fail without having touched the file
        // already at the output path.
        QVERIFY(!failure_of([&] { archive::pack_zip(dir.filePath(QStringLiteral("missing")), zip); }).isEmpty());
        QCOMPARE(hy::test::read_file(zip), QByteArray("previous"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("b.zip")});
    }
    // Read back by another implementation: names relative to the folder, an entry per
    // folder, files deflated (a big one across several pieces and a text one whose
    // matches cross piece boundaries), CRCs and sizes as stored, modes and links kept.
    void pack_zip_read_back_by_minizip()
    {
        QTemporaryDir dir;
        const QString src = dir.filePath(QStringLiteral("world"));
        QByteArray region;
        QRandomGenerator rng(7);
        while (region.size() < 3 * 1024 * 1024 + 12345) {
            // Chunks of 1000 to 8999 random bytes are padded with zeros to a multiple of 4096:
            // 5000 bytes get 3192 zeros and make 8192. A chunk that already fits gets a full 4096
            // more, so each one ends in zeros. Data that deflates badly and data that deflates
            // well thus alternate.
            QByteArray chunk(1000 + int(rng.bounded(8000)), Qt::Uninitialized);
            rng.fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
            region += chunk + QByteArray(4096 - chunk.size() % 4096, '\0');
        }
        QByteArray text;
        for (int i = 0; text.size() < 2 * 1024 * 1024 + 7; ++i)
            text += "\"minecraft:stat_" + QByteArray::number(i % 977) + "\": " + QByteArray::number(i) + ",\n";
        // The map serves twice: it is written to disk as the source, then compared with what is
        // read back.
        const Tree files{{QStringLiteral("region/r.0.0.mca"), region},
                         {QStringLiteral("stats/names.json"), text},
                         {QStringLiteral("level.dat"), QByteArray(5000, 'L')},
                         {QStringLiteral("empty.lock"), QByteArray()},
                         {QStringLiteral("d\u00e9j\u00e0/\u540d\u524d.txt"), "named"}};
        for (auto it = files.begin(); it != files.end(); ++it)
            hy::test::write_file(src + QLatin1Char('/') + it.key(), it.value());
        QVERIFY(QDir().mkpath(src + QStringLiteral("/datapacks")));
        // The link is relative, and the archive must hold that text as it stands, not the absolute
        // path it leads to.
        QVERIFY(QFile::link(QStringLiteral("level.dat"), src + QStringLiteral("/link")));
        QVERIFY(QFile::setPermissions(src + QStringLiteral("/level.dat"),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QString zip = dir.filePath(QStringLiteral("backups/w.zip"));

        archive::pack_zip(src, zip);

        // The reader may return nothing, so this is checked before the result is dereferenced.
        const auto entries = hy::test::read_zip(zip);
        QVERIFY(entries);
        QMap<QString, hy::test::ZipEntryInfo> by_name;
        for (const auto& e : *entries) {
            QVERIFY2(e.crc_ok, qPrintable(e.name));
            QVERIFY2(e.flag & 0x800, qPrintable(e.name)); // names marked as UTF-8
            by_name.insert(e.name, e);
        }
        QCOMPARE(by_name.keys(),
                 (QStringList{QStringLiteral("datapacks/"), QStringLiteral("d\u00e9j\u00e0/"),
                              QStringLiteral("d\u00e9j\u00e0/\u540d\u524d.txt"), QStringLiteral("empty.lock"),
                              QStringLiteral("level.dat"), QStringLiteral("link"), QStringLiteral("region/"),
                              QStringLiteral("region/r.0.0.mca"), QStringLiteral("stats/"),
                              QStringLiteral("stats/names.json")}));
        for (auto it = files.begin(); it != files.end(); ++it) {
            // 8 is deflate. It is expected even for the empty file and the small ones, so no file
            // is merely stored.
            QCOMPARE(by_name[it.key()].method, 8);
            QCOMPARE(by_name[it.key()].data, it.value());
        }
        // 0 means stored, as a folder has no data to compress. Masking with 0170000 leaves the
        // file type: 0040000 is a folder and, further down, 0120000 a link.
        QCOMPARE(by_name[QStringLiteral("region/")].method, 0);
        QCOMPARE(by_name[QStringLiteral("region/")].unix_mode & 0170000, 0040000u);
        // Compared without a mask: a regular file (0100000) with exactly the 0700 set above.
        QCOMPARE(by_name[QStringLiteral("level.dat")].unix_mode, 0100700u);
        QCOMPARE(by_name[QStringLiteral("link")].unix_mode & 0170000, 0120000u);
        // A link is packed as an entry whose data is the path it points to, not the content of
        // level.dat.
        QCOMPARE(by_name[QStringLiteral("link")].data, QByteArray("level.dat"));
        // The text must shrink to about a quarter or better, and the region file must not grow.
        // The zero runs in the region leave some slack in this bound.
        QVERIFY(QFileInfo(zip).size() < region.size() + text.size() / 4); // zero runs and text deflated

        const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
        // By now the minizip checks have passed. The skip drops just the second opinion, where
        // unzip tests the archive and returns 0 if it finds no error.
        if (unzip.isEmpty())
            QSKIP("unzip is not installed: checked by minizip only");
        QCOMPARE(QProcess::execute(unzip, {QStringLiteral("-tqq"), zip}), 0);
    }

    void pack_zip_of_an_empty_folder()
    {
        QTemporaryDir dir;
        const QString zip = dir.filePath(QStringLiteral("e.zip"));
        // The archive is written into the folder it packs, which is otherwise empty. Leaving the
        // archive itself out gives no entries at all.
        archive::pack_zip(dir.path(), zip);
        QCOMPARE(archive::list_entries(zip), QStringList{});
        // The end record alone, as every writer makes it (minizip's reader refuses it).
        QCOMPARE(hy::test::read_file(zip), QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    }

    // A write that fails half-way (the file-size limit, which root cannot ignore)
    // leaves the earlier archive of that name whole and no temporary file behind.
    void pack_zip_failed_write_keeps_the_previous_archive()
    {
        QTemporaryDir dir;
        const QString src = dir.filePath(QStringLiteral("world"));
        QByteArray noise(3 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator(3).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        hy::test::write_file(src + QStringLiteral("/region/r.0.0.mca"), noise);
        const QString zip = dir.filePath(QStringLiteral("backups/w.zip"));
        // The first run succeeds and provides the archive that must survive. Its size also sets
        // the limit for the second run.
        archive::pack_zip(src, zip);
        const QByteArray previous = hy::test::read_file(zip);
        // The same noise again, but the first copy lies 3 MiB back, far outside deflate's window.
        // The second archive needs about twice the size and cannot fit within the extra 1 MiB.
        hy::test::write_file(src + QStringLiteral("/region/r.1.0.mca"), noise);

        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // By default, SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error that pack_zip() can report.
        const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        // Starting from a copy keeps the hard limit as it was. Lowering just the soft one means it
        // can be raised again without special rights.
        rlimit small = old;
        small.rlim_cur = rlim_t(previous.size() + 1024 * 1024);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const QString message = failure_of([&] { archive::pack_zip(src, zip); });
        // Put back before the checks: a failing one leaves the slot, and later tests would
        // otherwise run with the small limit.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, old_handler);

        QVERIFY2(message.startsWith(QStringLiteral("Cannot write ") + zip), qPrintable(message));
        QCOMPARE(hy::test::read_file(zip), previous);
        // Hidden is included so that a leftover temporary file with a leading dot would be listed
        // as well.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("backups"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("w.zip")});
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc output
// has to be included below because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestArchive)
#include "test_archive.moc"
