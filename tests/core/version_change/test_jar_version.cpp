// The game version of a server jar: its own version.json, the one of the jar a launcher
// carries inside, the one unpacked into versions/, and jars that say nothing.

#include "core/base/error.h"
#include "core/version_change/jar_version.h"
#include "fakes/archive_builder.h"
#include "support/test_support.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace hy;

Q_DECLARE_METATYPE(std::optional<int>)
using test::ArchiveEntry;

namespace {

QByteArray version_json(int world_version, const char* id, int java)
{
    return QStringLiteral(R"({"id": "%2", "name": "%2", "world_version": %1, "series_id": "main",
  "protocol_version": 769, "pack_version": {"resource": 46, "data": 61}, "java_version": %3,
  "build_time": "2024-12-03T10:12:57+00:00", "stable": true})")
        .arg(world_version)
        .arg(QLatin1String(id))
        .arg(java)
        .toUtf8();
}

QByteArray jar(const QList<ArchiveEntry>& entries)
{
    QList<ArchiveEntry> all = {{ArchiveEntry::File, "META-INF/MANIFEST.MF", "Manifest-Version: 1.0\n"}};
    all.append(entries);
    all.append({ArchiveEntry::File, "net/minecraft/server/Main.class", QByteArray(2000, 'c')});
    return test::build_archive(test::ArchiveFormat::Zip, all);
}

const QByteArray LIST_1214 =
    "4707d00eb834b446575d89a61a11b5d548d8c001c3a1adf13ee4f8cc4fd9ed04\t1.21.4\t1.21.4/server-1.21.4.jar\n";

} // namespace

class TestJarVersion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reads_data()
    {
        QTest::addColumn<QByteArray>("outer");
        QTest::addColumn<QByteArray>("unpacked"); // versions/1.21.4/server-1.21.4.jar, when not empty
        QTest::addColumn<bool>("found");
        QTest::addColumn<std::optional<int>>("world_version");
        QTest::addColumn<QString>("id");
        QTest::addColumn<std::optional<int>>("java");
        const QByteArray inner = jar({{ArchiveEntry::File, "version.json", version_json(4189, "1.21.4", 21)}});
        QTest::addRow("plain server jar")
            << jar({{ArchiveEntry::File, "version.json", version_json(2586, "1.16.5", 8)}}) << QByteArray() << true
            << std::optional<int>(2586) << QStringLiteral("1.16.5") << std::optional<int>(8);
        QTest::addRow("launcher with its own version.json")
            << jar({{ArchiveEntry::File, "version.json", version_json(4189, "1.21.4", 21)},
                    {ArchiveEntry::File, "META-INF/versions.list", LIST_1214}})
            << QByteArray() << true << std::optional<int>(4189) << QStringLiteral("1.21.4") << std::optional<int>(21);
        QTest::addRow("launcher carrying the jar")
            << jar({{ArchiveEntry::File, "META-INF/versions.list", LIST_1214},
                    {ArchiveEntry::File, "META-INF/versions/1.21.4/server-1.21.4.jar", inner}})
            << QByteArray() << true << std::optional<int>(4189) << QStringLiteral("1.21.4") << std::optional<int>(21);
        QTest::addRow("patching launcher, unpacked")
            << jar({{ArchiveEntry::File, "META-INF/versions.list", LIST_1214},
                    {ArchiveEntry::File, "META-INF/patches.list", "x\n"}})
            << inner << true << std::optional<int>(4189) << QStringLiteral("1.21.4") << std::optional<int>(21);
        QTest::addRow("patching launcher, not yet unpacked")
            << jar({{ArchiveEntry::File, "META-INF/versions.list", LIST_1214}}) << QByteArray() << true
            << std::optional<int>() << QStringLiteral("1.21.4") << std::optional<int>();
        QTest::addRow("version.json without world_version")
            << jar({{ArchiveEntry::File, "version.json", R"({"id": "x", "world_version": "4189"})"}}) << QByteArray()
            << true << std::optional<int>() << QStringLiteral("x") << std::optional<int>();
        QTest::addRow("version.json not JSON")
            << jar({{ArchiveEntry::File, "version.json", "{\"id\": "}}) << QByteArray() << false << std::optional<int>()
            << QString() << std::optional<int>();
        QTest::addRow("old jar") << jar({}) << QByteArray() << false << std::optional<int>() << QString()
                                 << std::optional<int>();
        QTest::addRow("list leading outside")
            << jar({{ArchiveEntry::File, "META-INF/versions.list", "h\t1.21.4\t../../server-1.21.4.jar\n"},
                    {ArchiveEntry::File, "META-INF/versions/server-1.21.4.jar", inner}})
            << QByteArray() << true << std::optional<int>(4189) << QStringLiteral("1.21.4") << std::optional<int>(21);
    }
    void reads()
    {
        QFETCH(QByteArray, outer);
        QFETCH(QByteArray, unpacked);
        QFETCH(bool, found);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("server.jar"));
        test::write_file(path, outer);
        if (!unpacked.isEmpty())
            test::write_file(dir.filePath(QStringLiteral("versions/1.21.4/server-1.21.4.jar")), unpacked);
        const auto v = jar_version::read(path, dir.filePath(QStringLiteral("versions")));
        QCOMPARE(v.has_value(), found);
        if (!v)
            return;
        QTEST(v->world_version, "world_version");
        QTEST(v->id, "id");
        QTEST(v->java_major, "java");
    }

    void unreadable_jar_fails()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("server.jar"));
        test::write_file(path, "not a zip at all");
        QVERIFY_THROWS_EXCEPTION(Error, jar_version::read(path));
    }
};

QTEST_GUILESS_MAIN(TestJarVersion)
#include "test_jar_version.moc"
