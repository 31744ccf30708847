// Whether a change of game version may go ahead, from the world's data version and the
// target's: older targets refused with the reason, the rest allowed, unknowns warned of.

#include "core/version_change/version_rule.h"

#include <QtTest>

using namespace hy;

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(version_rule::World)
using version_rule::Verdict;

namespace {

version_rule::World world(std::optional<int> data_version, const QString& name = {})
{
    return {true, level_dat::WorldVersion{data_version, name}, {}};
}

} // namespace

class TestVersionRule : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void judges_data()
    {
        QTest::addColumn<version_rule::World>("world");
        QTest::addColumn<std::optional<int>>("target");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message"); // a part of it; empty: no message
        const std::optional<int> none;
        QTest::addRow("older target") << world(4189, QStringLiteral("1.21.4")) << std::optional<int>(3465)
                                      << int(Verdict::Refused)
                                      << QStringLiteral("This world was last played with a newer game version "
                                                        "(1.21.4); older versions cannot open it. Choose 1.21.4 "
                                                        "or a later version.");
        QTest::addRow("one below, name unknown") << world(4189) << std::optional<int>(4188) << int(Verdict::Refused)
                                                 << QStringLiteral("newer game version (data version 4189)");
        QTest::addRow("same") << world(4189, QStringLiteral("1.21.4")) << std::optional<int>(4189)
                              << int(Verdict::Allowed) << QString();
        QTest::addRow("newer") << world(3465) << std::optional<int>(4189) << int(Verdict::Allowed) << QString();
        QTest::addRow("before 1.9, known target")
            << world(none) << std::optional<int>(169) << int(Verdict::Allowed) << QString();
        QTest::addRow("target unknown") << world(4189, QStringLiteral("1.21.4")) << none << int(Verdict::Warning)
                                        << QStringLiteral("1.12.2 does not say which worlds it can open, so it "
                                                          "cannot be checked against this world (last played with "
                                                          "1.21.4)");
        QTest::addRow("both unknown") << world(none) << none << int(Verdict::Warning)
                                      << QStringLiteral("older than 1.9 and 1.12.2 does not say");
        QTest::addRow("world unreadable")
            << version_rule::World{true, std::nullopt, QStringLiteral("it ends early")} << std::optional<int>(4189)
            << int(Verdict::Warning) << QStringLiteral("could not be read (it ends early)");
        QTest::addRow("no world yet") << version_rule::World{} << std::optional<int>(100) << int(Verdict::Allowed)
                                      << QString();
    }
    void judges()
    {
        QFETCH(version_rule::World, world);
        QFETCH(std::optional<int>, target);
        QFETCH(int, kind);
        QFETCH(QString, message);
        const Verdict v = version_rule::judge(world, {target, QStringLiteral("1.12.2")});
        QCOMPARE(int(v.kind), kind);
        if (message.isEmpty())
            QCOMPARE(v.message, QString());
        else
            QVERIFY2(v.message.contains(message), qPrintable(v.message));
    }
};

QTEST_GUILESS_MAIN(TestVersionRule)
#include "test_version_rule.moc"
