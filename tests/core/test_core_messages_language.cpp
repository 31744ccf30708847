// The core's own messages (files, archives, backups) come in the language whose
// translation is installed: built into the program, looked up under the context the
// code names, and with the library's or the system's text kept as it comes. The
// installers' shortage message, written in Spanish, comes in English as well.

#include "core/backup/world_tools.h"
#include "core/base/disk_space.h"
#include "core/base/text_io.h"
#include "support/test_support.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace hy;

class TestCoreMessagesLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void messages_follow_the_translation_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shortage");
        QTest::addColumn<QString>("installer_shortage");
        QTest::addColumn<QString>("cannot_read"); // up to the system's reason
        QTest::addColumn<QString>("no_backups");
        QTest::addColumn<QString>("overworld"); // as a message's first word
        QTest::addRow("en") << QStringLiteral("en")
                            << QStringLiteral("Not enough free space: needs 0.56 GB, 0.02 GB free")
                            << QStringLiteral("Not enough free space: needs 0.56 GB, 0.02 GB free")
                            << QStringLiteral("Cannot read %1: ") << QStringLiteral("(No backups yet)")
                            << QStringLiteral("Overworld");
        QTest::addRow("es")
            << QStringLiteral("es")
            << QStringLiteral("No hay espacio libre suficiente: hacen falta 0.56 GB y quedan 0.02 GB libres")
            << QStringLiteral("No hay espacio libre suficiente: hacen falta 0.56 GB y quedan 0.02 GB libres")
            << QStringLiteral("No se puede leer %1: ") << QStringLiteral("(Aún no hay copias de seguridad)")
            << QStringLiteral("Superficie");
    }

    void messages_follow_the_translation()
    {
        QFETCH(QString, language);
        QFETCH(QString, shortage);
        QFETCH(QString, installer_shortage);
        QFETCH(QString, cannot_read);
        QFETCH(QString, no_backups);
        QFETCH(QString, overworld);

        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/hearthyard_%1.qm").arg(language)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

        const disk_space::Shortage s(576LL << 20, 20LL << 20);
        QCOMPARE(s.message(), shortage);
        QCOMPARE(s.installer_message(), installer_shortage);

        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("missing.txt"));
        const QString message = test::failure_of([&] { text_io::read_bytes(missing); });
        QVERIFY2(message.startsWith(cannot_read.arg(missing)), qPrintable(message));
        QVERIFY(message.size() > cannot_read.arg(missing).size());

        QCOMPARE(world_tools::backup_items(dir.path()).value(0).label, no_backups);
        const auto target = world_tools::regen_target(dir.path(), QStringLiteral("overworld"));
        QCOMPARE(target.title, overworld);
        QCOMPARE(target.label, QStringLiteral("overworld")); // names the safety copy's file
    }
};

QTEST_GUILESS_MAIN(TestCoreMessagesLanguage)
#include "test_core_messages_language.moc"
